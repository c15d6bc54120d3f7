#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vellumry {

// The unsigned number of `count` bytes (at most 4) at `at`, most significant
// first, as file formats of pictures and fonts store them; 0 when the bytes
// end before it.
inline std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at > bytes.size() || count > bytes.size() - at) {
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// The same, least significant byte first.
inline std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at > bytes.size() || count > bytes.size() - at) {
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = count; i > 0; --i) {
        value = (value << 8U) | static_cast<unsigned char>(bytes[at + i - 1]);
    }
    return value;
}

} // namespace vellumry
