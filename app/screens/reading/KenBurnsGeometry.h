#pragma once

#include <QPointF>
#include <QSizeF>

class ALCImageRect;

namespace vellumry::reading {

// Where a pan-and-zoom motion draws its image and how it moves it. The
// rectangles are fractions of the image: left and top offsets, and the
// fraction of the image's width that fills the container's width.
struct KenBurnsGeometry {
    // The image as drawn for the start rectangle: its size, and its top-left
    // corner inside the image view (never leaving empty space below it).
    QSizeF drawnSize;
    QPointF startPosition;
    // The end view as a transform of the image view about its centre: a
    // scale, then a translation in the scaled coordinates.
    double scale = 1.0;
    QPointF translation;
};

// A rectangle's width of 0 or less (or not a number) would mean an endless
// zoom; such a rectangle counts as the whole width of the image.
KenBurnsGeometry kenBurnsGeometry(QSizeF container, QSizeF image, const ALCImageRect& start, const ALCImageRect& end);

} // namespace vellumry::reading
