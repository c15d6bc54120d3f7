#include "common/config/ALCImageRect.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// Truncates toward zero, with not-a-number as 0 and values out of range held
// at the ends of the range (a plain cast would be undefined there).
int64_t truncateToInt64(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (value >= kTwoTo63) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < -kTwoTo63) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

// Adds one unit in the last place to a run of decimal digits; true when the
// carry runs off the front ("999" becomes "000").
bool incrementDigits(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    return true;
}

// Three decimals, rounding half up on the value's shortest decimal form, so
// that 0.0625 gives "0.063" and 12.5 gives "12.500".
std::string formatThreeDecimals(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    char buffer[512];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::fixed);
    const std::string_view shortest(buffer, error == std::errc() ? static_cast<std::size_t>(end - buffer) : 0);

    const std::size_t point = shortest.find('.');
    std::string whole(shortest.substr(0, point));
    std::string fraction = point == std::string_view::npos ? std::string() : std::string(shortest.substr(point + 1));
    const bool roundUp = fraction.size() > 3 && fraction[3] >= '5';
    fraction.resize(3, '0');
    if (roundUp && incrementDigits(fraction) && incrementDigits(whole)) {
        whole.insert(whole.begin(), '1');
    }
    // A small negative value keeps its sign ("-0.000"), as printf writes it.
    return (value < 0 ? "-" : "") + whole + "." + fraction;
}

} // namespace

std::string ALCImageRect::fmt(double value) {
    const int64_t whole = truncateToInt64(value);
    if (static_cast<double>(whole) == value) {
        return std::to_string(whole);
    }
    return formatThreeDecimals(value);
}

std::string ALCImageRect::getAsString() const {
    return fmt(mLeft) + " " + fmt(mTop) + " " + fmt(mWidth) + " " + fmt(mHeight);
}
