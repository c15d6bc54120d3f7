#pragma once

#include "app/services/RGBA32.h"

#include <QColor>
#include <QImage>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::services {

// A copy of the image in which every pixel that matches `from` within the
// tolerance (RGBA32::matches, on the premultiplied pixel) becomes `to`,
// alpha included. Fully transparent pixels stay transparent, whatever the
// tolerance. None, with a line in the log, when the image has no pixels or
// cannot be converted; the original is never changed.
std::optional<QImage> recolorImage(const QImage& image, RGBA32 from, RGBA32 to, int tolerance);

// An image of that size in pixels filled with the colour; a null image for
// a size that is not positive.
QImage imageWithColor(const QColor& color, int width, int height);

// The picture in the file `name` of `folder` (the edition's assets, say):
// none for a name that leads outside the folder (a link on the way
// included), for what is no file (a FIFO would hold the window up) and for
// a file that holds no picture.
std::optional<QImage> imageInFolder(const std::filesystem::path& folder, std::string_view name);

// The names of the folder's entries (files and folders) sorted by name;
// none when the folder cannot be listed.
std::optional<std::vector<std::string>> filesInDirectory(const std::string& folderPath);

} // namespace vellumry::services
