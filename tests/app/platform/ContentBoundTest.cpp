// The bound of a hidden page, on virtual time, through the orders of loads,
// checks and answers a busy engine gives: the page loaded last always shows.
#include "app/platform/ContentBound.h"
#include "app/platform/fakes/FakeMainLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace vellumry::platform {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kWait = 10s;

// What the engine shows: one page at a time, hidden as it comes, and what
// the rounds did to it. A check, once started on the page asked for, shows
// it (or never, where the check hangs).
struct Engine {
    struct Page {
        std::string name;
        bool hidden = true;
        bool checkStarted = false;
        // How the page came to show: "check", "fallback" or "".
        std::string shownBy;
    };
    Page page;
    std::vector<Page> gone;
    bool checksHang = false;
    bool answersLost = false;
    int fallBacks = 0;
    int rounds = 0;

    // The engine puts the page in place of the one it showed.
    void show(const std::string& name) {
        gone.push_back(page);
        page = Page{name, true, false, ""};
    }

    void ask(FakeMainLoop& loop, const ContentBound::Round& round, std::function<void(ContentBound::Answer)> answered) {
        ++rounds;
        if (round.fallBack) {
            if (page.hidden) {
                ++fallBacks;
                page.hidden = false;
                page.shownBy = "fallback";
            }
        } else if (round.check && page.name == round.page && page.hidden && !page.checkStarted) {
            page.checkStarted = true;
            if (!checksHang) {
                page.hidden = false;
                page.shownBy = "check";
            }
        }
        const ContentBound::Answer answer = page.name != round.page ? ContentBound::Answer::Elsewhere
                                            : page.hidden           ? ContentBound::Answer::Hidden
                                                                    : ContentBound::Answer::Shown;
        if (!answersLost) {
            loop.post([answered = std::move(answered), answer] { answered(answer); });
        }
    }
};

class ContentBoundTest : public testing::Test {
protected:
    FakeMainLoop loop;
    Engine engine;
    ContentBound bound{loop, [this](const ContentBound::Round& round, std::function<void(ContentBound::Answer)> answered) {
                           engine.ask(loop, round, std::move(answered));
                       }};

    // The view is asked to load the page; the engine shows it later.
    void load(const std::string& name) { bound.pageAsked(name); }
};

TEST_F(ContentBoundTest, aCheckThatShowsThePageEndsTheRounds) {
    load("p1");
    engine.show("p1");
    bound.showAfter(kWait);
    loop.runPending();
    EXPECT_EQ(engine.page.shownBy, "check");
    EXPECT_FALSE(bound.waiting());
    loop.advance(60s);
    EXPECT_EQ(engine.rounds, 1) << "nothing more is asked of a page seen showing";
    EXPECT_EQ(engine.fallBacks, 0);
}

TEST_F(ContentBoundTest, aCheckThatNeverAnswersFallsBackOnceItsTimeIsUp) {
    engine.checksHang = true;
    load("p1");
    engine.show("p1");
    bound.showAfter(kWait);
    loop.advance(kWait - 1ms);
    EXPECT_TRUE(engine.page.hidden) << "the check has its time";
    loop.advance(1ms);
    EXPECT_EQ(engine.page.shownBy, "fallback");
    loop.runPending();
    EXPECT_FALSE(bound.waiting());
}

// The orders that left a list blank: a second load on the same view while
// the first page's check was running.
struct LoadOrder {
    const char* name;
    // When the second page is asked for, and when the engine shows it.
    std::chrono::milliseconds reloadAt;
    std::chrono::milliseconds shownAt;
    // Whether the second load's own check is asked for (its end reported),
    // and when.
    bool asksItsOwn;
    std::chrono::milliseconds asksAt;
    bool checksHang;
};

class ContentBoundLoadOrderTest : public ContentBoundTest, public testing::WithParamInterface<LoadOrder> {};

