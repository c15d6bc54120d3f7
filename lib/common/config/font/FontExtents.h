#pragma once

#include "common/utils/Expected.h"

#include <cstddef>
#include <string_view>

// How large a font draws its glyphs, as FreeType reads its tables, so that
// an edition's font far larger than any text font (a glyph box many em tall
// or wide, with nothing to see in most of it) is never loaded into a page: a
// link in it would take the clicks meant for the words around it.
namespace vellumry::fonts {

// In em: the largest ascent and descent of those the font gives (its
// horizontal header, its OS/2 typographic and Windows metrics), and its
// widest advance (across, and down where the font has vertical metrics).
struct FontExtents {
    double ascent = 0;
    double descent = 0;
    double widestAdvance = 0;
};

// The most memory FreeType may hold at once to measure one font file, what
// it frees given back: WOFF and WOFF2 tables are inflated into memory it
// takes, so this also bounds the inflating. For a WOFF2 file the memory
// Brotli's decoder holds is set aside from it first. As much as FreeType
// itself lets a WOFF2 font expand to.
inline constexpr std::size_t kMostMeasuringMemory = std::size_t{64} * 1024 * 1024;

// The extents of a TrueType or OpenType font, bare, in a collection (the
// largest of all its faces) or in a WOFF or WOFF2 file, as FreeType reads
// them, with each glyph's advance as FreeType loads it rather than the
// widest the header claims. A failed Result says why there are none, worded
// to end a log line: bytes that are no such font, or that FreeType cannot
// read within kMostMeasuringMemory, kMostFaces and kMostInflatedBytes.
Expected<FontExtents> fontExtents(std::string_view bytes);

// Why a font of those extents may not be used, worded to end a log line;
// empty when it may. Text fonts of every script stay well within the bounds.
std::string_view extentsRefusal(const FontExtents& extents);

} // namespace vellumry::fonts
