#include "app/platform/qt/QtPaneScrollWatcher.h"

#include "app/platform/qt/WidgetTreeWatch.h"

#include <QKeyEvent>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <chrono>

namespace vellumry::platform {

namespace {

// How long the offset must stay still before the page counts as at rest:
// longer than a frame of the engine's smooth scrolling, short enough that
// the other pane follows without a noticeable wait.
constexpr std::chrono::milliseconds kRestDelay{150};

bool isScrollKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

QtPaneScrollWatcher::QtPaneScrollWatcher(QWebEngineView& view, QObject* parent) : QObject(parent), mView(view) {
    mRest.setSingleShot(true);
    mRest.setInterval(kRestDelay);
    connect(&mRest, &QTimer::timeout, this, &QtPaneScrollWatcher::cameToRest);
    connect(view.page(), &QWebEnginePage::scrollPositionChanged, this, &QtPaneScrollWatcher::scrolled);
    platform::watchWidgetTree(view, *this);
}

bool QtPaneScrollWatcher::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (platform::watchAddedWidget(*event, *this)) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        readerInput();
        break;
    case QEvent::KeyPress:
        if (isScrollKey(*static_cast<QKeyEvent*>(event))) {
            readerInput();
        }
        break;
    case QEvent::MouseButtonPress:
        mButtonDown = true;
        readerInput();
        break;
    case QEvent::MouseButtonRelease:
        mButtonDown = false;
        if (mDragging) {
            mRest.start();
        }
        break;
    default:
        break;
    }
    return false;
}

void QtPaneScrollWatcher::readerInput() {
    if (!mDragging) {
        mDragging = true;
        report(PaneScrollEvent::Kind::WillBeginDragging);
    }
    mRest.start();
}

void QtPaneScrollWatcher::scrolled(QPointF position) {
    mOffsetY = position.y();
    mMoved = true;
    report(PaneScrollEvent::Kind::DidScroll);
    mRest.start();
}

void QtPaneScrollWatcher::cameToRest() {
    if (mButtonDown) {
        return; // the release starts the wait again
    }
    if (mDragging) {
        mDragging = false;
        mMoved = false;
        report(PaneScrollEvent::Kind::DidEndDragging, false);
    } else if (mMoved) {
        mMoved = false;
        report(PaneScrollEvent::Kind::DidEndScrollingAnimation);
    }
}

void QtPaneScrollWatcher::report(PaneScrollEvent::Kind kind, bool willDecelerate) {
    if (!mHandler) {
        return;
    }
    PaneScrollEvent event;
    event.kind = kind;
    event.offsetY = mOffsetY;
    event.contentHeight = mView.page()->contentsSize().height();
    event.willDecelerate = willDecelerate;
    mHandler(event);
}

} // namespace vellumry::platform
