/*
 * Turns packed numbers and hexadecimal texts into colours, both through fromWord, and averages two
 * colours component by component.
 */
#include "app/services/ColorHelpers.h"

#include "app/services/HexScanner.h"

#include <algorithm>
#include <cstdint>

namespace vellumry::services {
namespace {

// For 0x336699 and shift 8 the byte is 0x66, or 102, which gives 0.4.
float channel(std::uint32_t value, int shift) {
    return static_cast<float>((value >> shift) & 0xFFU) / 255.0F;
}

// Bits above the lowest 24 are ignored. Alpha is clamped because Qt refuses one outside 0 to 1.
QColor fromWord(std::uint32_t value, float alpha) {
    return QColor::fromRgbF(channel(value, 16), channel(value, 8), channel(value, 0), std::clamp(alpha, 0.0F, 1.0F));
}

} // namespace

QColor colorFromRGB(int rgb) {
    return fromWord(static_cast<std::uint32_t>(rgb), 1.0F);
}

QColor colorFromHex(std::optional<std::string_view> hex, float alpha) {
    const std::string_view text = hex ? *hex : std::string_view("0");
    return fromWord(scanHexNumber(withoutHashMark(text)), alpha);
}

// Alpha is averaged too: opaque red with an invalid colour gives red 0.5 at alpha 0.5.
QColor blend(const QColor& first, const QColor& second) {
    const auto component = [](const QColor& color, float (QColor::*read)() const) {
        return color.isValid() ? (color.*read)() : 0.0F;
    };
    const auto mean = [&](float (QColor::*read)() const) {
        return (component(first, read) + component(second, read)) * 0.5F;
    };
    return QColor::fromRgbF(mean(&QColor::redF), mean(&QColor::greenF), mean(&QColor::blueF), mean(&QColor::alphaF));
}

} // namespace vellumry::services
