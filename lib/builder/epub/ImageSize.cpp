#include "builder/epub/ImageSize.h"

#include "common/utils/RegularFile.h"

#include <string>

namespace vellumry {

namespace {

uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::optional<ImageSize> positive(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    return ImageSize{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

std::optional<ImageSize> pngSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return positive(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

bool isStartOfFrame(unsigned char marker) {
    // SOF0 to SOF15, but DHT (C4), JPG (C8) and DAC (CC) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> jpegSize(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            return std::nullopt;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const uint32_t length = bigEndian(bytes, at + 2, 2);
        if (isStartOfFrame(marker)) {
            // Length, precision, height, width.
            if (at + 9 > bytes.size()) {
                return std::nullopt;
            }
            return positive(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        if (length < 2) {
            return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageSize> readImageSizeFromBytes(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) {
        return pngSize(bytes);
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return jpegSize(bytes);
    }
    return std::nullopt;
}

std::optional<ImageSize> readImageSize(const std::filesystem::path& path) {
    const RegularFileRead start = readRegularFileStart(path, kImageHeaderBytes);
    return start.isRead() ? readImageSizeFromBytes(start.bytes) : std::nullopt;
}

} // namespace vellumry
