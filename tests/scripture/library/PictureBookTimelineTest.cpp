/*
 * Checks the arithmetic that places the pages of a picture book on one timeline, with a gap of
 * 1000 between neighbouring pages. Starts are worked out either from the durations of the pages or
 * from timings within a single audio file, and the search for the page at a position takes them
 * through a callback, so it serves both.
 */
#include "scripture/library/PictureBookTimeline.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::PictureBookTimeline;
using Page = PictureBookTimeline::Page;

TEST(PictureBookTimeline, pagesWithOwnAudio_startAfterEarlierPagesAndGaps) {
    const std::vector<Page> pages = {{1, 10000}, {2, 20000}, {3, 5000}};
    // 10000 + 20000 + 5000 gives 35000, and the two gaps between three pages make it 37000. No gap
    // follows the last page.
    EXPECT_EQ(PictureBookTimeline::totalDuration(pages), 37000);

    struct Case {
        int32_t page;
        int64_t start;
    };
    const std::vector<Case> starts = {{1, 0}, {2, 11000}, {3, 32000}, {4, 0}};
    for (const Case& c : starts) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(PictureBookTimeline::pageStart(pages, c.page), c.start);
    }

    const auto startOf = [&pages](int32_t page) { return PictureBookTimeline::pageStart(pages, page); };
    struct Position {
        int64_t position;
        int32_t page;
    };
    // A page owns the gap after it: page 1 ends at 10000 but holds until page 2 starts at 11000.
    // Past the end the last page stays, and before the start the answer is 0.
    const std::vector<Position> positions = {{0, 1}, {10999, 1}, {11000, 2}, {31999, 2}, {40000, 3}, {-1, 0}};
    for (const Position& c : positions) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(PictureBookTimeline::pageAtPosition(3, c.position, startOf), c.page);
    }
}

TEST(PictureBookTimeline, pagesWithoutAudio_addNothingButTheirGap) {
    const std::vector<Page> pages = {{1, 4000}, {2, 0}, {3, 3000}};
    // The silent page still has a gap on both sides: 4000 + 1000 + 0 + 1000 puts page 3 at 6000.
    EXPECT_EQ(PictureBookTimeline::totalDuration(pages), 9000);
    EXPECT_EQ(PictureBookTimeline::pageStart(pages, 3), 6000);

    const std::vector<Page> silent = {{1, 0}, {2, 0}};
    // With no audio at all the gaps are dropped too.
    EXPECT_EQ(PictureBookTimeline::totalDuration(silent), 0);
    EXPECT_EQ(PictureBookTimeline::totalDuration({}), 0);
}

TEST(PictureBookTimeline, singleFile_addsTheGapsToTheTimedPageStarts) {
    EXPECT_EQ(PictureBookTimeline::withPageGaps(20000, 3), 22000);
    EXPECT_EQ(PictureBookTimeline::withPageGaps(20000, 1), 20000);
    EXPECT_EQ(PictureBookTimeline::withPageGaps(0, 3), 0);

    const std::map<int32_t, int64_t> firstTimings = {{1, 0}, {2, 8000}, {3, 15000}};
    struct Case {
        int32_t page;
        int64_t start;
    };
    // Page 3 is timed at 15000 and has two gaps before it, hence 17000. Page 4 has no timing, so
    // its three gaps alone remain.
    const std::vector<Case> cases = {{1, 0}, {2, 9000}, {3, 17000}, {4, 3000}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const auto timing = firstTimings.find(c.page);
        const std::optional<int64_t> first =
            timing != firstTimings.end() ? std::optional<int64_t>(timing->second) : std::nullopt;
        EXPECT_EQ(PictureBookTimeline::singleFilePageStart(true, first, c.page), c.start);
    }
    EXPECT_EQ(PictureBookTimeline::singleFilePageStart(false, 8000, 2), 0);
}

TEST(PictureBookTimeline, pageAtPosition_takesTheGreatestPageStartedByThen) {
    // Starts need not grow with the page number; every page is looked at.
    const std::vector<int64_t> starts = {0, 5000, 3000, 9000};
    const auto startOf = [&starts](int32_t page) { return starts[static_cast<std::size_t>(page - 1)]; };
    // Pages 1 and 3 have started by 4000 and page 2 has not, so a search that stopped at page 2
    // would wrongly answer 1.
    EXPECT_EQ(PictureBookTimeline::pageAtPosition(4, 4000, startOf), 3);
    EXPECT_EQ(PictureBookTimeline::pageAtPosition(4, 9000, startOf), 4);
    EXPECT_EQ(PictureBookTimeline::pageAtPosition(0, 9000, startOf), 0);
}
