#pragma once

#include <optional>
#include <string_view>

namespace vellumry {

// The character a symbol of a Word document (w:sym) shows: its w:char in
// hexadecimal, in the font w:font. Word gives a symbol font's characters as
// "F000" plus the font's own code; for the Symbol font that code is read
// through the font's encoding (Symbol "F061" is "α"), for other fonts it is
// kept as given. None when w:char is no hexadecimal number of a character
// text may hold.
std::optional<char32_t> docxSymbolCharacter(std::string_view font, std::string_view hexCode);

} // namespace vellumry
