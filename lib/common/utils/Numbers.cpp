#include "common/utils/Numbers.h"

#include "common/utils/TextHelpers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace vellumry::numbers {

namespace {

template <typename Integer>
std::optional<Integer> parseInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    Integer value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

template <typename Real>
std::optional<Real> parseReal(std::string_view text) {
    text = text::trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text == "Infinity") {
        return negative ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
    }
    if (text == "NaN") {
        return std::numeric_limits<Real>::quiet_NaN();
    }
    if (!text.empty() && (text.back() == 'f' || text.back() == 'F' || text.back() == 'd' || text.back() == 'D')) {
        text.remove_suffix(1);
    }
    // from_chars also takes "inf", "nan" and a leading sign; only digits or a
    // point may start the number here.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    Real value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ptr != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // Out of range reads as infinity or zero, as stored texts expect.
        const auto exponent = text.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos ? text.substr(exponent + 1).starts_with('-')
                                                              : text.front() == '0' || text.front() == '.';
        value = tiny ? Real{} : std::numeric_limits<Real>::infinity();
    }
    return negative ? -value : value;
}

template <typename Real>
std::string formatReal(Real value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (value == 0) {
        return std::signbit(value) ? "-0.0" : "0.0";
    }
    const Real magnitude = std::fabs(value);
    const bool scientific = magnitude >= Real(1e7) || magnitude < Real(1e-3);
    char buffer[64];
    const auto format = scientific ? std::chars_format::scientific : std::chars_format::fixed;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    std::string text(buffer, result.ptr);
    if (!scientific) {
        if (text.find('.') == std::string::npos) {
            text += ".0";
        }
        return text;
    }
    // "1e+07" becomes "1.0E7", "1.5e-04" becomes "1.5E-4".
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') == std::string::npos) {
        mantissa += ".0";
    }
    const int exponent = std::stoi(text.substr(e + 1));
    return mantissa + "E" + std::to_string(exponent);
}

} // namespace

std::optional<int32_t> parseInt32(std::string_view text) { return parseInteger<int32_t>(text); }
std::optional<int64_t> parseInt64(std::string_view text) { return parseInteger<int64_t>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseReal<double>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseReal<float>(text); }
std::string formatFloat(float value) { return formatReal(value); }
std::string formatDouble(double value) { return formatReal(value); }

} // namespace vellumry::numbers
