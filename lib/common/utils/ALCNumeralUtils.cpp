/*
 * Converts between ASCII digits and the digits of a numeral system, and reads numbers out of free
 * text. Writing builds the ten digits from the system's zero and swaps them in for the ASCII ones.
 * Reading first tries the text as a plain signed decimal; if that fails, it joins the values of
 * the single characters into a digit text and sends that through the same strict reader.
 */
#include "common/utils/ALCNumeralUtils.h"

#include <cmath>
#include <limits>

#include <unicode/uchar.h>

#include "common/utils/Utf8.h"

namespace {

// An optional sign, then one or more decimal digits of any script; none when
// the text is anything else or beyond the 32-bit range.
std::optional<int32_t> readSignedDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is not. Negating
    // in 64 bits keeps the limit itself from overflowing.
    const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()} : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const int32_t digit = u_charDigitValue(static_cast<UChar32>(vellumry::utf8::next(text, pos)));
        if (digit < 0 || digit > 9) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
        // Tested after each digit, so the magnitude stays far inside 64 bits however long the text
        // is.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// The whole-number value a character stands for in a number text, or none.
std::optional<int64_t> characterValue(char32_t c) {
    // ASCII digits and letters are settled before ICU is asked, because u_getNumericValue gives
    // letters no value.
    if (c >= '0' && c <= '9') {
        return c - U'0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - U'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - U'A' + 10;
    }
    if (c < 0x80) {
        return std::nullopt;
    }
    // Fullwidth Latin letters count like their ASCII forms.
    if (c >= 0xFF21 && c <= 0xFF3A) {
        return c - 0xFF21 + 10;
    }
    if (c >= 0xFF41 && c <= 0xFF5A) {
        return c - 0xFF41 + 10;
    }
    const double value = u_getNumericValue(static_cast<UChar32>(c));
    // Fractions such as "½" are dropped, while a character such as "Ⅻ" counts as 12.
    if (value == U_NO_NUMERIC_VALUE || value < 0 || value != std::floor(value) ||
        value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int64_t>(value);
}

} // namespace

std::string ALCNumeralUtils::convertNumerals(std::string_view text, ALCNumeralSystem system) {
    const auto digits = getReplacementsForNumeralsType(system);
    if (!digits) {
        return std::string(text);
    }
    std::string converted;
    converted.reserve(text.size() + text.size() / 2);
    for (const char c : text) {
        // Testing single bytes is enough: in UTF-8 the bytes of a non-ASCII character are all 0x80
        // or above and cannot look like a digit.
        if (c >= '0' && c <= '9') {
            vellumry::utf8::append(converted, (*digits)[static_cast<std::size_t>(c - '0')]);
        } else {
            converted += c;
        }
    }
    return converted;
}

std::optional<std::array<char32_t, 10>> ALCNumeralUtils::getReplacementsForNumeralsType(ALCNumeralSystem system) {
    const auto zero = system.getZeroDigit();
    if (!zero) {
        return std::nullopt;
    }
    std::array<char32_t, 10> digits{};
    for (std::size_t d = 0; d < digits.size(); ++d) {
        // For THAI, digit 7 is 0x0E50 + 7 = 0x0E57.
        digits[d] = *zero + static_cast<char32_t>(d);
    }
    return digits;
}

int32_t ALCNumeralUtils::getIntFromNumberString(std::string_view text) {
    // A sign counts just on this path: "-5" gives -5, but "-5a" loses its minus below and gives
    // 510.
    if (const auto value = readSignedDecimal(text)) {
        return *value;
    }
    std::string digitText;
    vellumry::utf8::forEachCodePoint(text, [&digitText](char32_t c) {
        if (const auto value = characterValue(c)) {
            digitText += std::to_string(*value);
        }
    });
    // A joined number beyond 32 bits reads as no number at all.
    return readSignedDecimal(digitText).value_or(0);
}
