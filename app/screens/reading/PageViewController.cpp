#include "app/screens/reading/PageViewController.h"

#include "app/screens/common/FocusHandOver.h"

#include <QStackedLayout>
#include <QTimer>

#include <utility>

namespace vellumry::reading {

namespace {

PagerPage* asPagerPage(screens::Screen* page) {
    return dynamic_cast<PagerPage*>(page);
}

} // namespace

PageViewController::PageViewController(TransitionStyle style, QWidget* parent)
    : screens::Screen(parent), mStyle(style), mStack(new QStackedLayout(this)) {
    mStack->setContentsMargins(0, 0, 0, 0);
}

PageViewController::~PageViewController() = default;

void PageViewController::adopt(screens::Screen& page) {
    if (page.parentWidget() != this) {
        // Made ahead out of sight, at the pager's size, so that its text is
        // laid out as it will show.
        mStack->addWidget(&page);
    }
}

std::unique_ptr<screens::Screen> PageViewController::putInPlace(std::unique_ptr<screens::Screen> page) {
    std::unique_ptr<screens::Screen> previous = std::exchange(mCurrent, std::move(page));
    adopt(*mCurrent);
    // Taken before the old page hides, so that Qt does not pass it on as a
    // Tab press (to the new page's first button): the keys that scroll and
    // turn stay with the page.
    const bool heldFocus = previous && screens::takeFocusFrom(*previous) != nullptr;
    mStack->setCurrentWidget(mCurrent.get());
    setFocusProxy(mCurrent.get());
    if (heldFocus) {
        screens::giveFocusBack(mCurrent.get());
    }
    return previous;
}

void PageViewController::show(std::unique_ptr<screens::Screen> page, bool animated) {
    std::unique_ptr<screens::Screen> previous = putInPlace(std::move(page));
    if (previous) {
        if (PagerPage* gone = asPagerPage(previous.get())) {
            gone->pageDidDisappear(animated);
        }
    }
    if (PagerPage* shown = asPagerPage(mCurrent.get())) {
        shown->pageDidAppear(animated);
    }
}

void PageViewController::makeNeighboursAhead() {
    if (mDataSource == nullptr || !mCurrent) {
        mBefore.reset();
        mAfter.reset();
        return;
    }
    if (!mBefore) {
        mBefore = mDataSource->viewControllerBefore(*this, *mCurrent);
        if (mBefore) {
            adopt(*mBefore);
        }
    }
    if (!mAfter) {
        mAfter = mDataSource->viewControllerAfter(*this, *mCurrent);
        if (mAfter) {
            adopt(*mAfter);
        }
    }
}

void PageViewController::setViewControllers(Pages pages, Direction direction, bool animated, Completion completion) {
    if (pages.empty() || !pages.front()) {
        return;
    }
    mPlacements.push_back({pages.front().get(), direction, animated});
    // A page put in place from outside has neighbours of its own.
    mBefore.reset();
    mAfter.reset();
    show(std::move(pages.front()), animated);
    // The neighbours are made on the next turn of the loop, unless another
    // page has been put in place by then (as the first step of a move via a
    // neighbour is).
    const unsigned placement = ++mPlacementCount;
    QTimer::singleShot(0, this, [this, placement, completion = std::move(completion)] {
        if (completion) {
            completion(true);
        }
        if (placement != mPlacementCount) {
            return;
        }
        PagerPage* shown = asPagerPage(mCurrent.get());
        if (shown == nullptr) {
            makeNeighboursAhead();
            return;
        }
        shown->whenShowingContent([pager = QPointer<PageViewController>(this), placement] {
            if (pager && placement == pager->mPlacementCount) {
                pager->makeNeighboursAhead();
            }
        });
    });
}

bool PageViewController::turnForward() {
    return turn(Direction::Forward);
}

bool PageViewController::turnBackward() {
    return turn(Direction::Reverse);
}

bool PageViewController::turn(Direction direction) {
    if (!mCurrent) {
        return false;
    }
    makeNeighboursAhead();
    std::unique_ptr<screens::Screen>& ahead = direction == Direction::Forward ? mAfter : mBefore;
    std::unique_ptr<screens::Screen>& behind = direction == Direction::Forward ? mBefore : mAfter;
    if (!ahead) {
        if (mDelegate != nullptr) {
            mDelegate->noPageToTurnTo(*this, direction == Direction::Forward);
        }
        return false;
    }
    if (mDelegate != nullptr) {
        mDelegate->willTransitionTo(*this, *ahead);
    }
    std::unique_ptr<screens::Screen> previous = putInPlace(std::move(ahead));
    if (PagerPage* gone = asPagerPage(previous.get())) {
        gone->pageDidDisappear(true);
    }
    if (PagerPage* shown = asPagerPage(mCurrent.get())) {
        shown->pageDidAppear(true);
    }
    behind = std::move(previous);
    // The delegate takes the new place over before the next neighbour is
    // made, so that the data source makes it from that place.
    if (mDelegate != nullptr) {
        mDelegate->didFinishAnimating(*this, true, behind.get(), true);
    }
    makeNeighboursAhead();
    return true;
}

void setViewControllers(PageViewController& pager, PageViewController::Pages pages,
                        PageViewController::Direction direction, bool viaNeighbour, bool animated,
                        PageViewController::Completion completion) {
    const QPointer<PageViewController> weakPager(&pager);
    if (!viaNeighbour || pager.transitionStyle() != PageViewController::TransitionStyle::Scroll) {
        pager.setViewControllers(std::move(pages), direction, animated, std::move(completion));
        return;
    }
    PageViewControllerDataSource* dataSource = pager.dataSource();
    std::unique_ptr<screens::Screen> neighbour;
    if (dataSource != nullptr && !pages.empty() && pages.front()) {
        neighbour = direction == PageViewController::Direction::Forward
                        ? dataSource->viewControllerBefore(pager, *pages.front())
                        : dataSource->viewControllerAfter(pager, *pages.front());
    }
    if (!neighbour) {
        pager.setViewControllers(std::move(pages), direction, false, std::move(completion));
        return;
    }
    PageViewController::Pages first;
    first.push_back(std::move(neighbour));
    // The new pages wait in the deferred step, which holds the pager weakly.
    auto waiting = std::make_shared<PageViewController::Pages>(std::move(pages));
    pager.setViewControllers(std::move(first), direction, false,
                             [weakPager, waiting, direction, animated, placement = pager.placementCount() + 1,
                              completion = std::move(completion)](bool) {
                                 if (weakPager && weakPager->placementCount() == placement) {
                                     weakPager->setViewControllers(std::move(*waiting), direction, animated,
                                                                   completion);
                                 }
                             });
}

} // namespace vellumry::reading
