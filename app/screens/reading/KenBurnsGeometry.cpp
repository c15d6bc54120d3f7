#include "app/screens/reading/KenBurnsGeometry.h"

#include "common/config/ALCImageRect.h"

#include <algorithm>
#include <cmath>

namespace vellumry::reading {

namespace {

double usableWidth(float width) {
    return std::isfinite(width) && width > 0 ? width : 1.0;
}

} // namespace

KenBurnsGeometry kenBurnsGeometry(QSizeF container, QSizeF image, const ALCImageRect& start, const ALCImageRect& end) {
    KenBurnsGeometry geometry;
    const double W = container.width();
    const double H = container.height();
    const double iw = image.width();
    const double ih = image.height();
    if (iw <= 0 || ih <= 0) {
        return geometry;
    }
    const double fit = W / iw;
    const double w0 = usableWidth(start.getWidth());
    const double w1 = usableWidth(end.getWidth());
    // The zoom of a rectangle is one over its width.
    const double zs = 1.0 / w0;
    const double w = zs * fit * iw;
    const double h = zs * fit * ih;
    geometry.drawnSize = QSizeF(w, h);
    const double x0 = -(w * start.getLeft());
    const double y0 = std::max(-(h * start.getTop()), H - h);
    geometry.startPosition = QPointF(x0, y0);

    const double ze = 1.0 / w1;
    const double S = ze / zs;
    const double y1 = std::max(-(h * end.getTop()), H / S - h);
    const double A = (ze - zs) * W;
    geometry.scale = S;
    geometry.translation = QPointF(0.5 * A / S - (w * end.getLeft() - w * start.getLeft()),
                                   0.5 * (ih / iw) * A / S - (y0 - y1));
    return geometry;
}

} // namespace vellumry::reading
