#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringView>

#include <optional>

namespace vellumry::icons {

// The application's own picture of that name (e.g. "ic_search",
// "SlideMenuIcon") drawn at `size` in its own colours; none when the set has
// no picture of that name.
std::optional<QImage> builtInImage(QStringView name, QSize size);

// What the set draws for a page's image file of the form
// "<name>_<size>_<colour>.png" ("ic_launch_24_white.png"): the picture of
// that name, `size` pixels square, painted in `colour` (black, white or red),
// as PNG bytes. None for any other file name or a picture the set lacks.
std::optional<QByteArray> builtInPageImage(QStringView fileName);

} // namespace vellumry::icons
