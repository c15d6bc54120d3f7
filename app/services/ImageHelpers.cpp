/*
 * Recolours, creates and loads Qt images, and lists the names in a folder. The functions are
 * independent of one another and keep no state between calls. Failure comes back as an empty
 * optional, or as a null image from imageWithColor, and only recolorImage writes to the log.
 */
#include "app/services/ImageHelpers.h"

#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"
#include "common/utils/RegularFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace vellumry::services {

// Both colours are compared and written as premultiplied values: half-transparent pure red is
// (128, 0, 0, 128) here, not (255, 0, 0, 128).
std::optional<QImage> recolorImage(const QImage& image, RGBA32 from, RGBA32 to, int tolerance) {
    if (image.isNull()) {
        log::write("unable to get image bitmap");
        return std::nullopt;
    }
    // Bytes red, green, blue, alpha with premultiplied channels: each pixel
    // read in that order is exactly an RGBA32 word.
    QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (pixels.isNull()) {
        log::write("unable to create context");
        return std::nullopt;
    }
    const auto width = static_cast<std::size_t>(pixels.width());
    for (int y = 0; y < pixels.height(); ++y) {
        uchar* row = pixels.scanLine(y);
        if (row == nullptr) {
            log::write("unable to get context data");
            return std::nullopt;
        }
        for (std::size_t x = 0; x < width; ++x) {
            uchar* pixel = row + 4 * x;
            const RGBA32 current(pixel[0], pixel[1], pixel[2], pixel[3]);
            // A fully transparent premultiplied pixel reads as (0, 0, 0, 0), so without the alpha
            // test a dark `from` with a wide tolerance could paint the empty background.
            if (current.alphaComponent() == 0 || !current.matches(from, tolerance)) {
                continue;
            }
            pixel[0] = to.redComponent();
            pixel[1] = to.greenComponent();
            pixel[2] = to.blueComponent();
            pixel[3] = to.alphaComponent();
        }
    }
    pixels.setDevicePixelRatio(image.devicePixelRatio());
    return pixels;
}

QImage imageWithColor(const QColor& color, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // QImage leaves new pixels uninitialised, so the fill has to come before any use.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

std::optional<QImage> imageInFolder(const std::filesystem::path& folder, std::string_view name) {
    const std::optional<std::filesystem::path> file = resolvedContainedPath(folder, name);
    if (!file) {
        return std::nullopt;
    }
    const RegularFileRead read = readRegularFile(*file);
    QImage image;
    // No format is passed, so Qt recognises it from the bytes and not from the file's extension.
    if (!read.isRead() || !image.loadFromData(reinterpret_cast<const uchar*>(read.bytes.data()),
                                              static_cast<int>(read.bytes.size()))) {
        return std::nullopt;
    }
    return image;
}

std::optional<std::vector<std::string>> filesInDirectory(const std::string& folderPath) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folderPath, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        names.push_back(entries->path().filename().string());
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops as if
    // finished. Only this check keeps a partial list from being returned.
    if (error) {
        return std::nullopt;
    }
    // Directory order is unspecified. The sort compares bytes, so "B" comes before "a" and "10"
    // before "2".
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace vellumry::services
