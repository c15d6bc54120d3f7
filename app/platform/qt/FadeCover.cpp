#include "app/platform/qt/FadeCover.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace vellumry::platform {

FadeCover::FadeCover(QWidget& view) : QWidget(&view), mView(view) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view.rect());
    view.installEventFilter(this);
}

void FadeCover::setViewOpacity(double opacity) {
    mCover = 1 - std::clamp(opacity, 0.0, 1.0);
    setVisible(mCover > 0);
    if (isVisible()) {
        raise();
        update();
    }
}

bool FadeCover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &mView) {
        if (event->type() == QEvent::Resize) {
            setGeometry(mView.rect());
        } else if (event->type() == QEvent::ChildAdded && !isHidden()) {
            // The engine puts in the widget that draws the page later, also
            // while the view is still out of sight (a page made before it
            // is shown): the cover stays above it.
            raise();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FadeCover::paintEvent(QPaintEvent* /*event*/) {
    QColor color = mView.palette().color(QPalette::Window);
    color.setAlphaF(static_cast<float>(mCover));
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), color);
}

} // namespace vellumry::platform
