#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vellumry {

// Enough for the header of a PNG, GIF or WebP picture, and for the frame
// header of most JPEG pictures. A JPEG picture whose metadata (a large
// colour profile, say) puts its frame header further on is read on in the
// file itself (readImageSize).
inline constexpr std::size_t kImageHeaderBytes = std::size_t{256} * 1024;

struct ImageSize {
    int32_t width = 0;
    int32_t height = 0;
};

// Whether the bytes start like a PNG, JPEG, GIF or WebP picture.
bool startsLikeRasterPicture(std::string_view start);

// The size in pixels of a PNG, JPEG, GIF or WebP picture, read from the
// bytes given; none for any other file or one cut short before its size.
std::optional<ImageSize> readImageSizeFromBytes(std::string_view bytes);
// The same for a file: a JPEG picture's segments are walked in the file to
// its frame header, wherever that stands.
std::optional<ImageSize> readImageSize(const std::filesystem::path& path);

} // namespace vellumry
