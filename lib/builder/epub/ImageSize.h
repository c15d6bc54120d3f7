#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vellumry {

// Enough for a PNG header, and for the frame header of a JPEG picture after
// the usual metadata segments.
inline constexpr std::size_t kImageHeaderBytes = std::size_t{256} * 1024;

struct ImageSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The size in pixels of a PNG or JPEG picture, read from its header; none
// for any other file or one cut short before its size.
std::optional<ImageSize> readImageSizeFromBytes(std::string_view bytes);
std::optional<ImageSize> readImageSize(const std::filesystem::path& path);

} // namespace vellumry
