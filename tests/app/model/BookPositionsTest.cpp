#include "app/model/Book.h"

#include "TestScripture.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/fakes/FakeWebView.h"
#include "scripture/library/ALSAppLibrary.h"

#include <gtest/gtest.h>

namespace vellumry::model::test {
namespace {

using platform::WebView;

struct Report {
    const char* id;
    const char* top;
};

// A book whose page is a fake web view; the test plays the page's part.
class PagePositions : public ::testing::Test {
protected:
    PagePositions() : scripture(library), book("C01", scripture, nullptr, 0, 0, 0, ""), view(loop) {}

    // Measures a page whose script reports these verse blocks and ends.
    void measure(std::initializer_list<Report> reports) {
        view.setScriptHandler([this, reports](const std::string&) {
            for (const Report& report : reports) {
                book.positions().addVersePosition(report.id, report.top);
            }
            book.positions().finishedUpdatingVersePositions();
            return WebView::ScriptResult{};
        });
        book.positions().collectVersePositions(view);
        loop.runPending();
    }

    std::vector<std::pair<std::string, int32_t>> entries() const {
        std::vector<std::pair<std::string, int32_t>> found;
        for (const ALSElementPosition& entry : *book.positions().versePositions()) {
            found.emplace_back(entry.getId(), entry.getPos());
        }
        return found;
    }

