#pragma once

#include <cstdint>
#include <string_view>

namespace vellumry::services {

// Reads a hexadecimal number at the start of the text the way colour texts
// of the app definition are read: leading white space and one "0x" are
// skipped, digits are taken up to the first character that is not one.
// Nothing readable gives 0; a number too large for 32 bits gives the largest.
std::uint32_t scanHexNumber(std::string_view text);

// The text without one leading "#" (only one).
std::string_view withoutHashMark(std::string_view text);

} // namespace vellumry::services
