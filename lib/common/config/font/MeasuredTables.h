#pragma once

#include "common/utils/Expected.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What FreeType is shown of an edition's font when it measures it. FreeType
// reads every table a font's directory names when it opens the font, and
// some of that work a font can make grow without bound (each record of a
// cmap has its subtable checked anew, however often the records repeat);
// measuring needs a handful of tables, so FreeType sees only those. This
// reads the container's directory and nothing else of the font.
namespace vellumry::fonts {

// The most faces of a collection that are measured. Collections of text
// fonts hold a few dozen faces at most.
inline constexpr std::size_t kMostFaces = 64;

// FreeType inflates all the tables of a WOFF2 file each time it opens one of
// its faces. The most bytes a file's faces may inflate to together: four
// faces of the largest font FreeType unpacks (30 MiB).
inline constexpr std::uint64_t kMostInflatedBytes = std::uint64_t{128} * 1024 * 1024;

// The font as FreeType is shown it.
struct MeasuredFont {
    std::string bytes;
    // Where in `bytes` a WOFF2 file's tables stand, compressed together by
    // Brotli, and how many bytes its directory says they inflate to
    // (FreeType refuses a stream that inflates to any other number); empty
    // and 0 for the other forms.
    std::size_t brotliBegin = 0;
    std::size_t brotliSize = 0;
    std::uint64_t inflatedSize = 0;

    std::string_view brotliStream() const;
};

// A copy of a TrueType or OpenType font (bare or a collection, each face
// with its own directory), a WOFF or a WOFF2 file, whose directories name
// only the tables that measuring reads: the font's headers, its metrics and
// the tables FreeType needs to open a font of outlines or bitmaps. The
// tables themselves are left as they are. A failed Result says why for
// bytes that are no such font, a directory cut short or naming a table
// twice, a collection of more than kMostFaces faces, and a WOFF2 file whose
// faces together inflate to more than kMostInflatedBytes (each face's
// tables as many times as it has faces, as its directory gives their
// lengths).
Expected<MeasuredFont> withMeasuredTablesOnly(std::string_view bytes);

} // namespace vellumry::fonts
