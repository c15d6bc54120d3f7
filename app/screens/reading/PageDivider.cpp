/*
 * Turns a press on the handle between the two panes into a live change of how much of the page
 * pane 2 gets. One object filters the page's events and, while a drag is on, the whole
 * application's too, so that Escape or a loss of focus can end the drag wherever it arrives. A
 * drag runs from touchesBegan through moveDivider to endDividerDrag, reached by a release or a
 * cancel. In between, the pager around the page has no data source, and the old one is held here
 * to be given back.
 */
#include "app/screens/reading/PageDivider.h"

#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ScreenAround.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/EditionServices.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/Scripture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace vellumry::reading {

namespace {

// The nearest pager above the widget, or null when it stands in none; a drag then moves the
// divider with no paging to suspend.
PageViewController* pagerAround(QWidget& widget) {
    for (QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* pager = qobject_cast<PageViewController*>(up)) {
            return pager;
        }
    }
    return nullptr;
}

} // namespace

PageDivider::PageDivider(ScripturePageViewController& page) : mPage(page) {
    // The drag begins, goes on and ends with the page's own mouse events
    // (those its children leave to it too).
    mPage.installEventFilter(this);
}

PageDivider::~PageDivider() = default;

bool PageDivider::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &mPage) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A press off the handle is not consumed, so the page still gets it.
            if (mouse->button() == Qt::LeftButton && touchesBegan(mouse->position().toPoint())) {
                mouse->accept();
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (mDividerMoveInProgress) {
                touchesMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
                event->accept();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // Letting go of another button leaves the drag running.
            if (mDividerMoveInProgress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                touchesEnded(static_cast<QMouseEvent*>(event)->position().toPoint());
                event->accept();
                return true;
            }
            break;
        case QEvent::Hide:
            // A page taken away in the middle of a drag gives paging back.
            touchesCancelled();
            break;
        default:
            break;
        }
    }
    // During a drag the filter sits on the application, so the key is caught whichever object has
    // the focus, and it goes no further.
    if (mDividerCancelWatch && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        touchesCancelled();
        return true;
    }
    // Unlike Escape this is passed on, so other receivers still learn of it.
    if (mDividerCancelWatch && event->type() == QEvent::ApplicationDeactivate) {
        touchesCancelled();
    }
    return QObject::eventFilter(watched, event);
}

bool PageDivider::touchesBegan(QPoint point) {
    QLabel* handleView = mPage.panes().paneDividerButton();
    if (!mPage.scripture().isTwoPaneLayout() || handleView == nullptr || !handleView->isVisible()) {
        return false;
    }
    // The handle's frame with its edges.
    const QRect handle(handleView->mapTo(&mPage, QPoint(0, 0)), handleView->size());
    // Both far edges count: a handle at left 100 and 40 wide takes x from 100 to 140, where
    // QRect::contains would stop at 139.
    const bool onHandle = point.x() >= handle.left() && point.x() <= handle.left() + handle.width() &&
                          point.y() >= handle.top() && point.y() <= handle.top() + handle.height();
    if (!onHandle) {
        return false;
    }
    if (PageViewController* pager = pagerAround(mPage)) {
        // Read before it is cleared, because endDividerDrag hands this very pointer back.
        mPagerDataSourceBeforeDrag = pager->dataSource();
        pager->setDataSource(nullptr);
    }
    mShareBeforeDrag = mPage.panes().lowerPanePercent();
    mDividerMoveInProgress = true;
    mDividerCancelWatch = true;
    qApp->installEventFilter(this);
    return true;
}

void PageDivider::touchesMoved(QPoint point) {
    if (mDividerMoveInProgress) {
        moveDivider(point, false);
    }
}

void PageDivider::touchesEnded(QPoint point) {
    if (!mDividerMoveInProgress) {
        return;
    }
    // Only the release asks for the share to be stored; the moves before it just show it.
    moveDivider(point, true);
    endDividerDrag();
}

void PageDivider::touchesCancelled() {
    if (!mDividerMoveInProgress) {
        return;
    }
    // The share goes back to where the drag found it; nothing is stored.
    if (services::EditionServices* services = mPage.scripture().services()) {
        services->readerPreferences().saveLowerPanePercent(mShareBeforeDrag, false);
    }
    endDividerDrag();
    // Laid out once the old share is back, so that the panes return to their former sizes.
    mPage.viewDidLayoutSubviews();
}

// Callers first check that a drag is on: without one the remembered source is null, and the pager
// would lose its own.
void PageDivider::endDividerDrag() {
    if (PageViewController* pager = pagerAround(mPage)) {
        pager->setDataSource(mPagerDataSourceBeforeDrag);
    }
    mPagerDataSourceBeforeDrag = nullptr;
    mDividerMoveInProgress = false;
    if (mDividerCancelWatch) {
        mDividerCancelWatch = false;
        qApp->removeEventFilter(this);
    }
}

void PageDivider::moveDivider(QPoint point, bool save) {
    const double W = mPage.width();
    const double H = mPage.height();
    const screens::DeviceTraits traits = traitsAround(mPage);
    // A pad goes by the page's own shape, other devices by their orientation, so a square page on
    // a pad stacks its panes.
    const bool sideBySide = (traits.isPad() && H < W) || (!traits.isPad() && !traits.isPortrait());
    double share = 0;
    if (sideBySide) {
        // Counted from the far edge: x = 700 on a page 1000 wide gives 0.3. A page without width
        // gives 0 instead of dividing by zero.
        share = W > 0 ? (W - point.x()) / W : 0; // pane 2 is on the right
    } else {
        share = H > 0 ? (H - point.y()) / H : 0; // pane 2 is below
    }
    // The mouse can leave the view while it drags; the share stays a share.
    share = std::clamp(share, 0.0, 1.0);
    if (services::EditionServices* services = mPage.scripture().services()) {
        // Despite the setter's name, the value is a fraction from 0 to 1.
        services->readerPreferences().saveLowerPanePercent(share, save);
    }
    mPage.viewDidLayoutSubviews();
}

} // namespace vellumry::reading
