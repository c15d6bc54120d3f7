#pragma once

#include "common/utils/Expected.h"

#include <cstddef>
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

// A copy of a TrueType or OpenType font (bare or a collection, each face
// with its own directory), a WOFF or a WOFF2 file, whose directories name
// only the tables that measuring reads: the font's headers, its metrics and
// the tables FreeType needs to open a font of outlines or bitmaps. The
// tables themselves are left as they are. A failed Result says why for
// bytes that are no such font, a directory cut short or naming a table
// twice, and a collection of more than kMostFaces faces.
Expected<std::string> withMeasuredTablesOnly(std::string_view bytes);

} // namespace vellumry::fonts
