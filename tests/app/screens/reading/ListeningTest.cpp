#include "ListeningFixture.h"
#include "ProgramWindow.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/fakes/FakeWebView.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/navigation/NavigationScenes.h"
#include "app/screens/reading/AudioTime.h"
#include "app/screens/settings/SettingDetailViewController.h"
#include "app/screens/settings/SettingsScenes.h"
#include "app/services/Player.h"
#include "app/services/Scripture.h"
#include "app/services/Settings.h"
#include "common/config/settings/ALCUserPreferenceSetting.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QLabel>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace vellumry::reading {
namespace {

using namespace std::chrono_literals;
using testing::ClipsEdition;
using testing::ListeningEdition;
using testing::ListeningRun;
using Calls = std::vector<std::string>;

// The label of the highlighted timing, "" when none.
std::string currentLabel(ListeningRun& run) {
    const ALSTiming* timing = run.screen.listening().timings().current();
    return timing != nullptr ? timing->getLabel() : "";
}

// Listening from John 1 with the audio on and playing.
void playJohn1(ListeningRun& run) {
    run.openAt("JHN", 1);
    run.screen.listening().audioButtonPressed();
    run.screen.listening().playPressed();
    run.settle();
    run.pageCalls();
}

TEST(ListeningTest, keptTimingsAreTheOnesTheBookHoldsAfterItsAudioIsPreparedAgain) {
    ListeningEdition edition;
    ListeningRun run(edition);
    run.openAt("JHN", 1);
    EXPECT_EQ(run.screen.listening().timings().current(), nullptr) << "nothing has played yet";
    run.screen.listening().timings().queueTiming("3", *run.screen.place().shownBook());
    ASSERT_NE(run.screen.listening().timings().queued(), nullptr);
    // Preparing the chapter's audio again reads its timings anew; what the
    // screen keeps is looked up there, not held from before.
    run.screen.listening().prepareAudio();
    run.settle();
    ASSERT_NE(run.screen.listening().timings().queued(), nullptr);
    EXPECT_EQ(run.screen.listening().timings().queued(), run.screen.place().shownBook()->media().timing("3"));
    EXPECT_EQ(run.screen.listening().timings().queued()->getLabel(), "3");
    EXPECT_EQ(run.screen.listening().timings().current(), run.screen.listening().timings().queued());
}

TEST(ListeningTest, theHighlightFollowsThePhrasesAndTheNextChapterPlaysOn) {
    ListeningEdition edition;
    ListeningRun run(edition);
    run.openAt("JHN", 1);
    ASSERT_TRUE(run.screen.state().currentChapterHasAudio);
    EXPECT_TRUE(run.screen.bars().vwAudioButton()->isHidden());
    // The bar's switch: on while the audio is off.
    EXPECT_FALSE(run.screen.barsDriver().audioButton()->isHidden());
    EXPECT_TRUE(run.screen.barsDriver().audioOffButton()->isHidden());
    QTest::mouseClick(run.screen.barsDriver().audioButton(), Qt::LeftButton);
    EXPECT_FALSE(run.screen.bars().vwAudioButton()->isHidden());
    EXPECT_TRUE(run.screen.barsDriver().audioButton()->isHidden());
    EXPECT_FALSE(run.screen.barsDriver().audioOffButton()->isHidden());
    // Phrases with timings: moves by phrase, no position row.
    EXPECT_FALSE(run.screen.bars().btnForward()->isHidden());
    EXPECT_TRUE(run.screen.bars().positionView()->isHidden());
    // The screen is never shown here: the bar is not laid out for a click
    // at a place.
    run.screen.bars().btnPlay()->click();
    run.settle();
    EXPECT_TRUE(run.screen.listening().isPlaying());
    EXPECT_FALSE(run.screen.bars().btnPause()->isHidden());
    EXPECT_TRUE(run.screen.bars().btnPlay()->isHidden());

    Calls calls;
    for (int step = 0; step < 49; ++step) {
        run.advance(200ms);
        const Calls made = run.pageCalls();
        calls.insert(calls.end(), made.begin(), made.end());
    }
    EXPECT_EQ(calls, (Calls{"colour 1", "scroll 1", "clear 1", "colour 2", "scroll 2", "clear 2", "colour 3",
                            "scroll 3", "clear 3", "colour 4", "scroll 4", "clear 4", "colour 5", "scroll 5"}));
    EXPECT_EQ(currentLabel(run), "5");

    // The end of John 1 goes on with John 2, which plays from its start.
    run.advance(1000ms);
    EXPECT_EQ(run.screen.place().chapterNumber(), 2);
    EXPECT_EQ(run.screen.currentPage()->chapterNumber(), 2);
    EXPECT_TRUE(run.screen.listening().isPlaying());
    run.advance(2400ms);
    const Calls onJohn2 = run.pageCalls();
    EXPECT_NE(std::find(onJohn2.begin(), onJohn2.end(), "colour 2"), onJohn2.end());
    EXPECT_EQ(currentLabel(run), "2");
}

TEST(ListeningTest, playOnTheActionBarPlaysFromTheFirstSelectedVerse) {
    ListeningEdition edition;
    ListeningRun run(edition);
    run.openAt("JHN", 1);
    run.page().selection().selectedTextAdded("3", true);
    run.page().selection().selectedTextAdded("4", true);
    run.settle();
    ASSERT_TRUE(run.page().selection().hasSelection());
    run.screen.bars().actionPlayButton()->trigger();
    run.settle();
    EXPECT_TRUE(run.screen.listening().isPlaying());
    EXPECT_TRUE(run.screen.state().audioOn);
    EXPECT_EQ(currentLabel(run), "3");
    // The audio coming on takes the selection away.
    EXPECT_FALSE(run.page().selection().hasSelection());
}

TEST(ListeningTest, theEndOfEachChapterGoesOnWithTheNext) {
    ListeningEdition edition;
    ListeningRun run(edition);
    run.openAt("JHN", 2);
    run.screen.listening().audioButtonPressed();
    run.screen.listening().playPressed();
    run.advance(10'200ms);
    // John 3's recording lasts ten seconds on the fakes too.
    EXPECT_EQ(run.screen.place().chapterNumber(), 3);
    EXPECT_TRUE(run.screen.listening().isPlaying());
    run.advance(10'200ms);
    // John 4's file is not on the device: nothing plays before the reader
    // says yes to its download.
    EXPECT_EQ(run.screen.place().chapterNumber(), 4);
    EXPECT_FALSE(run.screen.listening().isPlaying());
    EXPECT_NE(run.screen.listening().downloads().shownAlert(), nullptr);
}

struct Move {
    const char* name;
    std::chrono::milliseconds at;
    void (AudioTimings::*press)();
    int chapter;
    const char* label;
    std::int64_t position;
};

class MoveTest : public ::testing::TestWithParam<Move> {};

TEST_P(MoveTest, aMoveSeeksToItsTimingAndPlaysOn) {
    const Move& move = GetParam();
    ListeningEdition edition;
    ListeningRun run(edition);
    run.openAt("JHN", 2);
    run.screen.listening().audioButtonPressed();
    run.screen.listening().playPressed();
    run.advance(move.at);
    (run.screen.listening().timings().*move.press)();
    run.settle();
    EXPECT_EQ(run.screen.place().chapterNumber(), move.chapter);
    EXPECT_EQ(run.audioPlayer.position(), move.position);
    run.advance(200ms);
    EXPECT_EQ(currentLabel(run), move.label);
    EXPECT_TRUE(run.screen.listening().isPlaying());
    EXPECT_FALSE(run.screen.bars().btnPause()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    ListeningTest, MoveTest,
    ::testing::Values(
        Move{"forwardWithinTheChapter", 4'500ms, &AudioTimings::forwardPressed, 2, "4", 6000},
        Move{"rewindWithinTheChapter", 4'500ms, &AudioTimings::rewindPressed, 2, "2", 2000},
        Move{"forwardAtTheLastTimingGoesToTheNextChapter", 9'100ms, &AudioTimings::forwardPressed, 3, "1", 0},
        Move{"rewindAtTheFirstTimingGoesToThePreviousChaptersLast", 500ms, &AudioTimings::rewindPressed, 1, "5", 8000}),
    [](const ::testing::TestParamInfo<Move>& param) { return param.param.name; });

TEST(ListeningTest, aMoveWhilePausedStaysPaused) {
    ListeningEdition edition;
    ListeningRun run(edition);
    playJohn1(run);
    run.advance(4'500ms);
    run.screen.listening().pausePressed();
    EXPECT_FALSE(run.screen.listening().isPlaying());
    run.screen.listening().timings().forwardPressed();
    run.settle();
    EXPECT_EQ(currentLabel(run), "4");
    EXPECT_FALSE(run.screen.listening().isPlaying());
    EXPECT_FALSE(run.screen.bars().btnPlay()->isHidden());
}

// The slide menu stops the audio without a press of pause: the bar says so,
// and play goes on from where it stopped.
TEST(ListeningTest, theSlideMenuPausesTheAudioAndTheBarShowsPlay) {
    ListeningEdition edition;
    ListeningRun run(edition);
    playJohn1(run);
    run.advance(2'500ms);
    ASSERT_FALSE(run.screen.bars().btnPause()->isHidden());
    run.screen.slideMenuDriver().showSlideMenu();
    run.settle();
    EXPECT_FALSE(run.screen.listening().isPlaying());
    EXPECT_FALSE(run.screen.bars().btnPlay()->isHidden());
    EXPECT_TRUE(run.screen.bars().btnPause()->isHidden());

    run.screen.slideMenuDriver().closeSlideMenu();
    const std::int64_t stoppedAt = run.audioPlayer.position();
    run.screen.bars().btnPlay()->click();
    run.settle();
    EXPECT_TRUE(run.screen.listening().isPlaying());
    EXPECT_FALSE(run.screen.bars().btnPause()->isHidden());
    EXPECT_EQ(run.audioPlayer.position(), stoppedAt);
}

TEST(ListeningTest, positionsFromBeforeASeekDoNotMoveTheHighlightBack) {
    ListeningEdition edition;
    ListeningRun run(edition);
    playJohn1(run);
    run.advance(6'500ms);
    ASSERT_EQ(currentLabel(run), "4");
    run.screen.listening().timings().rewindPressed();
    run.settle();
    EXPECT_EQ(currentLabel(run), "3");
    EXPECT_TRUE(run.screen.listening().timings().isMoving());
    run.pageCalls();
    // A report from before the seek.
    run.screen.listening().playerTimeChanged(6'600);
    EXPECT_EQ(currentLabel(run), "3");
    EXPECT_TRUE(run.pageCalls().empty());
    // The position reaches the timing sought: the window closes.
    run.screen.listening().playerTimeChanged(4'200);
    EXPECT_FALSE(run.screen.listening().timings().isMoving());
    run.screen.listening().playerTimeChanged(6'100);
    EXPECT_EQ(currentLabel(run), "4");
}

TEST(ListeningTest, withTheHighlightSettingOffThePageScrollsButIsNotColoured) {
    ListeningEdition edition;
    ListeningRun run(edition);
    ALCUserPreferenceSetting highlight;
    highlight.setType(ALCUserPreferenceSettingType::CHECKBOX);
    highlight.setKey("audio-highlight-phrase");
    highlight.setCategory("Audio");
    highlight.setTitle("Highlight");
    highlight.setDefaultValue("false");
    run.offerSettings({highlight});
    playJohn1(run);
    run.advance(2'100ms);
    EXPECT_EQ(run.pageCalls(), (Calls{"scroll 1", "scroll 2"}));
    EXPECT_EQ(currentLabel(run), "2");
}

TEST(ListeningTest, stoppingClearsTheHighlightAndTurningOffHidesTheBar) {
    ListeningEdition edition;
    ListeningRun run(edition);
    playJohn1(run);
    run.advance(2'100ms);
    run.pageCalls();
    // The return from the history, the annotation lists or the search.
    run.screen.place().listReturned();
    EXPECT_FALSE(run.screen.listening().isPlaying());
    EXPECT_EQ(run.pageCalls(), Calls{"clear 2"});
    EXPECT_FALSE(run.screen.bars().btnPlay()->isHidden());

    run.screen.listening().playPressed();
    QTest::mouseClick(run.screen.barsDriver().audioOffButton(), Qt::LeftButton);
    EXPECT_FALSE(run.screen.state().audioOn);
    EXPECT_FALSE(run.screen.listening().isPlaying());
    EXPECT_TRUE(run.screen.bars().vwAudioButton()->isHidden());
}

TEST(ListeningTest, aChapterWithoutAudioTurnsTheAudioOff) {
    ListeningEdition edition;
    ListeningRun run(edition);
    run.openAt("JHN", 3);
    run.screen.listening().audioButtonPressed();
    ASSERT_FALSE(run.screen.bars().vwAudioButton()->isHidden());
    ASSERT_TRUE(run.screen.place().goToChapter(5));
    EXPECT_FALSE(run.screen.state().currentChapterHasAudio);
    EXPECT_FALSE(run.screen.state().audioOn);
    EXPECT_TRUE(run.screen.bars().vwAudioButton()->isHidden());
    EXPECT_TRUE(run.screen.barsDriver().audioButton()->isHidden());
    EXPECT_TRUE(run.screen.barsDriver().audioOffButton()->isHidden());
    ASSERT_TRUE(run.screen.place().goToChapter(3));
    EXPECT_TRUE(run.screen.bars().vwAudioButton()->isHidden());
    EXPECT_FALSE(run.screen.barsDriver().audioButton()->isHidden());
}

// --- Roads that once left the listening stuck ---

struct BookEdge {
    const char* name;
    int chapter;
    std::chrono::milliseconds playedFor;
    // Pressed after playing for that long; none: the chapter plays to its end.
    void (AudioTimings::*press)();
};

void PrintTo(const BookEdge& edge, std::ostream* out) {
    *out << edge.name;
}

class BookEdgeTest : public ::testing::TestWithParam<BookEdge> {};

TEST_P(BookEdgeTest, thereIsNoChapterToGoToAndPlayGoesOnWithoutAPrompt) {
    const BookEdge& edge = GetParam();
    ClipsEdition edition;
    ListeningRun run(edition);
    run.openAt("TIT", edge.chapter);
    run.screen.listening().audioButtonPressed();
    run.screen.listening().playPressed();
    run.advance(edge.playedFor);
    if (edge.press != nullptr) {
        (run.screen.listening().timings().*edge.press)();
        run.settle();
    }
    EXPECT_EQ(run.screen.place().chapterNumber(), edge.chapter);
    EXPECT_FALSE(run.screen.listening().isPlaying());
    EXPECT_FALSE(run.screen.listening().downloads().chapterAudioNeeded());
    EXPECT_FALSE(run.screen.bars().btnPlay()->isHidden());
    EXPECT_TRUE(run.screen.bars().btnPlay()->isEnabled());

    run.pageCalls();
    run.screen.listening().playPressed();
    run.settle();
    EXPECT_EQ(run.screen.listening().downloads().shownAlert(), nullptr);
    EXPECT_TRUE(run.screen.listening().isPlaying());
    run.advance(2'100ms);
    const Calls calls = run.pageCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "colour 2"), calls.end()) << ::testing::PrintToString(calls);
    EXPECT_EQ(currentLabel(run), "2");
}

INSTANTIATE_TEST_SUITE_P(ListeningTest, BookEdgeTest,
                         ::testing::Values(BookEdge{"rewindAtTheBooksFirstChapter", 1, 500ms,
                                                    &AudioTimings::rewindPressed},
                                           BookEdge{"playedThroughTheBooksLastChapter", 3, 10'300ms, nullptr}),
                         [](const ::testing::TestParamInfo<BookEdge>& param) { return param.param.name; });

// The colour the page's scripts left on that element: "" when none or cleared.
std::string colourLeftOn(const platform::FakeWebView& view, const std::string& label, const std::string& colour) {
    std::string left;
    for (const std::string& script : view.scripts()) {
        if (script == services::colorElementScript(label, colour)) {
            left = colour;
        } else if (script == services::colorElementScript(label, "")) {
            left.clear();
        }
    }
    return left;
}

TEST(ListeningTest, aPageTurnedAwayFromWhilePlayingKeepsNoHighlight) {
    ListeningEdition edition;
    ListeningRun run(edition);
    playJohn1(run);
    run.advance(4'100ms);
    ASSERT_EQ(currentLabel(run), "3");
    ScripturePageViewController* john1 = run.screen.currentPage();
    const auto& john1View = dynamic_cast<const platform::FakeWebView&>(*john1->webView());
    ASSERT_EQ(colourLeftOn(john1View, "3", run.highlightColour()), run.highlightColour());

    ASSERT_TRUE(run.screen.paging().turnToNextChapter());
    run.settle();
    ASSERT_EQ(run.screen.place().chapterNumber(), 2);
    EXPECT_FALSE(run.screen.listening().isPlaying());
    // The page stays beside the shown one, to be turned back to.
    ASSERT_EQ(run.screen.pager()->pageBefore(), john1);
    EXPECT_EQ(colourLeftOn(john1View, "3", run.highlightColour()), "");

    ASSERT_TRUE(run.screen.paging().turnToPreviousChapter());
    run.settle();
    EXPECT_EQ(run.screen.currentPage(), john1);
    EXPECT_EQ(colourLeftOn(john1View, "3", run.highlightColour()), "");
}

TEST(ListeningTest, anOutputThatFailsPausesWithItsMessageOnceAndPlayGoesOnFromThere) {
    ListeningEdition edition;
    ListeningRun run(edition);
    playJohn1(run);
    run.advance(3'100ms);
    ASSERT_EQ(currentLabel(run), "2");

    run.audioPlayer.interrupt("The sound device is gone");
    run.settle();
    EXPECT_FALSE(run.screen.listening().isPlaying());
    EXPECT_FALSE(run.screen.bars().btnPlay()->isHidden());
    screens::alerts::AlertController* message = run.screen.listening().downloads().shownAlert();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->title(), QStringLiteral("The sound device is gone"));
    const std::int64_t stoppedAt = run.audioPlayer.position();
    run.advance(1'000ms);
    EXPECT_EQ(run.audioPlayer.position(), stoppedAt);
    // A stopped player has nothing more to tell.
    run.audioPlayer.interrupt("again");
    run.settle();
    EXPECT_EQ(run.screen.listening().downloads().shownAlert(), message);

    run.screen.listening().playPressed();
    run.settle();
    EXPECT_TRUE(run.screen.listening().isPlaying());
    run.pageCalls();
    run.advance(1'100ms);
    EXPECT_EQ(run.audioPlayer.position(), stoppedAt + 1'100);
    EXPECT_EQ(run.pageCalls(), (Calls{"clear 2", "colour 3", "scroll 3"}));
}

// --- The position row ---

TEST(ListeningTest, timesShowMinutesAndTwoDigitSeconds) {
    const struct {
        int minutes;
        int seconds;
        const char* text;
    } cases[] = {{0, 0, "0:00"}, {0, 5, "0:05"}, {0, 42, "0:42"}, {3, 5, "3:05"}, {10, 0, "10:00"}, {12, 30, "12:30"}};
    for (const auto& [minutes, seconds, text] : cases) {
        EXPECT_EQ(formatTime(minutes, seconds), QString::fromUtf8(text)) << text;
    }
}

TEST(ListeningTest, thePlayedTextFollowsEveryPositionReport) {
    ListeningEdition edition;
    ListeningRun run(edition);
    playJohn1(run);
    const struct {
        std::int64_t milliseconds;
        const char* played;
    } cases[] = {{0, "0:00"},      {5'000, "0:05"},  {59'999, "0:59"},
                 {60'000, "1:00"}, {83'000, "1:23"}, {3'600'000, "60:00"}};
    for (const auto& [milliseconds, played] : cases) {
        run.screen.listening().playerTimeChanged(milliseconds);
        EXPECT_EQ(run.screen.bars().posPlayedText()->text(), QString::fromUtf8(played)) << milliseconds;
    }
    EXPECT_EQ(run.screen.bars().posAudioLengthText()->text(), QStringLiteral("0:10"));
    EXPECT_EQ(run.screen.listening().pictureBook().audioProgressText(QStringLiteral("0:05")).left(7),
              QStringLiteral("0:05 / "));
}

TEST(ListeningTest, theSliderSeeksAndPlaysOnOnlyWhenItWasPlaying) {
    ListeningEdition edition;
    ListeningRun run(edition);
    run.openAt("JHN", 3);
    run.screen.listening().audioButtonPressed();
    const ReadingBars& bar = run.screen.bars();
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing);
        if (playing) {
            run.screen.listening().playPressed();
        }
        run.advance(1'000ms);
        run.screen.listening().sliderTouchDown();
        bar.positionSlider()->setValue(500);
        // A report while the slider is held leaves it where the reader holds it.
        run.screen.listening().playerTimeChanged(1'200);
        EXPECT_EQ(bar.positionSlider()->value(), 500);
        EXPECT_EQ(bar.posPlayedText()->text(), QStringLiteral("0:01"));
        run.screen.listening().sliderTouchUp();
        run.settle();
        EXPECT_FALSE(run.screen.listening().isSliderDragging());
        EXPECT_EQ(run.audioPlayer.position(), 5'000);
        EXPECT_EQ(run.screen.listening().isPlaying(), playing);
        // A seek to no timing opens no window.
        EXPECT_FALSE(run.screen.listening().timings().isMoving());
    }
    run.screen.listening().playerTimeChanged(7'000);
    EXPECT_EQ(bar.positionSlider()->value(), 700);
}

TEST(ListeningTest, theSpeedPopoversReturnOpensTheSpeedSettingHalfASecondLater) {
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered);
        ListeningEdition edition;
        ListeningRun run(edition);
        if (offered) {
            ALCUserPreferenceSetting speed;
            speed.setType(ALCUserPreferenceSettingType::LIST);
            speed.setKey("audio-speed");
            speed.setCategory("Audio");
            speed.setTitle("Speed");
            speed.setDefaultValue("1.0");
            speed.setEntries({"1.0x", "1.5x"});
            speed.setValues({"1.0", "1.5"});
            run.offerSettings({speed});
        }
        platform::FakeUrlOpener urlOpener;
        screens::testing::ProgramWindow program;
        screens::SceneRegistry& registry = program.registry;
        settings::registerSettingsScenes(registry, run.context, run.pageViews, urlOpener,
                                         settings::AppVersion{"1.0", ""});
        QStackedWidget& window = program.window;
        window.resize(1024, 768);
        screens::Navigator& navigator = program.navigator;
        auto* reading = new ScriptureViewController(run.context, {run.pageViews, run.animator});
        program.presentMain(std::unique_ptr<screens::Screen>(reading));
        reading->loadViewIfNeeded();
        run.settle();

        ASSERT_TRUE(reading->canPerformUnwind("audioSpeedStatusSelected:"));
        reading->performUnwind("audioSpeedStatusSelected:", screens::Segue{});
        run.advance(499ms);
        EXPECT_EQ(navigator.topScreen(), reading);
        run.advance(1ms);
        auto* detail = dynamic_cast<settings::SettingDetailViewController*>(navigator.topScreen());
        EXPECT_EQ(detail != nullptr, offered);
        if (detail != nullptr) {
            ASSERT_NE(detail->cellSetting(), nullptr);
            EXPECT_EQ(detail->cellSetting()->getKey(), "audio-speed");
        }
    }
}

TEST(ListeningTest, theBookPickerAndTheSettingsStopTheAudioFirst) {
    ListeningEdition edition;
    ListeningRun run(edition);
    platform::FakeUrlOpener urlOpener;
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    navigation::registerNavigationScenes(registry, run.context);
    settings::registerSettingsScenes(registry, run.context, run.pageViews, urlOpener, settings::AppVersion{"1.0", ""});
    QStackedWidget& window = program.window;
    window.resize(1024, 768);
    screens::Navigator& navigator = program.navigator;
    auto* reading = new ScriptureViewController(run.context, {run.pageViews, run.animator});
    program.presentMain(std::unique_ptr<screens::Screen>(reading));
    model::BookCollection& collection = *run.context.scripture().currentBookCollection();
    run.prefs.setInteger(model::Constants::bookNumberKey, collection.bookIndex("JHN"));
    run.prefs.setInteger(model::Constants::chapterNumberKey, 1);
    reading->loadViewIfNeeded();
    run.settle();
    for (const std::string_view segue : {std::string_view("selectBook"), model::Constants::settingsSegue}) {
        SCOPED_TRACE(segue);
        reading->listening().audioButtonPressed();
        reading->listening().playPressed();
        run.advance(400ms);
        ASSERT_TRUE(reading->listening().isPlaying());
        navigator.performSegue(segue, *reading);
        EXPECT_FALSE(reading->listening().isPlaying());
        EXPECT_FALSE(reading->bars().btnPlay()->isHidden());
        navigator.dismiss(*navigator.topScreen());
        run.settle();
    }
}

} // namespace
} // namespace vellumry::reading
