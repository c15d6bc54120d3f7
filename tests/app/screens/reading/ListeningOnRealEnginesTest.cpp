// Listening on the real engines: the sample's recording of John 3 on the
// audio engine and its chapter page in the web engine, offscreen. The
// engines run on the machine's own time, so the test waits for each verse
// and then reads the page's own state.

#include "QtTestLoop.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/Folders.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/Reachability.h"
#include "app/platform/fakes/FakeAudioOutputs.h"
#include "app/platform/fakes/FakeAudioService.h"
#include "app/platform/fakes/FakeDownloader.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtAnimator.h"
#include "app/platform/qt/QtAudioPlayer.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"
#include "scripture/audio/ALSTiming.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include <chrono>
#include <string>
#include <vector>

namespace vellumry::reading {
namespace {

using namespace std::chrono_literals;

struct RealEngines {
    RealEngines()
        : context(services::AppContext::Platform{loop, prefs, fonts, chapterPlayer, backgroundPlayer, downloader,
                                                 folders, reachability, pages, audioService, animator, urlOpener}) {
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        context.scripture().loadSettings({"en"});
        model::BookCollection& collection = *context.scripture().currentBookCollection();
        prefs.setInteger(model::Constants::bookNumberKey, collection.bookIndex("JHN"));
        prefs.setInteger(model::Constants::chapterNumberKey, 3);
        screen.resize(800, 600);
        screen.show();
    }

    // The background of the verse's element on the page, as the page has it.
    std::string verseBackground(const std::string& verse) {
        return test::runScript(*screen.currentPage()->webView(),
                               "(function() { var el = document.getElementById('" + verse +
                                   "'); return el ? el.style.backgroundColor : 'missing'; })()")
            .value;
    }

    std::string currentLabel() {
        const ALSTiming* timing = screen.listening().timings().current();
        return timing != nullptr ? timing->getLabel() : "";
    }

    bool reaches(const std::string& verse) {
        return test::runUntil([this, &verse] { return currentLabel() == verse; }, 40s);
    }

    void setOutputs(const std::vector<std::string>& ids) {
        chapterOutputs.setOutputs(ids);
        backgroundOutputs.setOutputs(ids);
    }

    bool pageLoaded() {
        return test::runUntil(
            [this] { return screen.currentPage() != nullptr && screen.currentPage()->webViewLoaded(); });
    }

    platform::QtMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    // The machine's sound devices, as each player sees them.
    platform::FakeAudioOutputs chapterOutputs{{"speakers"}};
    platform::FakeAudioOutputs backgroundOutputs{{"speakers"}};
    platform::QtAudioPlayer chapterPlayer{loop, chapterOutputs};
    platform::QtAudioPlayer backgroundPlayer{loop, backgroundOutputs};
    platform::FakeDownloader downloader{loop};
    test::TemporaryFolder data;
    platform::Folders folders{VELLUMRY_SAMPLE_ASSETS, data.path(), {}};
    platform::FakeReachability reachability;
    platform::PageProfile profile;
    platform::QtWebViewFactory pages{loop, profile};
    platform::FakeAudioService audioService{loop};
    platform::QtAnimator animator;
    platform::FakeUrlOpener urlOpener;
    services::AppContext context;
    ScriptureViewController screen{context, {pages, animator}};
};

TEST(ListeningOnRealEnginesTest, theHighlightedVerseFollowsTheRecordingOfJohn3) {
    RealEngines run;
    ASSERT_TRUE(run.pageLoaded());
    ASSERT_TRUE(run.screen.state().currentChapterHasAudio);
    const std::string none = run.verseBackground("2");
    run.screen.listening().audioButtonPressed();
    run.screen.listening().playPressed();

    ASSERT_TRUE(run.reaches("1"));
    ASSERT_TRUE(run.reaches("2"));
    // The page's colour follows a little behind the screen's state.
    ASSERT_TRUE(test::runUntil([&run, &none] { return run.verseBackground("2") != none; }, 5s));
    EXPECT_EQ(run.verseBackground("1"), none);

    // Forward seeks to verse 3 and plays on.
    run.screen.listening().timings().forwardPressed();
    ASSERT_TRUE(run.reaches("3"));
    ASSERT_TRUE(test::runUntil([&run, &none] { return run.verseBackground("3") != none; }, 5s));
    EXPECT_EQ(run.verseBackground("2"), none);
    EXPECT_TRUE(run.screen.listening().isPlaying());
    // Verse 4 begins 19.04 s into the recording.
    ASSERT_TRUE(run.reaches("4"));
    ASSERT_TRUE(test::runUntil([&run, &none] { return run.verseBackground("4") != none; }, 5s));
    EXPECT_EQ(run.verseBackground("3"), none);
    run.screen.listening().pausePressed();
    EXPECT_FALSE(run.screen.listening().isPlaying());
}

TEST(ListeningOnRealEnginesTest, aSoundDeviceThatGoesAwayPausesWithOneMessageAndPlayGoesOnWhenItIsBack) {
    RealEngines run;
    ASSERT_TRUE(run.pageLoaded());
    run.screen.listening().audioButtonPressed();
    run.screen.listening().playPressed();
    ASSERT_TRUE(run.reaches("1"));

    run.setOutputs({});
    ASSERT_TRUE(test::runUntil([&run] { return run.screen.listening().downloads().shownAlert() != nullptr; }));
    screens::alerts::AlertController* message = run.screen.listening().downloads().shownAlert();
    ASSERT_TRUE(message->title().has_value());
    EXPECT_TRUE(message->title()->contains(QStringLiteral("sound device")));
    EXPECT_FALSE(run.screen.listening().isPlaying());
    EXPECT_FALSE(run.screen.bars().btnPlay()->isHidden());
    const std::int64_t stoppedAt = run.chapterPlayer.position();
    // Paused, and told once.
    test::runUntil([] { return false; }, 1s);
    EXPECT_EQ(run.chapterPlayer.position(), stoppedAt);
    EXPECT_EQ(run.screen.listening().downloads().shownAlert(), message);
    EXPECT_EQ(run.currentLabel(), "1");

    run.setOutputs({"speakers"});
    run.screen.listening().playPressed();
    EXPECT_TRUE(run.screen.listening().isPlaying());
    // Verse 2 begins 3.65 s into the recording.
    ASSERT_TRUE(run.reaches("2"));
    EXPECT_GE(run.chapterPlayer.position(), stoppedAt);
    EXPECT_EQ(run.screen.listening().downloads().shownAlert(), message);
    run.screen.listening().pausePressed();
}

} // namespace
} // namespace vellumry::reading
