// The pager: neighbours made ahead, turns, and putting a page in place via
// its neighbour.
#include "app/screens/reading/PageViewController.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace vellumry::reading {
namespace {

// Numbered pages 1 to 5.
class NumberedPage final : public screens::Screen {
public:
    explicit NumberedPage(int pageNumber) : number(pageNumber) {}
    int number;
};

class NumberedPages final : public PageViewControllerDataSource {
public:
    // Asked for the page before 1, it answers null, which tells the pager that the pages end
    // there. The cast relies on the tests putting nothing but NumberedPage objects into the pager.
    std::unique_ptr<screens::Screen> viewControllerBefore(PageViewController&, screens::Screen& page) override {
        const int number = static_cast<NumberedPage&>(page).number - 1;
        ++made;
        return number >= 1 ? std::make_unique<NumberedPage>(number) : nullptr;
    }
    std::unique_ptr<screens::Screen> viewControllerAfter(PageViewController&, screens::Screen& page) override {
        const int number = static_cast<NumberedPage&>(page).number + 1;
        ++made;
        return number <= 5 ? std::make_unique<NumberedPage>(number) : nullptr;
    }
    int made = 0;
};

// Null becomes 0, which is no page's number, so a missing page fails a comparison instead of
// crashing the test.
int numberOf(const screens::Screen* page) {
    return page != nullptr ? static_cast<const NumberedPage*>(page)->number : 0;
}

// Filled by push_back because an initializer list copies its elements and a unique_ptr cannot be
// copied.
PageViewController::Pages pagesOf(int number) {
    PageViewController::Pages pages;
    pages.push_back(std::make_unique<NumberedPage>(number));
    return pages;
}

// Several passes, because work done in one pass may post more work for the next.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

using Direction = PageViewController::Direction;
using Style = PageViewController::TransitionStyle;

// Each case sets one page on a new pager and compares the direction and animation of the recorded
// placements, in order, then the page shown at the end.
TEST(PageViewControllerTest, settingAPageViaItsNeighbour) {
    struct Expected {
        int page;
        Direction direction;
        bool animated;
    };
    struct Case {
        const char* name;
        Style style;
        int page;
        Direction direction;
        bool viaNeighbour;
        bool animated;
        std::vector<Expected> calls;
    };
    // Via its neighbour, a scrolling pager going forward to 3 first places 2 without animation,
    // then moves to 3 with it; in reverse the neighbour is 4. Page curl takes no such step. Page 1
    // has nothing before it, so it is placed once, and without animation although the case asks
    // for it.
    const Case cases[] = {
        {"page curl", Style::PageCurl, 3, Direction::Forward, true, true, {{3, Direction::Forward, true}}},
        {"no neighbour step", Style::Scroll, 3, Direction::Forward, false, true, {{3, Direction::Forward, true}}},
        {"forward", Style::Scroll, 3, Direction::Forward, true, true,
         {{2, Direction::Forward, false}, {3, Direction::Forward, true}}},
        {"reverse", Style::Scroll, 3, Direction::Reverse, true, true,
         {{4, Direction::Reverse, false}, {3, Direction::Reverse, true}}},
        {"not animated", Style::Scroll, 3, Direction::Forward, true, false,
         {{2, Direction::Forward, false}, {3, Direction::Forward, false}}},
        {"first page has no neighbour before it", Style::Scroll, 1, Direction::Forward, true, true,
         {{1, Direction::Forward, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberedPages source;
        PageViewController pager(c.style);
        pager.setDataSource(&source);
        bool completed = false;
        setViewControllers(pager, pagesOf(c.page), c.direction, c.viaNeighbour, c.animated,
                           [&completed](bool) { completed = true; });
        // The step from the neighbour to the page itself is deferred, so completion and the
        // placements can be checked only after the event loop has run.
        settle();
        EXPECT_TRUE(completed);
        // Fatal on a mismatch, because the loop below indexes placements by the expected count.
        ASSERT_EQ(pager.placements().size(), c.calls.size());
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            EXPECT_EQ(pager.placements()[i].direction, c.calls[i].direction) << i;
            EXPECT_EQ(pager.placements()[i].animated, c.calls[i].animated) << i;
        }
        EXPECT_EQ(numberOf(pager.currentPage()), c.page);
    }
}

// The pager is on the heap so that it can be destroyed between the call and the deferred step.
// settle() then gives that step its chance to run; the test passes if nothing touches the deleted
// pager.
TEST(PageViewControllerTest, deferredStepDoesNothingOnceThePagerHasGone) {
    NumberedPages source;
    auto pager = std::make_unique<PageViewController>();
    pager->setDataSource(&source);
    setViewControllers(*pager, pagesOf(3), Direction::Forward, true, true);
    pager.reset();
    settle();
    SUCCEED();
}

// A page put in place while another waits for its neighbour step stays:
// the waiting page does not come back over it.
TEST(PageViewControllerTest, aLaterPlacementWinsOverAWaitingOne) {
    NumberedPages source;
    PageViewController pager;
    pager.setDataSource(&source);
    setViewControllers(pager, pagesOf(3), Direction::Forward, true, true);
    // Page 3 is still waiting behind its neighbour 2 when 5 is placed directly. settle() then lets
    // the waiting step come due, and it must not replace 5.
    setViewControllers(pager, pagesOf(5), Direction::Forward, false, true);
    settle();
    EXPECT_EQ(numberOf(pager.currentPage()), 5);
}

TEST(PageViewControllerTest, neighboursAreMadeAheadAndTurnsShowThem) {
    NumberedPages source;
    PageViewController pager;
    pager.setDataSource(&source);
    pager.setViewControllers(pagesOf(2), Direction::Forward, false);
    settle();
    EXPECT_EQ(numberOf(pager.pageBefore()), 1);
    EXPECT_EQ(numberOf(pager.pageAfter()), 3);
    // Kept as a pointer, so that the check after the turn is about the same object and not just
    // another page numbered 3.
    screens::Screen* ahead = pager.pageAfter();

    ASSERT_TRUE(pager.turnForward());
    EXPECT_EQ(pager.currentPage(), ahead) << "the page made ahead is the one shown";
    // There is no settle() after the turn, so the new neighbours, 2 and 4, must be in place when
    // turnForward() returns.
    EXPECT_EQ(numberOf(pager.pageBefore()), 2);
    EXPECT_EQ(numberOf(pager.pageAfter()), 4);
    ASSERT_TRUE(pager.turnBackward());
    EXPECT_EQ(numberOf(pager.currentPage()), 2);

    pager.setViewControllers(pagesOf(5), Direction::Forward, false);
    settle();
    // The source has nothing after 5. The failed turn must return false and leave the current page
    // alone.
    EXPECT_EQ(pager.pageAfter(), nullptr);
    EXPECT_FALSE(pager.turnForward());
    EXPECT_EQ(numberOf(pager.currentPage()), 5);
}

} // namespace
} // namespace vellumry::reading
