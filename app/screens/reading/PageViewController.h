#pragma once

#include "app/screens/framework/Screen.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QStackedLayout;

namespace vellumry::reading {

class PageViewController;

// Gives the pager the pages beside a page, made fresh; none at either end.
class PageViewControllerDataSource {
public:
    virtual ~PageViewControllerDataSource() = default;

    virtual std::unique_ptr<screens::Screen> viewControllerBefore(PageViewController& pager,
                                                                  screens::Screen& page) = 0;
    virtual std::unique_ptr<screens::Screen> viewControllerAfter(PageViewController& pager,
                                                                 screens::Screen& page) = 0;
};

// Told when the reader turns a page: before the turn, the page it turns to;
// after it, whether the turn completed (a turn by key or button always
// completes; a cancelled swipe does not).
class PageViewControllerDelegate {
public:
    virtual ~PageViewControllerDelegate() = default;

    virtual void willTransitionTo(PageViewController& pager, screens::Screen& pending) = 0;
    virtual void didFinishAnimating(PageViewController& pager, bool finished, screens::Screen* previous,
                                    bool completed) = 0;
    // The reader tried to turn forward (or back) where the data source gives
    // no page; nothing turned.
    virtual void noPageToTurnTo(PageViewController& /*pager*/, bool /*forward*/) {}
};

// A page that wants to know whether it appeared at the end of a page turn
// (animated) or was put in place at once.
class PagerPage {
public:
    virtual ~PagerPage() = default;

    virtual void pageDidAppear(bool animated) = 0;
    virtual void pageDidDisappear(bool animated) = 0;
    // Runs the work once the page shows its content (at once when it does
    // already); the pager makes the neighbours of a page only then, so that
    // they do not slow the page shown down.
    virtual void whenShowingContent(std::function<void()> work) = 0;
};

// Shows one page at a time and turns to the pages its data source places
// before and after it. The pages beside the shown one are made ahead, so
// that a turn shows a page that has already loaded its text.
class PageViewController final : public screens::Screen {
    Q_OBJECT
public:
    enum class Direction { Forward, Reverse };
    enum class TransitionStyle { Scroll, PageCurl };
    using Completion = std::function<void(bool finished)>;
    using Pages = std::vector<std::unique_ptr<screens::Screen>>;

    // What a call of setViewControllers put in place, for tests.
    struct Placement {
        screens::Screen* page;
        Direction direction;
        bool animated;
    };

    explicit PageViewController(TransitionStyle style = TransitionStyle::Scroll, QWidget* parent = nullptr);
    ~PageViewController() override;
    Q_DISABLE_COPY_MOVE(PageViewController)

    TransitionStyle transitionStyle() const { return mStyle; }
    // Not owned; none stops paging.
    PageViewControllerDataSource* dataSource() const { return mDataSource; }
    void setDataSource(PageViewControllerDataSource* dataSource) { mDataSource = dataSource; }
    // Not owned.
    PageViewControllerDelegate* delegate() const { return mDelegate; }
    void setDelegate(PageViewControllerDelegate* delegate) { mDelegate = delegate; }

    // Puts the first of the pages in place (the pager shows one page at a
    // time); the completion and then the making ahead of its neighbours run
    // on the next turn of the loop.
    void setViewControllers(Pages pages, Direction direction, bool animated, Completion completion = nullptr);

    // The reader turns to the next or the previous page; false at an end.
    bool turnForward();
    bool turnBackward();

    screens::Screen* currentPage() const { return mCurrent.get(); }
    // The neighbours made ahead; nullptr when there is none.
    screens::Screen* pageBefore() const { return mBefore.get(); }
    screens::Screen* pageAfter() const { return mAfter.get(); }
    const std::vector<Placement>& placements() const { return mPlacements; }
    // How many times pages were put in place; a step waiting to put a page
    // in place gives way when this has moved on.
    unsigned placementCount() const { return mPlacementCount; }

private:
    // Shows the neighbour in the direction; the page shown until now becomes
    // its neighbour on the other side.
    bool turn(Direction direction);
    void show(std::unique_ptr<screens::Screen> page, bool animated);
    // Makes the page the one shown and answers the one shown until now. The
    // keyboard focus the old page held goes to the new one, and the pager's
    // own focus leads to it.
    std::unique_ptr<screens::Screen> putInPlace(std::unique_ptr<screens::Screen> page);
    void makeNeighboursAhead();
    void adopt(screens::Screen& page);

    TransitionStyle mStyle;
    PageViewControllerDataSource* mDataSource = nullptr;
    PageViewControllerDelegate* mDelegate = nullptr;
    QStackedLayout* mStack = nullptr;
    std::unique_ptr<screens::Screen> mCurrent;
    std::unique_ptr<screens::Screen> mBefore;
    std::unique_ptr<screens::Screen> mAfter;
    std::vector<Placement> mPlacements;
    unsigned mPlacementCount = 0;
};

// Puts a newly built page in place the way the reading screen does: with
// `viaNeighbour` on a scrolling pager, first the page its data source places
// just before it (just after, in reverse) without animation, and then the new
// page, animated as asked, so that the move starts from a neighbour. The
// deferred second step does nothing once the pager has gone or another page
// has been put in place meanwhile.
void setViewControllers(PageViewController& pager, PageViewController::Pages pages,
                        PageViewController::Direction direction, bool viaNeighbour, bool animated,
                        PageViewController::Completion completion = nullptr);

} // namespace vellumry::reading
