#include "app/screens/alerts/DimmingCover.h"

#include <QPainter>

#include <algorithm>

namespace vellumry::screens::alerts {

DimmingCover::DimmingCover(const QColor& colour, QWidget* parent) : QWidget(parent), mColour(colour) {
    // What lies below shows through wherever the colour is translucent.
    setAttribute(Qt::WA_NoSystemBackground);
}

void DimmingCover::setOpacity(double opacity) {
    mOpacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

void DimmingCover::paintEvent(QPaintEvent* /*event*/) {
    QColor shown = mColour;
    shown.setAlphaF(static_cast<float>(mColour.alphaF() * mOpacity));
    QPainter painter(this);
    painter.fillRect(rect(), shown);
}

} // namespace vellumry::screens::alerts
