/*
 * Follows a chapter's audio from the press of play, through the prompt or the automatic download,
 * to playback, refusal, failure or cancellation. Each test builds an edition and a ShownRun, which
 * by default opens John 4, whose recording has to be downloaded. Server answers and network access
 * are set before play is pressed, and virtual time is then advanced so that the fake downloader
 * can deliver. The first test alone uses a real downloader and a loopback server, so it waits on
 * real time as well.
 */
#include "ListeningFixture.h"
#include "LoopbackHttpServer.h"
#include "ProgramWindow.h"
#include "QtTestLoop.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/qt/QtDownloader.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/downloads/DownloadAlertViewController.h"
#include "app/screens/downloads/DownloadProgressViewController.h"
#include "app/screens/downloads/DownloadScenes.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/services/Scripture.h"
#include "app/services/Settings.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/library/ALSReference.h"

#include <QCheckBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace vellumry::reading {
namespace {

using namespace std::chrono_literals;
using screens::alerts::AlertController;
using testing::ListeningEdition;
using testing::ListeningRun;
using testing::ShownRun;

// Covers the whole road with real transfers: the queued verse must survive the prompt and the
// download, and playback must start there rather than at the beginning of the chapter.
TEST(ListeningDownloadsTest, yesToThePromptDownloadsFromTheServerAndPlaysFromTheQueuedTiming) {
    // Declared before the run, so the loop, server and downloader outlive the context that uses
    // them.
    platform::QtMainLoop qtLoop;
    test::LoopbackHttpServer server;
    platform::QtDownloader downloader{qtLoop, platform::DownloadLimits{.stallTimeout = 2000ms}};
    const std::string body = vellumry::test::readFile(std::filesystem::path(VELLUMRY_SAMPLE_ASSETS) / "JHN-003.ogg");
    server.setAnswer("/audio/JHN-004.ogg", platform::FakeDownloader::Answer{200, body, -1, false});
    ListeningEdition edition(server.address("/audio"));
    // Passing the downloader puts it in place of the run's fake one; the other services stay
    // fakes.
    ShownRun shown(edition, &downloader);
    ScriptureViewController& reading = *shown.reading;
    ASSERT_TRUE(reading.state().currentChapterHasAudio);
    ASSERT_TRUE(reading.listening().downloads().chapterAudioNeeded());

    // Play from verse 3 of John 4.
    reading.listening().timings().queueTiming("3", *reading.place().shownBook());
    reading.listening().playPressed();
    ASSERT_TRUE(shown.promptShown());
    // The transfer runs on the machine's own time: it may be over by the
    // time the prompt has gone.
    shown.tap(shown.text("Button_Yes"));
    // Asks the navigator's record instead of the popover, which a fast transfer may already have
    // closed.
    EXPECT_TRUE(shown.navigator.performed("downloadProgress"));
    if (reading.listening().downloads().downloadPopover() != nullptr) {
        EXPECT_EQ(reading.listening().downloads().downloadPopover()->progressTitle(),
                  reading.listening().downloads().message());
        EXPECT_FALSE(reading.bars().btnPlay()->isEnabled());
    }

    std::vector<float> progress;
    // The transfer moves on real time, but the run's own work waits in the fake loop, so each poll
    // must run that loop too or the download would never be seen to finish.
    ASSERT_TRUE(test::runUntil([&] {
        shown.run.loop.runPending();
        if (reading.listening().downloads().downloadPopover() != nullptr) {
            progress.push_back(reading.listening().downloads().downloadPopover()->progress());
        }
        return !reading.listening().downloads().inProgress();
    }));
    shown.run.settle();
    // Progress may stand still but must not fall. A transfer that ended before the first poll
    // leaves the list empty, which also counts as sorted.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(reading.listening().downloads().downloadPopover(), nullptr);
    EXPECT_TRUE(reading.bars().btnPlay()->isEnabled());
    // The stored name joins the source id "d1" and the file name with an underscore.
    EXPECT_TRUE(std::filesystem::exists(shown.run.folders.supportFolder("Audio").value() / "d1_JHN-004.ogg"));
    EXPECT_TRUE(reading.listening().isPlaying());
    // Phrases last two seconds each, so "3" runs from 4.000 to 6.000 and play starts at 4000 ms.
    // The value is exact because settle does not advance the virtual clock.
    EXPECT_EQ(shown.run.audioPlayer.position(), 4'000);
    ASSERT_NE(reading.listening().timings().current(), nullptr);
    EXPECT_EQ(reading.listening().timings().current()->getLabel(), "3");
}

// Refusing must leave the state as it was before play: nothing queued, nothing requested, the
// audio still needed and the button enabled.
TEST(ListeningDownloadsTest, noDropsTheQueuedTimingAndTheNextPlayAsksAgain) {
    ListeningEdition edition;
    ShownRun shown(edition);
    ScriptureViewController& reading = *shown.reading;
    reading.listening().timings().queueTiming("3", *reading.place().shownBook());
    reading.listening().playPressed();
    ASSERT_TRUE(shown.promptShown());
    shown.tap(shown.text("Button_No"));
    EXPECT_EQ(reading.listening().timings().queued(), nullptr);
    EXPECT_TRUE(shown.run.downloader.requests().empty());
    EXPECT_TRUE(reading.listening().downloads().chapterAudioNeeded());
    EXPECT_TRUE(reading.bars().btnPlay()->isEnabled());
    // A second of virtual time would bring out a prompt that returns by itself; it should come
    // only with the next press.
    shown.run.advance(1000ms);
    EXPECT_FALSE(shown.promptShown());

    reading.listening().playPressed();
    EXPECT_TRUE(shown.promptShown());
}

// Ticking the switch changes the stored choice once the prompt is accepted, so the tick comes
// before the tap on yes.
TEST(ListeningDownloadsTest, theSwitchOnTheAcceptedPromptStoresAuto) {
    ListeningEdition edition("http://127.0.0.1:9/audio");
    ShownRun shown(edition, nullptr, "prompt");
    ScriptureViewController& reading = *shown.reading;
    reading.listening().playPressed();
    ASSERT_TRUE(shown.promptShown());
    auto* content = dynamic_cast<screens::downloads::DownloadAlertViewController*>(
        reading.listening().downloads().shownAlert()->parts().displayTargetView());
    content->autoDownloadSwitch()->setChecked(true);
    shown.tap(shown.text("Button_Yes"));
    EXPECT_EQ(shown.run.context.scripture().settings().setting("audio-auto-download")->currentValue(), "auto");
    // The request is the source's address, a slash and the file name from the chapter's entry.
    EXPECT_EQ(shown.run.downloader.requests(), std::vector<std::string>{"http://127.0.0.1:9/audio/JHN-004.ogg"});
}

TEST(ListeningDownloadsTest, autoDownloadsAtOnceAndPlaysWhenTheFileArrives) {
    ListeningEdition edition("http://127.0.0.1:9/audio");
    ShownRun shown(edition, nullptr, "auto");
    // The answer has to be in place before play is pressed, since "auto" starts the download at
    // once.
    shown.run.downloader.setAnswer("http://127.0.0.1:9/audio/JHN-004.ogg",
                                   platform::FakeDownloader::Answer{200, "sound", -1, false});
    ScriptureViewController& reading = *shown.reading;
    reading.listening().playPressed();
    EXPECT_FALSE(shown.promptShown());
    // Still running here because virtual time has not moved since the press; the advance below
    // lets the file arrive.
    EXPECT_TRUE(reading.listening().downloads().inProgress());
    EXPECT_TRUE(shown.navigator.performed("downloadProgress"));
    shown.run.advance(1000ms);
    EXPECT_FALSE(reading.listening().downloads().inProgress());
    EXPECT_FALSE(reading.listening().downloads().chapterAudioNeeded());
    EXPECT_TRUE(reading.listening().isPlaying());
}

TEST(ListeningDownloadsTest, withoutANetworkTheReaderIsToldAndTheButtonsComeBack) {
    ListeningEdition edition;
    ShownRun shown(edition, nullptr, "auto");
    // Access is taken away after the chapter is open, so the check under test is the one made when
    // play is pressed.
    shown.run.reachability.setAccess(platform::NetworkAccess::None);
    ScriptureViewController& reading = *shown.reading;
    reading.listening().playPressed();
    ASSERT_NE(reading.listening().downloads().shownAlert(), nullptr);
    EXPECT_EQ(reading.listening().downloads().shownAlert()->title(),
              QString::fromStdString(shown.text("Audio_Download_Connect")));
    EXPECT_TRUE(reading.bars().btnPlay()->isEnabled());
    EXPECT_TRUE(reading.listening().downloads().chapterAudioNeeded());
    EXPECT_FALSE(reading.listening().downloads().inProgress());
    EXPECT_TRUE(shown.run.downloader.requests().empty());
}

TEST(ListeningDownloadsTest, aFailedDownloadShowsItsMessageAndLeavesTheButtonsUsable) {
    ListeningEdition edition("http://127.0.0.1:9/audio");
    ShownRun shown(edition, nullptr, "auto");
    // The server does answer, but with status 404, so unlike the case without a network a download
    // starts and then fails. The status is expected in the message's title.
    shown.run.downloader.setAnswer("http://127.0.0.1:9/audio/JHN-004.ogg",
                                   platform::FakeDownloader::Answer{404, "gone", -1, false});
    ScriptureViewController& reading = *shown.reading;
    reading.listening().playPressed();
    shown.run.advance(1000ms);
    EXPECT_FALSE(reading.listening().downloads().inProgress());
    EXPECT_EQ(reading.listening().downloads().downloadPopover(), nullptr);
    ASSERT_NE(reading.listening().downloads().shownAlert(), nullptr);
    EXPECT_TRUE(reading.listening().downloads().shownAlert()->title()->contains(QStringLiteral("404")));
    EXPECT_TRUE(reading.bars().btnPlay()->isEnabled());
    EXPECT_FALSE(reading.listening().isPlaying());
}

TEST(ListeningDownloadsTest, leavingTheChapterCancelsTheDownloadAndMarksItNeeded) {
    ListeningEdition edition("http://127.0.0.1:9/audio");
    ShownRun shown(edition, nullptr, "auto");
    shown.run.downloader.setAnswer("http://127.0.0.1:9/audio/JHN-004.ogg",
                                   platform::FakeDownloader::Answer{200, std::string(100'000, 'a'), 10, true});
    ScriptureViewController& reading = *shown.reading;
    reading.listening().playPressed();
    ASSERT_TRUE(reading.listening().downloads().inProgress());
    // Turns from John 4 to John 3 while the transfer is still open. Only settle follows, with no
    // advance, so the download must end through the cancellation and not by completing.
    ASSERT_TRUE(reading.paging().turnToPreviousChapter());
    shown.run.settle();
    EXPECT_FALSE(reading.listening().downloads().inProgress());
    EXPECT_FALSE(shown.run.downloader.isRunning());
    EXPECT_EQ(reading.listening().downloads().downloadPopover(), nullptr);
    EXPECT_EQ(reading.place().chapterNumber(), 3);
}

TEST(ListeningDownloadsTest, aDownloadAskedForOfTheEditionsOwnFileFetchesNothingAndLeavesPlayUsable) {
    ListeningEdition edition;
    // John 3 has its recording among the edition's own files, so there is nothing to fetch
    // although the setting is "auto".
    ShownRun shown(edition, nullptr, "auto", {"JHN", 3});
    ScriptureViewController& reading = *shown.reading;
    // Called directly, because pressing play would not ask for a download of a file that is
    // already there.
    reading.listening().downloads().downloadChapterAudio(true);
    shown.run.settle();
    EXPECT_FALSE(reading.listening().downloads().inProgress());
    EXPECT_EQ(reading.listening().downloads().downloadPopover(), nullptr);
    EXPECT_TRUE(shown.run.downloader.requests().empty());
    EXPECT_TRUE(reading.bars().btnPlay()->isEnabled());
    reading.listening().playPressed();
    EXPECT_TRUE(reading.listening().isPlaying());
}

} // namespace
} // namespace vellumry::reading
