/*
 * Lays a screen in a framed panel over the whole host and keeps that panel beside its anchor. The
 * constructor, a resize of the host, a new preferred size and a layout request all lead to layOut,
 * which measures the screen and leaves the placing to popoverGeometry. A press outside the panel
 * or Escape only emits closeRequested; whoever is connected does the closing.
 */
#include "app/screens/framework/PopoverOverlay.h"

#include "app/screens/framework/Screen.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace vellumry::screens {

// For an anchor at (100, 320) sized 50 by 20, content 200 by 200 and an area 400 by 400, the
// content would end at 540 below the anchor, so Any becomes Down and the panel lands at (24, 120).
QRect popoverGeometry(QRect anchor, QSize content, QSize area, PopoverArrow arrow) {
    const QSize size = content.boundedTo(area);
    if (arrow == PopoverArrow::Any) {
        // QRect::bottom() is the last row inside, hence the 1 added; an exact fit still goes
        // below.
        arrow = anchor.bottom() + 1 + size.height() <= area.height() ? PopoverArrow::Up : PopoverArrow::Down;
    }
    QPoint topLeft;
    switch (arrow) {
    case PopoverArrow::Any:
    case PopoverArrow::Up:
        topLeft = {anchor.center().x() - size.width() / 2, anchor.bottom() + 1};
        break;
    case PopoverArrow::Down:
        topLeft = {anchor.center().x() - size.width() / 2, anchor.top() - size.height()};
        break;
    case PopoverArrow::Left:
        topLeft = {anchor.right() + 1, anchor.center().y() - size.height() / 2};
        break;
    case PopoverArrow::Right:
        topLeft = {anchor.left() - size.width(), anchor.center().y() - size.height() / 2};
        break;
    }
    // The size was bounded to the area, so the upper limit is never under 0, as std::clamp
    // requires.
    topLeft.setX(std::clamp(topLeft.x(), 0, area.width() - size.width()));
    topLeft.setY(std::clamp(topLeft.y(), 0, area.height() - size.height()));
    return {topLeft, size};
}

PopoverOverlay::PopoverOverlay(QWidget& host, Screen& screen, QRect anchor, PopoverArrow arrow)
    : QWidget(&host), mScreen(screen), mAnchor(anchor), mArrow(arrow) {
    setFocusPolicy(Qt::StrongFocus);
    mPanel = new QFrame(this);
    mPanel->setFrameShape(QFrame::StyledPanel);
    mPanel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(mPanel);
    layout->setContentsMargins(1, 1, 1, 1);
    // Makes the screen a child of the panel, so it is deleted with the overlay unless
    // releaseScreen is called first.
    layout->addWidget(&screen);
    // No layout of the host manages the overlay, so it has to watch for the host's resizes.
    host.installEventFilter(this);
    connect(&screen, &Screen::preferredContentSizeChanged, this, &PopoverOverlay::layOut);
    layOut();
}

QRect PopoverOverlay::panelGeometry() const {
    return mPanel->geometry();
}

void PopoverOverlay::releaseScreen() {
    disconnect(&mScreen, nullptr, this, nullptr);
    mPanel->layout()->removeWidget(&mScreen);
    mScreen.hide();
    // Without a parent the screen belongs to the caller from here on.
    mScreen.setParent(nullptr);
}

void PopoverOverlay::layOut() {
    const QWidget* host = parentWidget();
    setGeometry(host->rect());
    QSize content = mScreen.preferredContentSize();
    // An invalid size means no preference, so the hints decide.
    if (!content.isValid()) {
        content = mScreen.sizeHint().expandedTo(mScreen.minimumSizeHint());
    }
    // The panel's own frame lies inside its geometry too.
    const int frame = mPanel->frameWidth();
    // With a frame width of 1, each side grows by 2: 200 by 100 becomes 204 by 104.
    content = content.grownBy(mPanel->layout()->contentsMargins() + QMargins(frame, frame, frame, frame));
    mPanel->setGeometry(popoverGeometry(mAnchor, content, size(), mArrow));
}

bool PopoverOverlay::event(QEvent* event) {
    // The screen's size hint changed (a table filled once it showed, a tab
    // chosen): the panel fits it again rather than cutting rows off.
    if (event->type() == QEvent::LayoutRequest) {
        layOut();
    }
    return QWidget::event(event);
}

bool PopoverOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        layOut();
    }
    return QWidget::eventFilter(watched, event);
}

void PopoverOverlay::mousePressEvent(QMouseEvent* event) {
    // Presses inside the panel reach the screen's widgets first; what gets
    // here fell outside it, or on the panel's own border.
    if (!mPanel->geometry().contains(event->position().toPoint())) {
        emit closeRequested();
    }
    // Accepted in either case, so the press does not go on to the host underneath.
    event->accept();
}

void PopoverOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit closeRequested();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vellumry::screens
