#include "app/screens/reading/MotionImageView.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace vellumry::reading {

MotionImageView::MotionImageView(QImage image, QSizeF drawnSize, QPointF position, QWidget* parent)
    : QWidget(parent), mImage(std::move(image)), mDrawnSize(drawnSize), mPosition(position) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, static_cast<int>(std::ceil(drawnSize.width())), static_cast<int>(std::ceil(drawnSize.height())));
}

void MotionImageView::setMotion(double scale, QPointF translation) {
    mScale = scale;
    mTranslation = translation;
    update();
}

void MotionImageView::setOpacity(double opacity) {
    mOpacity = opacity;
    update();
}

QPointF MotionImageView::shownImageOrigin() const {
    const QPointF centre(mDrawnSize.width() / 2, mDrawnSize.height() / 2);
    return centre + mScale * (mPosition - centre) + mScale * mTranslation;
}

void MotionImageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setOpacity(mOpacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // About the centre: move it to the origin, scale, translate in the
    // scaled coordinates, and move it back.
    const QPointF centre(mDrawnSize.width() / 2, mDrawnSize.height() / 2);
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(mScale, mScale);
    transform.translate(mTranslation.x(), mTranslation.y());
    transform.translate(-centre.x(), -centre.y());
    painter.setTransform(transform);
    painter.drawImage(QRectF(mPosition, mDrawnSize), mImage);
}

} // namespace vellumry::reading
