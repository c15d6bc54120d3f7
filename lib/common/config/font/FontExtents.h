#pragma once

#include <optional>
#include <string_view>

// How large a font draws its glyphs, as its own tables say, so that an
// edition's font far larger than any text font (a glyph box many em tall or
// wide, with nothing to see in most of it) is never loaded into a page: a
// link in it would take the clicks meant for the words around it.
namespace vellumry::fonts {

// In em: the largest ascent and descent of those the font gives (its
// horizontal header, its OS/2 typographic and Windows metrics), and its
// widest advance.
struct FontExtents {
    double ascent = 0;
    double descent = 0;
    double widestAdvance = 0;
};

// The extents of an OpenType or TrueType font, bare or in a WOFF file; none
// for bytes that are no such font, or that this cannot read (a collection,
// a WOFF2 file).
std::optional<FontExtents> fontExtents(std::string_view bytes);

// Why a font of those extents may not be used, worded to end a log line;
// empty when it may. Text fonts of every script stay well within the bounds.
std::string_view extentsRefusal(const FontExtents& extents);

} // namespace vellumry::fonts
