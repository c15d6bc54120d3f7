#pragma once

#include <QObject>
#include <QPoint>

namespace vellumry::reading {

class PageViewControllerDataSource;
class ScripturePageViewController;

// The drag of the divider between the panes, from a press on its handle to
// the release: pane 2's share follows the mouse. Paging by swipe stops
// meanwhile; a cancelled drag (Escape, the application losing focus, the
// page hidden) restores paging and the share. Watches the page's mouse.
class PageDivider final : public QObject {
    Q_OBJECT
public:
    // The page outlives its divider.
    explicit PageDivider(ScripturePageViewController& page);
    ~PageDivider() override;
    Q_DISABLE_COPY_MOVE(PageDivider)

    bool dividerMoveInProgress() const { return mDividerMoveInProgress; }
    // True when the point (in the page) begins a drag.
    bool touchesBegan(QPoint point);
    void touchesMoved(QPoint point);
    void touchesEnded(QPoint point);
    void touchesCancelled();
    // Sets pane 2's share from the point; stores it too when `save`.
    void moveDivider(QPoint point, bool save);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endDividerDrag();

    ScripturePageViewController& mPage;
    bool mDividerMoveInProgress = false;
    // What the pager paged with before the drag, and the share then.
    PageViewControllerDataSource* mPagerDataSourceBeforeDrag = nullptr;
    double mShareBeforeDrag = 0.5;
    bool mDividerCancelWatch = false;
};

} // namespace vellumry::reading
