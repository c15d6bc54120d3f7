#pragma once

#include <cstdint>
#include <string>

// Test fonts of extreme sizes, made from the tiny TrueType font of the test
// edition (a bar for "I", a space) by writing other numbers into its tables.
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

} // namespace vellumry::test
