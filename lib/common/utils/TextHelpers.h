#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Small text helpers shared by the core's utilities.
namespace vellumry::text {

// Removes characters U+0000 to U+0020 from both ends (a no-break space stays).
std::string_view trimBlanks(std::string_view text);

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);

// The value of an ASCII hexadecimal digit (either case); -1 for any other
// character.
constexpr int hexDigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    if (c >= U'a' && c <= U'f') {
        return static_cast<int>(c - U'a') + 10;
    }
    if (c >= U'A' && c <= U'F') {
        return static_cast<int>(c - U'A') + 10;
    }
    return -1;
}
// A byte of UTF-8 text: none above ASCII is a digit.
constexpr int hexDigitValue(char c) {
    return hexDigitValue(static_cast<char32_t>(static_cast<unsigned char>(c)));
}

// A text made only of decimal digits of any one or several scripts, read by
// their values; none when empty, not all digits, or beyond 32 bits.
std::optional<int32_t> readDecimalDigits(std::string_view text);

// The text as a report quotes it on one line: its control characters as
// escapes ("\n", "\t", "\r", "\x1B" for the others).
std::string controlsEscaped(std::string_view text);

} // namespace vellumry::text
