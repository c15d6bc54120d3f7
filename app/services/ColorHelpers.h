#pragma once

#include <QColor>

#include <optional>
#include <string_view>

namespace vellumry::services {

// A colour from a number 0xRRGGBB, opaque.
QColor colorFromRGB(int rgb);

// A colour from a colour text of the app definition: one leading "#" is
// dropped and the rest read as a hexadecimal number whose lowest 24 bits are
// red, green and blue (a three-digit form is not expanded). No text, or text
// that cannot be read, gives black with the given alpha.
QColor colorFromHex(std::optional<std::string_view> hex, float alpha = 1.0F);

// Each component the mean of the two; an invalid colour counts as zero.
QColor blend(const QColor& first, const QColor& second);

} // namespace vellumry::services
