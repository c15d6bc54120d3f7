#pragma once

#include "common/utils/TextHelpers.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace vellumry::color {

struct Channels {
    int red = 0;
    int green = 0;
    int blue = 0;
};

inline std::optional<int> hexDigitValue(char c) {
    const int value = text::hexDigitValue(c);
    return value >= 0 ? std::optional<int>(value) : std::nullopt;
}

// Reads red, green and blue from the three pairs of hexadecimal digits that
// start at `offset`; none when the text is too short or a digit is not
// hexadecimal, so a bad colour text is never read past its end.
inline std::optional<Channels> readChannels(std::string_view text, std::size_t offset) {
    if (text.size() < offset + 6) {
        return std::nullopt;
    }
    int values[3] = {};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const auto high = hexDigitValue(text[offset + 2 * channel]);
        const auto low = hexDigitValue(text[offset + 2 * channel + 1]);
        if (!high || !low) {
            return std::nullopt;
        }
        values[channel] = *high * 16 + *low;
    }
    return Channels{values[0], values[1], values[2]};
}

} // namespace vellumry::color
