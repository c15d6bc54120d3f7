#include "app/screens/reading/IllustrationArea.h"

#include <algorithm>

namespace vellumry::reading {

IllustrationArea::IllustrationArea(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMaximumHeight(0);
}

void IllustrationArea::setWantedHeight(int height) {
    height = std::max(0, height);
    if (height == mWantedHeight && maximumHeight() == height) {
        return;
    }
    mWantedHeight = height;
    setMaximumHeight(height);
    updateGeometry();
}

QSize IllustrationArea::sizeHint() const {
    return {0, mWantedHeight};
}

QSize IllustrationArea::minimumSizeHint() const {
    return {0, 0};
}

void IllustrationArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (mResized) {
        mResized();
    }
}

} // namespace vellumry::reading
