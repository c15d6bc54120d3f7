#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Small text helpers shared by the core's utilities.
namespace vellumry::text {

// Removes characters U+0000 to U+0020 from both ends (a no-break space stays).
std::string_view trimBlanks(std::string_view text);

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);

// A text made only of decimal digits of any one or several scripts, read by
// their values; none when empty, not all digits, or beyond 32 bits.
std::optional<int32_t> readDecimalDigits(std::string_view text);

} // namespace vellumry::text