    ALSAppLibrary library{""};
    TestScripture scripture;
    Book book;
    platform::FakeMainLoop loop;
    platform::FakeWebView view;
};

TEST_F(PagePositions, ReportsAreReadAsRoundedNumbersAndPhrasesCountAsTheirVerse) {
    measure({{"1", "100.6"},
             {"1a", "120"},
             {"2+3", "150"},
             {"s1", "140.2"},
             {"12", "abc"},
             {"13", ""},
             {"14", "1e400"},
             {"2", "299.5"},
             {"2b", "310"},
             {"3", "-20.4"}});
    const std::vector<std::pair<std::string, int32_t>> expected = {{"1", 101}, {"s1", 140}, {"2", 300}, {"3", -20}};
    EXPECT_EQ(entries(), expected);
    EXPECT_FALSE(book.positions().updatingVersePositions());
}

TEST_F(PagePositions, ScrollRecordsFromOffsets) {
    struct Case {
        int32_t offset;
        bool atTop;
        std::optional<std::string> first;
        std::optional<std::string> previous;
        int32_t percent;
    };
    const Case cases[] = {
        {0, true, std::nullopt, std::nullopt, 0},
        {250, false, "2", "1", 25},
        {295, false, "2", "1", 2}, // the fraction is cut off
        {305, false, "2", "1", -2}, // a verse starting up to 9 points above still counts
        {50, false, "1", std::nullopt, 0},
        {900, false, std::nullopt, std::nullopt, 0},
    };
    measure({{"1", "100"}, {"2", "300"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        const std::optional<ALSScrollPosition> record = book.positions().updateScrollPosition(c.offset);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->isAtTop(), c.atTop);
        EXPECT_EQ(record->getFirstVisiblElementId(), c.first);
        EXPECT_EQ(record->getPrevElementId(), c.previous);
        EXPECT_EQ(record->getPrevShowingPercent(), c.percent);
    }
}

TEST_F(PagePositions, NoRecordBeforeOrDuringAMeasurement) {
    EXPECT_FALSE(book.positions().updateScrollPosition(0).has_value());
    book.positions().collectVersePositions(view); // the page never reports its end
    EXPECT_FALSE(book.positions().updateScrollPosition(0).has_value());
    EXPECT_FALSE(book.positions().updateScrollPosition(250).has_value());
}

TEST_F(PagePositions, RecordsScrollBackToTheirPlace) {
    measure({{"1", "100"}, {"2", "300"}, {"s2", "400"}, {"s3", "500"}});
    auto record = [](std::optional<std::string> first, std::optional<std::string> previous, int32_t percent) {
        ALSScrollPosition position;
        position.setIsAtTop(false);
        position.setFirstVisibleElementId(std::move(first));
        position.setPrevElementId(std::move(previous));
        position.setPrevShowingPercent(percent);
        return position;
    };
    struct Case {
        const char* name;
        ALSScrollPosition position;
        std::optional<int32_t> offset; // none: no scrolling
    };
    const Case cases[] = {
        {"both verses", record("2", "1", 25), 250},
        {"back past the top", record("2", "1", 400), 0},
        {"first verse only", record("2", std::nullopt, 0), 280}, // a tenth of 200 above
        {"previous verse only", record("s2", "1", 0), 80},
        {"no ids", record(std::nullopt, std::nullopt, 0), std::nullopt},
        {"headings only", record("s3", "s2", 50), std::nullopt},
        {"unknown verse", record("7", "1", 50), std::nullopt},
        {"at the top", ALSScrollPosition(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripture.scrolls.clear();
        book.positions().scrollToPosition(view, 200, &c.position);
        EXPECT_EQ(scripture.scrolls, c.offset ? std::vector<int32_t>{*c.offset} : std::vector<int32_t>{});
    }

    const ALSScrollPosition low = record("1", std::nullopt, 0);
    scripture.scrolls.clear();
    book.positions().scrollToPosition(view, 2000, &low);
    EXPECT_TRUE(scripture.scrolls.empty()) << "100 - 200 would be above the document";
    book.positions().scrollToPosition(view, 200, nullptr);
    EXPECT_TRUE(scripture.scrolls.empty());
}

// A place kept on one page is found on another: at the same offset on a page
// laid out as the first, at the same share of the same verse on a page laid
// out anew.
TEST_F(PagePositions, AnAnchorFindsItsPlaceOnThePageLaidOutAgainOrAnew) {
    const std::initializer_list<Report> first = {{"s1", "20"}, {"1", "100"}, {"s2", "250"}, {"2", "300"}, {"3", "500"}};
    // The same verses, the lines half as tall and a heading more above.
    const std::initializer_list<Report> anew = {{"s1", "20"}, {"s0", "40"}, {"1", "60"}, {"2", "160"}, {"3", "260"}};
    struct Case {
        double offset;
        const char* verse;
        const char* next;
        double onTheNewPage;
    };
    const Case cases[] = {
        {100, "1", "2", 60},       // at a verse's start
        {250.5, "1", "2", 135.25}, // three quarters into verse 1 (the heading above verse 2 is no verse)
        {400, "2", "3", 210},      // half-way through verse 2
        {700, "3", "", 460},       // past the last verse's start, by its distance
        {50, "1", "", 10},         // above the first verse, by its distance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        measure(first);
        const std::optional<VerseAnchor> anchor = book.positions().anchorAt(c.offset);
        ASSERT_TRUE(anchor.has_value());
        EXPECT_EQ(anchor->verse, c.verse);
        EXPECT_EQ(anchor->next, c.next);
        EXPECT_DOUBLE_EQ(book.positions().offsetOf(*anchor).value_or(-1), c.offset) << "laid out as before";
        measure(anew);
        EXPECT_DOUBLE_EQ(book.positions().offsetOf(*anchor).value_or(-1), c.onTheNewPage) << "laid out anew";
    }
}

TEST_F(PagePositions, NoAnchorWithoutMeasuredVersesAndNoPlaceWithoutTheAnchorsVerse) {
    EXPECT_FALSE(book.positions().anchorAt(100).has_value()) << "never measured";
    measure({{"s1", "20"}});
    EXPECT_FALSE(book.positions().anchorAt(100).has_value()) << "no verses";
    measure({{"1", "100"}, {"2", "300"}});
    book.positions().setNeedToUpdateVersePositions(true);
    EXPECT_FALSE(book.positions().anchorAt(100).has_value()) << "stale";
    book.positions().setNeedToUpdateVersePositions(false);
    const std::optional<VerseAnchor> anchor = book.positions().anchorAt(200);
    ASSERT_TRUE(anchor.has_value());
    measure({{"7", "100"}});
    EXPECT_FALSE(book.positions().offsetOf(*anchor).has_value()) << "another chapter";
    measure({{"1", "100"}});
    EXPECT_DOUBLE_EQ(book.positions().offsetOf(*anchor).value_or(-1), 200) << "the next verse gone: the distance";
}

// A place whose top is a quarter of the way into verse 2 (below verse 1).
ALSScrollPosition quarterIntoVerse2() {
    ALSScrollPosition position;
    position.setIsAtTop(false);
    position.setFirstVisibleElementId("2");
    position.setPrevElementId("1");
    position.setPrevShowingPercent(25);
    return position;
}

TEST_F(PagePositions, AScrollThatNeedsPositionsWaitsForTheMeasurement) {
    const ALSScrollPosition position = quarterIntoVerse2();
    // The page answers later, as the real bridge does.
    view.setScriptHandler([](const std::string&) { return WebView::ScriptResult{}; });
    book.positions().scrollToPosition(view, 200, &position);
    EXPECT_TRUE(scripture.scrolls.empty());
    ASSERT_EQ(view.scripts().size(), 1u);
    loop.runPending();
    book.positions().addVersePosition("1", "100");
    book.positions().addVersePosition("2", "300");
    book.positions().finishedUpdatingVersePositions();
    EXPECT_EQ(scripture.scrolls, std::vector<int32_t>{250});
}

// The text runs anew (a new text size) while the page measures it: what the
// page then reports is of the old text, so the scroll waits for the page
// measured again, and the positions count as stale until it has been.
TEST_F(PagePositions, AMeasurementOvertakenByANewLayoutIsTakenAgain) {
    const ALSScrollPosition position = quarterIntoVerse2();
    view.setScriptHandler([](const std::string&) { return WebView::ScriptResult{}; });
    book.positions().scrollToPosition(view, 200, &position);
    loop.runPending();
    book.positions().setNeedToUpdateVersePositions(true);
    book.positions().addVersePosition("1", "100");
    book.positions().addVersePosition("2", "300");
    book.positions().finishedUpdatingVersePositions();
    EXPECT_TRUE(scripture.scrolls.empty()) << "scrolled by the old text's positions";
    ASSERT_EQ(view.scripts().size(), 2u) << "not measured again";
    EXPECT_TRUE(book.positions().updatingVersePositions());
    loop.runPending();
    book.positions().addVersePosition("1", "50");
    book.positions().addVersePosition("2", "150");
    book.positions().finishedUpdatingVersePositions();
    EXPECT_EQ(scripture.scrolls, std::vector<int32_t>{125});
    EXPECT_FALSE(book.positions().needToUpdateVersePositions());

    // Without a scroll waiting, the positions just stay stale for the next
    // one who needs them.
    book.positions().collectVersePositions(view);
    loop.runPending();
    book.positions().setNeedToUpdateVersePositions(true);
    book.positions().finishedUpdatingVersePositions();
    EXPECT_TRUE(book.positions().needToUpdateVersePositions());
}

TEST_F(PagePositions, OneMeasurementAtATimeUntilItEndsOrThePageChanges) {
    view.setScriptHandler([](const std::string&) { return WebView::ScriptResult{}; });
    book.positions().collectVersePositions(view);
    book.positions().collectVersePositions(view);
    loop.runPending();
    EXPECT_EQ(view.scripts().size(), 1u);
    EXPECT_NE(view.scripts().front().find("getVersePositions"), std::string::npos);

    book.positions().pageDidLoad(view); // the end report of the old page never came
    book.positions().collectVersePositions(view);
    EXPECT_EQ(view.scripts().size(), 2u);

    // A script that fails reports no end either.
    view.setScriptHandler([](const std::string&) { return WebView::ScriptResult{false, "", "ReferenceError"}; });
    book.positions().pageDidLoad(view);
    book.positions().collectVersePositions(view);
    EXPECT_TRUE(book.positions().updatingVersePositions());
    loop.runPending();
    EXPECT_FALSE(book.positions().updatingVersePositions());
    book.positions().collectVersePositions(view);
    EXPECT_EQ(view.scripts().size(), 4u);
}

// What waits for the measurement, one line each: "pane 1 measured",
// "pane 2 without".
class WaitingForPositions : public PagePositions {
protected:
    void wait(platform::WebView& pane, const std::string& name) {
        book.positions().whenVersePositionsMeasured(
            pane, [this, name](bool measured) { done.push_back(name + (measured ? " measured" : " without")); });
    }

    platform::FakeWebView pane2{loop};
    std::vector<std::string> done;
};

// Both panes may show the book: each waits on its own, once.
TEST_F(WaitingForPositions, everyOneWaitingHearsTheEndOnce) {
    view.setScriptHandler([](const std::string&) { return WebView::ScriptResult{}; });
    wait(view, "pane 1");
    book.positions().collectVersePositions(view);
    wait(pane2, "pane 2");
    book.positions().collectVersePositions(pane2);
    loop.runPending();
    EXPECT_TRUE(done.empty());
    book.positions().addVersePosition("1", "100");
    book.positions().finishedUpdatingVersePositions();
    EXPECT_EQ(done, (std::vector<std::string>{"pane 1 measured", "pane 2 measured"}));
    book.positions().finishedUpdatingVersePositions();
    EXPECT_EQ(done.size(), 2U);
}

// A measurement that fails, or that a new page cuts short, ends for those
// waiting too: they do without. What waited for the page replaced is
// dropped.
TEST_F(WaitingForPositions, aMeasurementThatCannotEndLetsThemDoWithout) {
    view.setScriptHandler([](const std::string&) { return WebView::ScriptResult{false, "", "ReferenceError"}; });
    wait(view, "failed");
    book.positions().collectVersePositions(view);
    loop.runPending();
    EXPECT_EQ(done, std::vector<std::string>{"failed without"});

    done.clear();
    view.setScriptHandler([](const std::string&) { return WebView::ScriptResult{}; });
    wait(view, "pane 1");
    wait(pane2, "pane 2");
    book.positions().collectVersePositions(view);
    book.positions().pageDidLoad(pane2);
    EXPECT_EQ(done, std::vector<std::string>{"pane 1 without"});
    EXPECT_FALSE(book.positions().updatingVersePositions());
    book.positions().collectVersePositions(pane2);
    book.positions().finishedUpdatingVersePositions();
    EXPECT_EQ(done, std::vector<std::string>{"pane 1 without"}) << "pane 2's old page is gone";
}

TEST(PagePositionsLifetime, AnAnswerForABookThatIsGoneIsDropped) {
    ALSAppLibrary library{""};
    TestScripture scripture(library);
    platform::FakeMainLoop loop;
    platform::FakeWebView view(loop);
    view.setScriptHandler([](const std::string&) { return WebView::ScriptResult{false, "", "ReferenceError"}; });
    auto book = std::make_unique<Book>("C01", scripture, nullptr, 0, 0, 0, "");
    book->positions().collectVersePositions(view);
    book.reset();
    loop.runPending(); // must not reach the book
    EXPECT_EQ(loop.pendingCount(), 0u);
}

TEST_F(PagePositions, SectionHeadingsReplaceTheListOnEachMeasurement) {
    book.positions().updateSectionHeadingPositions(view);
    book.positions().addSectionHeadingPosition("s1", "40.4");
    book.positions().addSectionHeadingPosition("s2", "not a number");
    ASSERT_TRUE(book.positions().sectionHeadingsPositions().has_value());
    EXPECT_EQ(book.positions().sectionHeadingsPositions()->size(), 1u);
    EXPECT_EQ(book.positions().sectionHeadingsPositions()->getPositionOfElement("S1"), 40);
    book.positions().updateSectionHeadingPositions(view);
    EXPECT_TRUE(book.positions().sectionHeadingsPositions()->isEmpty());
    EXPECT_NE(view.scripts().back().find("getSectionHeadingPositions"), std::string::npos);
}

} // namespace
} // namespace vellumry::model::test
