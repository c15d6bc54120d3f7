#include "app/screens/alerts/RespondView.h"

#include <QMouseEvent>

namespace vellumry::screens::alerts {

// Taking the press makes the release come here.
void RespondView::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void RespondView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (mTouchHandler) {
        mTouchHandler(*this);
    }
}

} // namespace vellumry::screens::alerts
