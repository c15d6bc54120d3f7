/*
 * Builds a colour from hex text and an alpha fraction, and compares colours exactly or channel by
 * channel within a tolerance.
 */
#include "app/services/RGBA32.h"

#include "app/services/HexScanner.h"

#include <algorithm>
#include <cstdlib>

namespace vellumry::services {

RGBA32::RGBA32(std::string_view hex, float alpha) {
    // "#336699" scans to 0x336699, so red is 16 bits up, green 8 and blue lowest; an alpha of 0.5
    // becomes 127, the fraction being cut.
    const std::uint32_t value = scanHexNumber(withoutHashMark(hex));
    const float clamped = std::clamp(alpha, 0.0F, 1.0F);
    *this = RGBA32(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                   static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(clamped * 255.0F));
}

bool RGBA32::matches(RGBA32 other, int tolerance) const {
    if (tolerance < 1) {
        return color == other.color;
    }
    const auto near = [tolerance](std::uint8_t a, std::uint8_t b) { return std::abs(int{a} - int{b}) <= tolerance; };
    return near(redComponent(), other.redComponent()) && near(greenComponent(), other.greenComponent()) &&
           near(blueComponent(), other.blueComponent());
}

} // namespace vellumry::services
