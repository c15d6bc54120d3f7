#pragma once

#include <cstdint>
#include <string_view>

namespace vellumry::services {

// One colour as a 32-bit word 0xRRGGBBAA: red in the top byte, alpha in the
// low byte. Images are recoloured pixel by pixel with it.
class RGBA32 {
public:
    constexpr RGBA32() = default;
    constexpr explicit RGBA32(std::uint32_t colorWord) : color(colorWord) {}
    constexpr RGBA32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : color((std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) |
                std::uint32_t{a}) {}
    // A colour text ("#336699" or "336699") with an alpha fraction from 0 to
    // 1; text that cannot be read gives black with that alpha.
    explicit RGBA32(std::string_view hex, float alpha = 1.0F);

    constexpr std::uint8_t redComponent() const { return static_cast<std::uint8_t>(color >> 24); }
    constexpr std::uint8_t greenComponent() const { return static_cast<std::uint8_t>(color >> 16); }
    constexpr std::uint8_t blueComponent() const { return static_cast<std::uint8_t>(color >> 8); }
    constexpr std::uint8_t alphaComponent() const { return static_cast<std::uint8_t>(color); }

    // Below 1 the words must be equal, alpha included; otherwise red, green
    // and blue may each differ by the tolerance and alpha is not compared.
    bool matches(RGBA32 other, int tolerance) const;

    friend constexpr bool operator==(RGBA32 a, RGBA32 b) { return a.color == b.color; }

    static const RGBA32 red;
    static const RGBA32 green;
    static const RGBA32 blue;
    static const RGBA32 white;
    static const RGBA32 black;
    static const RGBA32 magenta;
    static const RGBA32 yellow;
    static const RGBA32 cyan;

    std::uint32_t color = 0;
};

inline constexpr RGBA32 RGBA32::red{0xFF0000FFU};
inline constexpr RGBA32 RGBA32::green{0x00FF00FFU};
inline constexpr RGBA32 RGBA32::blue{0x0000FFFFU};
inline constexpr RGBA32 RGBA32::white{0xFFFFFFFFU};
inline constexpr RGBA32 RGBA32::black{0x000000FFU};
inline constexpr RGBA32 RGBA32::magenta{0xFF00FFFFU};
inline constexpr RGBA32 RGBA32::yellow{0xFFFF00FFU};
inline constexpr RGBA32 RGBA32::cyan{0x00FFFFFFU};

} // namespace vellumry::services