TEST_P(ContentBoundLoadOrderTest, thePageLoadedLastShowsWithinItsBound) {
    const LoadOrder& order = GetParam();
    engine.checksHang = order.checksHang;
    load("p1");
    engine.show("p1");
    bound.showAfter(kWait);

    loop.advance(order.reloadAt);
    load("p2");
    std::chrono::milliseconds at = order.reloadAt;
    const auto until = [&](std::chrono::milliseconds when) {
        if (when > at) {
            loop.advance(when - at);
            at = when;
        }
    };
    // The engine shows the new page and reports its end in either order.
    if (order.asksItsOwn && order.asksAt <= order.shownAt) {
        until(order.asksAt);
        bound.showAfter(kWait);
        until(order.shownAt);
        engine.show("p2");
    } else {
        until(order.shownAt);
        engine.show("p2");
        if (order.asksItsOwn) {
            until(order.asksAt);
            bound.showAfter(kWait);
        }
    }
    // Its time counts from the latest of: the page asked for, the check
    // asked for; it shows by then, and a round later at most.
    const std::chrono::milliseconds latest =
        std::max(order.shownAt, order.asksItsOwn ? order.asksAt : order.reloadAt) + kWait;
    until(latest + ContentBound::kLongestRoundInterval);
    EXPECT_FALSE(engine.page.hidden) << "the page loaded last shows";
    EXPECT_EQ(engine.page.name, "p2");
    loop.advance(ContentBound::kLongestRoundInterval);
    EXPECT_FALSE(bound.waiting()) << "and is seen showing";
    const int rounds = engine.rounds;
    loop.advance(60s);
    EXPECT_EQ(engine.rounds, rounds) << "no round after";
}

const LoadOrder kLoadOrders[] = {
    {"reloadWithItsOwnCheck", 3s, 4s, true, 5s, false},
    {"reloadWithItsOwnHangingCheck", 3s, 4s, true, 5s, true},
    {"reloadWhoseEndIsNeverReported", 3s, 4s, false, 0s, true},
    {"reloadAfterTheFirstCheckShowed", 12s, 13s, false, 0s, false},
    {"endReportedBeforeTheEngineShowsThePage", 3s, 15s, true, 4s, false},
    {"endReportedBeforeThePageWithAHangingCheck", 3s, 15s, true, 4s, true},
    {"pageShownLongAfterTheFirstBound", 9s, 25s, false, 0s, true},
};

INSTANTIATE_TEST_SUITE_P(Orders, ContentBoundLoadOrderTest, testing::ValuesIn(kLoadOrders),
                         [](const testing::TestParamInfo<LoadOrder>& c) { return std::string(c.param.name); });

TEST_F(ContentBoundTest, answersThatNeverComeLeaveTheRoundsGoingUntilOneDoes) {
    engine.checksHang = true;
    engine.answersLost = true;
    load("p1");
    engine.show("p1");
    bound.showAfter(kWait);
    loop.advance(kWait);
    EXPECT_EQ(engine.page.shownBy, "fallback") << "the fallback needs no answer";
    loop.advance(30s);
    EXPECT_TRUE(bound.waiting());
    engine.answersLost = false;
    loop.advance(ContentBound::kLongestRoundInterval);
    loop.runPending();
    EXPECT_FALSE(bound.waiting());
}

TEST_F(ContentBoundTest, anAnswerFromThePageBeforeCountsForNothing) {
    engine.checksHang = true;
    load("p1");
    engine.show("p1");
    bound.showAfter(kWait);
    // The first page showed; the second is asked for but not yet there.
    engine.page.hidden = false;
    load("p2");
    loop.advance(kWait + 10s);
    EXPECT_TRUE(bound.waiting()) << "the page shown is not the one asked for";
    engine.show("p2");
    loop.advance(ContentBound::kLongestRoundInterval);
    loop.runPending();
    EXPECT_FALSE(engine.page.hidden);
    EXPECT_FALSE(bound.waiting());
}

TEST_F(ContentBoundTest, noRoundRunsOnceTheBoundHasGone) {
    engine.checksHang = true;
    {
        ContentBound gone(loop, [this](const ContentBound::Round& round, std::function<void(ContentBound::Answer)> a) {
            engine.ask(loop, round, std::move(a));
        });
        gone.pageAsked("p1");
        engine.show("p1");
        gone.showAfter(kWait);
    }
    const int rounds = engine.rounds;
    loop.advance(60s);
    EXPECT_EQ(engine.rounds, rounds);
}

} // namespace
} // namespace vellumry::platform
