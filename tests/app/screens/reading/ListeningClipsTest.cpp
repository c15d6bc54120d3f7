// The audio clips linked from a page, on the listening edition of tests/data:
// whatever becomes of a clip, the chapter's own audio is ready again after it,
// so that play plays the chapter and the highlight follows.

#include "ListeningFixture.h"

#include "scripture/audio/ALSTiming.h"

#include <QLabel>
#include <QToolButton>

#include <optional>

namespace vellumry::reading {
namespace {

using namespace std::chrono_literals;
using testing::ClipsEdition;
using testing::ShownRun;
using Calls = std::vector<std::string>;

constexpr const char* kServer = "http://127.0.0.1:9/audio/";

bool contains(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::string currentLabel(ScriptureViewController& reading) {
    const ALSTiming* timing = reading.listening().timings().current();
    return timing != nullptr ? timing->getLabel() : "";
}

// Play pressed: the chapter plays from its start, the highlight and the
// played time follow it, and its end goes on with the next chapter.
void expectPlayPlaysTheChapter(ShownRun& shown) {
    ScriptureViewController& reading = *shown.reading;
    const int chapter = reading.place().chapterNumber();
    EXPECT_FALSE(reading.listening().isPlayingClip());
    EXPECT_TRUE(reading.bars().btnPlay()->isEnabled());
    shown.pageCalls();
    reading.listening().playPressed();
    shown.run.settle();
    EXPECT_FALSE(shown.promptShown());
    EXPECT_TRUE(reading.listening().isPlaying());
    shown.run.advance(2'100ms);
    const Calls calls = shown.pageCalls();
    EXPECT_TRUE(contains(calls, "colour 1")) << ::testing::PrintToString(calls);
    EXPECT_TRUE(contains(calls, "colour 2")) << ::testing::PrintToString(calls);
    EXPECT_EQ(currentLabel(reading), "2");
    EXPECT_EQ(reading.bars().posPlayedText()->text(), QStringLiteral("0:02"));
    shown.run.advance(8'200ms);
    EXPECT_EQ(reading.place().chapterNumber(), chapter + 1);
    EXPECT_TRUE(reading.listening().isPlaying());
}

TEST(ListeningClipsTest, thePageOffersTheEditionsClips) {
    ClipsEdition edition;
    ShownRun shown(edition, nullptr, "prompt", {"TIT", 1});
    const std::string& html = shown.pageView().html();
    for (const char* link : {"A-bell.ogg", "A-lost.ogg", "A-far.ogg"}) {
        EXPECT_NE(html.find(link), std::string::npos) << link;
    }
}

struct ClipRoad {
    const char* name;
    const char* clip;
    // "prompt" or "auto".
    const char* autoDownload;
    // The server's answer for the clip's file; none: no network at all.
    std::optional<int> serverStatus;
    // The prompt's button pressed; none: no prompt is expected.
    const char* promptAnswer;
    // Whether the clip plays (and then ends) before the chapter is back.
    bool plays;
    // Whether the reader is told something.
    bool message;
};

void PrintTo(const ClipRoad& road, std::ostream* out) {
    *out << road.name;
}

class ClipRoadTest : public ::testing::TestWithParam<ClipRoad> {};

TEST_P(ClipRoadTest, afterTheClipPlayPlaysTheChapter) {
    const ClipRoad& road = GetParam();
    ClipsEdition edition;
    ShownRun shown(edition, nullptr, road.autoDownload, {"TIT", 1});
    ScriptureViewController& reading = *shown.reading;
    if (road.serverStatus) {
        shown.run.downloader.setAnswer(std::string(kServer) + road.clip,
                                       platform::FakeDownloader::Answer{*road.serverStatus, "clip", -1, false});
    } else {
        shown.run.reachability.setAccess(platform::NetworkAccess::None);
    }

    shown.pageView().tapLink(std::string("A-") + road.clip);
    shown.run.settle();
    if (*road.promptAnswer != '\0') {
        ASSERT_TRUE(shown.promptShown());
        EXPECT_TRUE(reading.listening().isPlayingClip());
        shown.tap(shown.text(road.promptAnswer));
    }
    shown.run.advance(1000ms);
    EXPECT_EQ(reading.listening().isPlaying(), road.plays);
    if (road.plays) {
        EXPECT_TRUE(reading.listening().isPlayingClip());
        // The clip's position moves no highlight.
        EXPECT_TRUE(shown.pageCalls().empty());
        shown.run.advance(9'500ms);
    }
    EXPECT_EQ(shown.messageShown(), road.message);
    EXPECT_EQ(reading.place().chapterNumber(), 1);
    expectPlayPlaysTheChapter(shown);
}

INSTANTIATE_TEST_SUITE_P(
    ListeningClipsTest, ClipRoadTest,
    ::testing::Values(ClipRoad{"inTheEdition", "bell.ogg", "prompt", 200, "", true, false},
                      ClipRoad{"missingFromTheEdition", "lost.ogg", "prompt", 200, "", false, false},
                      ClipRoad{"noToItsDownload", "far.ogg", "prompt", 200, "Button_No", false, false},
                      ClipRoad{"downloaded", "far.ogg", "prompt", 200, "Button_Yes", true, false},
                      ClipRoad{"downloadFailed", "far.ogg", "auto", 404, "", false, true},
                      ClipRoad{"noNetwork", "far.ogg", "auto", std::nullopt, "", false, true}),
    [](const ::testing::TestParamInfo<ClipRoad>& param) { return param.param.name; });

TEST(ListeningClipsTest, aClipWhileTheChapterPlaysStopsItAndTheChapterIsReadyAgainAfter) {
    ClipsEdition edition;
    ShownRun shown(edition, nullptr, "prompt", {"TIT", 1});
    ScriptureViewController& reading = *shown.reading;
    reading.listening().playPressed();
    shown.run.advance(4'100ms);
    ASSERT_EQ(currentLabel(reading), "3");
    shown.pageCalls();

    shown.pageView().tapLink("A-lost.ogg");
    shown.run.settle();
    // The chapter stopped, its highlight gone; nothing of the clip plays.
    EXPECT_FALSE(reading.listening().isPlaying());
    EXPECT_EQ(shown.pageCalls(), Calls{"clear 3"});
    EXPECT_FALSE(reading.bars().btnPlay()->isHidden());
    expectPlayPlaysTheChapter(shown);
}

TEST(ListeningClipsTest, leavingTheChapterDuringAClipEndsIt) {
    ClipsEdition edition;
    ShownRun shown(edition, nullptr, "prompt", {"TIT", 1});
    ScriptureViewController& reading = *shown.reading;
    shown.pageView().tapLink("A-bell.ogg");
    shown.run.advance(1000ms);
    ASSERT_TRUE(reading.listening().isPlayingClip());
    ASSERT_TRUE(reading.paging().turnToNextChapter());
    shown.run.settle();
    EXPECT_EQ(reading.place().chapterNumber(), 2);
    expectPlayPlaysTheChapter(shown);
}

} // namespace
} // namespace vellumry::reading
