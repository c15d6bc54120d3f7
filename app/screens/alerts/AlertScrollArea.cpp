#include "app/screens/alerts/AlertScrollArea.h"

#include <algorithm>
#include <cmath>

namespace vellumry::screens::alerts {

AlertScrollArea::AlertScrollArea(QWidget* parent) : QScrollArea(parent), mCanvas(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    mCanvas->setAutoFillBackground(false);
    setWidget(mCanvas);
    viewport()->setAutoFillBackground(false);
    setBackgroundRole(QPalette::Window);
}

void AlertScrollArea::setContentHeight(double height) {
    mContentHeight = height;
    sizeCanvas();
}

void AlertScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    sizeCanvas();
}

void AlertScrollArea::sizeCanvas() {
    const int height = std::max(viewport()->height(), static_cast<int>(std::ceil(mContentHeight)));
    mCanvas->resize(width(), height);
}

} // namespace vellumry::screens::alerts
