#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Test fonts of extreme sizes, made from the tiny TrueType font of the test
// edition (a bar for "I", a space) by writing other numbers into its tables,
// fonts of blank glyphs made whole here, and written again in every form a
// font file takes: a bare TrueType or OpenType font, a collection, WOFF and
// WOFF2.
namespace vellumry::test {

// The test edition's font: 1000 units to the em, ascent 800, descent 200,
// "I" 300 units wide.
std::string plainTestFont();

// That font with lines `ascent` and `descent` units tall (in its horizontal
// header and both OS/2 metrics), and "I" `advance` units wide; with
// `headerToo` false the header's widest advance keeps its old value, as a
// font may lie there.
std::string resizedTestFont(std::int16_t ascent, std::int16_t descent, std::uint16_t advance, bool headerToo = true);

// A font that draws nothing, within the plain font's lines: every
// character of Latin (with its supplements and extensions) and of general
// punctuation maps to a glyph of its own without outline, as wide as the
// plain font's space.
std::string blankTestFont();

// One table of a font.
struct FontTable {
    std::string tag;
    std::string bytes;
};

// The tables of a bare TrueType or OpenType font, in the order its
// directory names them.
std::vector<FontTable> fontTables(std::string_view font);

// The table of that tag, or none; and the tables with that one's bytes
// replaced (`bytes` padded with zeros to `size` when it is larger).
const FontTable* findTable(const std::vector<FontTable>& tables, std::string_view tag);
std::vector<FontTable> withTable(std::vector<FontTable> tables, std::string_view tag, std::string bytes,
                                 std::size_t size = 0);

// A name table that names the font's family and style (in the Windows
// records, as every platform reads them).
std::string fontNameTable(const std::string& family, const std::string& style);

// The tables with the one of that tag moved last, padded with zeros to
// `size` bytes.
std::vector<FontTable> withTableLast(std::vector<FontTable> tables, std::string_view tag, std::size_t size);

// A character map of `records` encoding records that all name one subtable
// of `groups` ranges of characters.
std::string characterMapOfOneSubtable(std::size_t records, std::size_t groups);

// Bytes that do not compress, the same on every run.
std::string incompressibleBytes(std::size_t size);

inline constexpr std::string_view kTrueTypeFlavor{"\0\1\0\0", 4};

// A bare font of the tables, in their order.
std::string sfntFont(const std::vector<FontTable>& tables, std::string_view flavor = kTrueTypeFlavor);

// A collection of the faces, each face with its own tables.
std::string fontCollection(const std::vector<std::vector<FontTable>>& faces);

// A WOFF file of the tables in their order, each compressed when that makes
// it smaller; its directory names the last table `repeatsOfLast` times more,
// each entry naming the same stored bytes.
std::string woffFont(const std::vector<FontTable>& tables, std::size_t repeatsOfLast = 0,
                     std::string_view flavor = kTrueTypeFlavor);

// How a WOFF2 file holds glyf and loca: as they are, or transformed (the
// outlines split into streams of contours, points, flags and boxes; loca
// left for the reader to make anew), as WOFF2 writers store real fonts.
enum class GlyphForm { asTheyAre, transformed };

// A WOFF2 file of the tables in their order, compressed together by Brotli.
std::string woff2Font(const std::vector<FontTable>& tables, std::string_view flavor = kTrueTypeFlavor,
                      GlyphForm glyphs = GlyphForm::asTheyAre);

// A WOFF2 collection of the faces; faces holding the same table (the same
// tag and bytes) share it, as the format has them.
std::string woff2Collection(const std::vector<std::vector<FontTable>>& faces, GlyphForm glyphs = GlyphForm::asTheyAre);

// What a made font is like, in units of 1000 to the em.
struct BlankFontShape {
    std::string family;
    std::int16_t ascent = 800;
    std::int16_t descent = 200;
    std::uint16_t advance = 500;
    // What the GPOS table's "kern" feature adds to the advance of every
    // glyph; 0 for no GPOS table.
    std::int16_t kernAdvance = 0;
    // The name of its style, as its name table gives it.
    std::string style = "Regular";
};

// A TrueType font whose glyphs for U+0020..U+007E, U+00A0..U+00FF and
// U+2000..U+206F draw nothing, each `advance` wide, with lines `ascent` and
// `descent` tall in every table that says so (horizontal header, OS/2
// typographic and Windows metrics).
std::string blankGlyphFont(const BlankFontShape& shape);

// A TrueType font of `glyphs` glyphs shaped as a real font's glyph data:
// each an outline of about `points` points in several contours, quadratic
// and straight, at moves of every size; every tenth glyph after the first
// a composite of two others. Lines 800 and 200 units tall, every glyph 1000
// wide, as in CJK fonts; long loca offsets. The same on every run.
std::string outlineFont(std::size_t glyphs, std::size_t points, const std::string& family = "Vellum Outline");

} // namespace vellumry::test
