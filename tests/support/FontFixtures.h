#pragma once

#include <cstdint>
#include <string>

// Test fonts of extreme sizes: the tiny TrueType font of the test edition
// (a bar for "I", a space) with other numbers written into its tables, and
// fonts made whole here, in the forms a page takes a font in (a TrueType
// collection, WOFF2).
namespace vellumry::test {

// The test edition's font: 1000 units to the em, ascent 800, descent 200,
// "I" 300 units wide.
std::string plainTestFont();

// That font with lines `ascent` and `descent` units tall (in its horizontal
// header and both OS/2 metrics), and "I" `advance` units wide; with
// `headerToo` false the header's widest advance keeps its old value, as a
// font may lie there.
std::string resizedTestFont(std::int16_t ascent, std::int16_t descent, std::uint16_t advance, bool headerToo = true);

// What a made font is like, in units of 1000 to the em.
struct BlankFontShape {
    std::string family;
    std::int16_t ascent = 800;
    std::int16_t descent = 200;
    std::uint16_t advance = 500;
    // What the GPOS table's "kern" feature adds to the advance of every
    // glyph; 0 for no GPOS table.
    std::int16_t kernAdvance = 0;
};

// A TrueType font whose glyphs for U+0020..U+007E, U+00A0..U+00FF and
// U+2000..U+206F draw nothing, each `advance` wide, with lines `ascent` and
// `descent` tall in every table that says so (horizontal header, OS/2
// typographic and Windows metrics).
std::string blankGlyphFont(const BlankFontShape& shape);

// The font as the one font of a TrueType collection ("ttcf").
std::string fontCollection(const std::string& font);

// The font as a WOFF2 file, its tables as they are (no transform) in a
// Brotli stream of stored blocks.
std::string woff2Font(const std::string& font);

} // namespace vellumry::test
