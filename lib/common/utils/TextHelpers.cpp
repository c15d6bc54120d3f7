/*
 * Byte-level trimming, caseless comparison and escaping of UTF-8 text, plus a digit reader that
 * decodes whole code points so that digits of scripts beyond ASCII count too.
 */
#include "common/utils/TextHelpers.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "common/utils/Utf8.h"

namespace vellumry::text {

namespace {
// The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
// blank, so trimming would cut into multi-byte characters.
bool isBlankByte(char c) { return static_cast<unsigned char>(c) <= 0x20; }
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlankByte(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlankByte(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::optional<int32_t> readDecimalDigits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int64_t value = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const int32_t digit = u_charDigitValue(static_cast<UChar32>(utf8::next(text, pos)));
        if (digit < 0 || digit > 9) {
            return std::nullopt;
        }
        // The value is at most INT32_MAX before each step, so the product fits 64 bits.
        // "2147483647" is read, while "2147483648" gives none at its last digit. Signs, blanks and
        // ill-formed bytes have no digit value and give none as well.
        value = value * 10 + digit;
        if (value > INT32_MAX) {
            return std::nullopt;
        }
    }
    return static_cast<int32_t>(value);
}

std::string controlsEscaped(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += "\\x";
            // High half first: 0x1B gives 1, then B. Bytes from 0x80 up are copied as they are,
            // which keeps multi-byte characters whole.
            escaped += kHex[byte >> 4U];
            escaped += kHex[byte & 0xFU];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace vellumry::text
