/*
 * Places, colours and clips plain widgets and keeps no state of its own: whether a background
 * exists is held in the widget's auto-fill flag.
 */
#include "app/screens/alerts/AlertViews.h"

#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace vellumry::screens::alerts {

void place(QWidget& widget, const QRectF& frame) {
    widget.setGeometry(frame.toRect());
}

std::optional<QColor> backgroundColor(const QWidget& widget) {
    if (!widget.autoFillBackground()) {
        return std::nullopt;
    }
    return widget.palette().color(widget.backgroundRole());
}

void setBackgroundColor(QWidget& widget, const std::optional<QColor>& color) {
    // backgroundColor reads this flag back, so clearing it yields nullopt although the palette
    // keeps its earlier colour.
    widget.setAutoFillBackground(color.has_value());
    if (color) {
        QPalette palette = widget.palette();
        palette.setColor(widget.backgroundRole(), *color);
        widget.setPalette(palette);
    }
}

void roundCorners(QWidget& widget, double radius) {
    if (radius <= 0 || widget.width() <= 0 || widget.height() <= 0) {
        widget.clearMask();
        return;
    }
    // The mask is cut from the present size, so a resize calls for a new one.
    QPainterPath path;
    path.addRoundedRect(QRectF(widget.rect()), radius, radius);
    widget.setMask(QRegion(path.toFillPolygon().toPolygon()));
}

} // namespace vellumry::screens::alerts
