/*
 * Redraws a widget's pixmap faded and scaled: the setters store a value and request a repaint, and
 * draw reads both.
 */
#include "app/screens/alerts/TransitionEffect.h"

#include <QPainter>

namespace vellumry::screens::alerts {

void TransitionEffect::setOpacity(double opacity) {
    mOpacity = opacity;
    update();
}

void TransitionEffect::setScale(double scale) {
    mScale = scale;
    update();
}

void TransitionEffect::draw(QPainter* painter) {
    if (mOpacity >= 1 && mScale == 1) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
    painter->save();
    painter->setOpacity(painter->opacity() * mOpacity);
    const QPointF centre = QRectF(offset, pixmap.deviceIndependentSize()).center();
    // Shifting the centre to the origin and back keeps it fixed: at scale 1.2, a source from x 0
    // to 100 spans -10 to 110.
    painter->translate(centre);
    painter->scale(mScale, mScale);
    painter->translate(-centre);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

} // namespace vellumry::screens::alerts
