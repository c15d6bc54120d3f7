#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number reading and writing that never throws and never depends on the
// device's locale: the core stores numbers with a full stop as decimal point.
namespace vellumry::numbers {

// A decimal integer: an optional "+" or "-", then ASCII digits only, no blanks,
// within range. Anything else gives none.
std::optional<int32_t> parseInt32(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);

// A decimal floating-point number as stored texts write it: blanks
// (U+0000 to U+0020) around it are ignored; a sign, a fraction, an exponent, a
// trailing type letter (f, F, d, D), "Infinity" and "NaN" are accepted.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

// The float text form of stored values: the shortest decimal that reads back
// as the same value, always with a point and a fractional digit ("1.0",
// "0.4"), and in exponent form with a capital E when the magnitude is at least
// 10^7 or below 10^-3 ("1.0E7", "1.0E-4").
std::string formatFloat(float value);
std::string formatDouble(double value);

} // namespace vellumry::numbers
