/*
 * Builds the editions and runs that the listening tests share. An edition lays out the files on
 * disk; a run then loads it into an application context made of fakes, with virtual time that
 * moves when a test advances it. ShownRun goes further and puts its own reading screen into a
 * program window, so that prompts and popovers can appear and be tapped. Everything an edition
 * should contain must be written before the run is constructed, because the run's constructor
 * loads the library.
 */
#pragma once

#include "ProgramWindow.h"
#include "SampleEditionCopy.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/Folders.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/Reachability.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeAudioPlayer.h"
#include "app/platform/fakes/FakeAudioService.h"
#include "app/platform/fakes/FakeDownloader.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/downloads/DownloadAlertViewController.h"
#include "app/screens/downloads/DownloadScenes.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/PageScripts.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"
#include "common/config/settings/ALCUserPreferenceSetting.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace vellumry::reading::testing {

// Gzip data of the text, as the edition's data files are stored.
inline std::string gzipped(const std::string& text) {
    // Zeroed so that the allocator fields are null, which makes zlib use its own.
    z_stream stream{};
    // The 31 is 15 for the largest window plus 16, which asks zlib for a gzip header and trailer
    // instead of its own.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // Everything is compressed in one call, so the buffer must hold the whole result.
    // compressBound reckons with the shorter zlib wrapper; the extra 32 bytes make room for the
    // gzip one.
    std::string out(compressBound(static_cast<uLong>(text.size())) + 32, '\0');
    // The cast is there because next_in may be declared without const; deflate only reads the
    // input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer down to the bytes really written, or the file would end in zeros.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Binary mode keeps the compressed bytes from being changed by line end translation.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// A timing file of `count` phrases of two seconds, labelled "1" to "count".
inline std::string timingFile(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // Start, end and label are separated by tabs. The first line is 0.000, 2.000, 1 and the
        // fifth 8.000, 10.000, 5, so five phrases fill a ten-second recording exactly.
        text += std::to_string(i * 2) + ".000\t" + std::to_string(i * 2 + 2) + ".000\t" + std::to_string(i + 1) + "\n";
    }
    return text;
}

// The sample edition with recordings of five two-second phrases for John 1
// and 2 (ten seconds each), a download source at `serverAddress` whose file
// John 4 names, and the edition's settings as the test gives them.
class ListeningEdition {
public:
    explicit ListeningEdition(const std::string& serverAddress = "http://127.0.0.1:9/audio",
                              const std::string& settings = "")
        : assets(services::testing::copySampleEdition(folder)), data(folder.path() / "data") {
        std::filesystem::create_directories(data);
        // John 4 gets a timing file but no recording below, which is what makes its audio
        // something to download.
        for (const char* chapter : {"001", "002", "004"}) {
            writeBytes(assets / (std::string("JHN-") + chapter + "-timing.txt"), gzipped(timingFile(5)));
        }
        // The copies only need to exist under these names; the fake player gives each file ten
        // seconds whatever it holds.
        for (const char* chapter : {"001", "002"}) {
            std::filesystem::copy_file(assets / "JHN-003.ogg", assets / (std::string("JHN-") + chapter + ".ogg"));
        }
        // Chapters 1 and 2 name the source "s1", while chapter 4 names "d1", the download source
        // added next. The len values are in milliseconds and agree with the fake player's 10'000.
        services::testing::insertIntoConfig(
            assets, "      <audio chapter=\"3\">",
            "      <audio chapter=\"1\">\n        <filename src=\"s1\" len=\"10000\">JHN-001.ogg</filename>\n"
            "        <timing-filename>JHN-001-timing.txt</timing-filename>\n      </audio>\n"
            "      <audio chapter=\"2\">\n        <filename src=\"s1\" len=\"10000\">JHN-002.ogg</filename>\n"
            "        <timing-filename>JHN-002-timing.txt</timing-filename>\n      </audio>\n"
            "      <audio chapter=\"4\">\n        <filename src=\"d1\" len=\"10000\">JHN-004.ogg</filename>\n"
            "        <timing-filename>JHN-004-timing.txt</timing-filename>\n      </audio>\n");
        services::testing::insertIntoConfig(assets, "  </audio-sources>",
                                            "    <audio-source id=\"d1\" type=\"download\">\n      <address>" +
                                                serverAddress + "</address>\n    </audio-source>\n");
        // These lines go in as they are, so the caller supplies complete markup that fits in front
        // of the audio sources.
        if (!settings.empty()) {
            services::testing::insertIntoConfig(assets, "  <audio-sources>", settings);
        }
    }

    // A picture book "STY" of three pages, read from one file of ten
    // seconds with two phrases a page ("1a", "1b", "2a" ...), last among
    // the first collection's books.
    void addPictureBook() {
        // Call this before a run is built on the edition; a library already loaded would not know
        // the book.
        writeBytes(assets / "STY.usfm", gzipped("\\id STY Story\n\\mt Story\n"
                                                "\\page 1\n\\img p1.jpg\n\\p One.\n"
                                                "\\page 2\n\\img p2.jpg\n\\p Two.\n"
                                                "\\page 3\n\\img p3.jpg\n\\p Three.\n"));
        // Page 1 runs from 0 to 3 seconds, page 2 from 3 to 6 and page 3 from 6 to 10. The phrases
        // differ in length, so a mixed-up label shows in the times.
        writeBytes(assets / "STY-timing.txt",
                   gzipped("0.0\t1.0\t1a\n1.0\t3.0\t1b\n3.0\t4.0\t2a\n4.0\t6.0\t2b\n6.0\t7.0\t3a\n"
                           "7.0\t10.0\t3b\n"));
        std::filesystem::copy_file(assets / "JHN-003.ogg", assets / "STY.ogg");
        // The book counts three chapters but has audio under chapter 1 alone, since one recording
        // serves all the pages.
        services::testing::insertIntoConfig(
            assets, "    <book id=\"ROM\">",
            "    <book id=\"STY\" type=\"story\">\n      <name>Story</name>\n      <abbrev>Sty</abbrev>\n"
            "      <group>New Testament</group>\n      <filename>STY.usfm</filename>\n"
            "      <count chapters=\"3\"/>\n      <audio chapter=\"1\">\n"
            "        <filename src=\"s1\" len=\"10000\">STY.ogg</filename>\n"
            "        <timing-filename>STY-timing.txt</timing-filename>\n      </audio>\n    </book>\n");
    }

    // Declared first because the other two paths are made from it; it is also destroyed last.
    test::TemporaryFolder folder;
    std::filesystem::path assets;
    std::filesystem::path data;
};

// The small listening edition of tests/data: Titus 1 to 3 recorded in five
// phrases of two seconds, one per verse, and on Titus 1 the links of three
// clips: "bell.ogg" in the edition, "lost.ogg" missing from it and "far.ogg"
// on a download server at 127.0.0.1:9.
struct ClipsEdition {
    // Only the data folder is temporary. The assets are read where they lie in the test data, so
    // tests must not write to them.
    test::TemporaryFolder folder;
    std::filesystem::path assets = test::dataPath("editions/listening");
    std::filesystem::path data = folder.path();
};

// One run over a listening edition on the fakes: virtual time, a fake audio
// engine whose files last ten seconds, scripted page views.
struct ListeningRun {
    // Takes any edition type that has assets and data paths, so both kinds above fit. A given
    // downloader replaces the fake in the context, and the fake then sees no requests.
    template <typename Edition>
    explicit ListeningRun(const Edition& edition, platform::Downloader* realDownloader = nullptr)
        : folders(edition.assets, edition.data, {}),
          context(services::AppContext::Platform{loop, prefs, fonts, audioPlayer, backgroundAudioPlayer,
                                                 realDownloader != nullptr ? *realDownloader : downloader, folders,
                                                 reachability, pageViews, audioService, animator, urlOpener}) {
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        context.scripture().loadSettings({"en"});
        screen.resize(800, 600);
    }

    // Replaces the edition's settings with these.
    void offerSettings(const std::vector<ALCUserPreferenceSetting>& preferences) {
        // A reference into the loaded library's configuration, so the assignments below change
        // what the next loadSettings reads.
        ALCUserPreferenceSettings& offered =
            context.scripture().loadedLibrary()->getConfig().getUserPreferenceSettings();
        offered = ALCUserPreferenceSettings();
        for (const ALCUserPreferenceSetting& preference : preferences) {
            // The entry is created by type and then overwritten with the whole preference; one
            // without a type is added as a checkbox.
            offered.add(preference.getType().value_or(ALCUserPreferenceSettingType::CHECKBOX)) = preference;
        }
        // The settings were already built in the constructor, so they must be loaded again to take
        // up the new list.
        context.scripture().loadSettings({"en"});
    }

    // The place goes into the preferences first, since the screen takes its opening place from
    // there when its view loads. What is stored is the book's index in the collection, not its id.
    void openAt(const std::string& book, int chapter) {
        model::BookCollection& collection = *context.scripture().currentBookCollection();
        prefs.setInteger(model::Constants::bookNumberKey, collection.bookIndex(book));
        prefs.setInteger(model::Constants::chapterNumberKey, chapter);
        screen.loadViewIfNeeded();
        settle();
    }

    // Runs what is already due without moving the virtual clock, so timers set for later stay
    // pending.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            loop.runPending();
        }
    }

    // Moves the clock and then settles, so that Qt events raised by the timers are handled before
    // the test looks.
    void advance(std::chrono::milliseconds time) {
        loop.advance(time);
        settle();
    }

    ScripturePageViewController& page() { return *screen.currentPage(); }
    platform::FakeWebView& pageView() { return *dynamic_cast<platform::FakeWebView*>(page().webView()); }

    // What the page was asked to do with its elements since the last call:
    // "colour 2", "clear 1", "scroll 2".
    std::vector<std::string> pageCalls() { return pageCallsOn(screen); }
    // The same for the page that screen shows.
    std::vector<std::string> pageCallsOn(ScriptureViewController& reading) {
        std::vector<std::string> calls;
        auto& view = dynamic_cast<platform::FakeWebView&>(*reading.currentPage()->webView());
        const std::vector<std::string>& scripts = view.scripts();
        // A new load starts the view's list afresh.
        if (mSeen[&view] > scripts.size()) {
            mSeen[&view] = 0;
        }
        for (std::size_t i = mSeen[&view]; i < scripts.size(); ++i) {
            // Scripts are recognised by building the expected text for labels "1" to "40" and
            // comparing it whole. Scripts for other labels, such as "1a", are passed over without
            // a word.
            for (int id = 1; id <= 40; ++id) {
                const std::string label = std::to_string(id);
                if (scripts[i] == services::colorElementScript(label, "")) {
                    calls.push_back("clear " + label);
                } else if (scripts[i] == services::colorElementScript(label, highlightColour())) {
                    calls.push_back("colour " + label);
                } else if (scripts[i] == services::locateElementScript(label)) {
                    calls.push_back("scroll " + label);
                }
            }
        }
        // Marks the list as read, so tests also call this just to discard what came before the
        // step they check.
        mSeen[&view] = scripts.size();
        return calls;
    }

    std::string highlightColour() { return context.scripture().services()->colors().highlightColorValue(); }

    // The order of members carries weight: the context is built from the fakes above it and the
    // screen from the context, and destruction runs the other way.
    test::TemporaryFolder dataFolder;
    platform::FakeMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeAudioPlayer audioPlayer{loop, 10'000};
    platform::FakeAudioPlayer backgroundAudioPlayer{loop, 10'000};
    platform::FakeDownloader downloader{loop};
    platform::Folders folders;
    platform::FakeReachability reachability;
    platform::FakeWebViewFactory pageViews{loop};
    platform::FakeAudioService audioService{loop};
    platform::FakeAnimator animator{loop};
    platform::FakeUrlOpener urlOpener;
    services::AppContext context;
    ScriptureViewController screen{context, {pageViews, animator}};

private:
    // How many scripts of each view have been reported, so that several views can be followed side
    // by side.
    std::map<const platform::FakeWebView*, std::size_t> mSeen;
};

inline ALCUserPreferenceSetting autoDownloadSetting(const std::string& value) {
    ALCUserPreferenceSetting setting;
    setting.setType(ALCUserPreferenceSettingType::LIST);
    setting.setKey("audio-auto-download");
    setting.setCategory("Audio");
    setting.setTitle("Download");
    setting.setDefaultValue(value);
    // Entries and values pair up by position: "Wi-Fi" is what the reader sees and "auto-wifi" what
    // is stored.
    setting.setEntries({"Prompt", "Auto", "Wi-Fi"});
    setting.setValues({"prompt", "auto", "auto-wifi"});
    return setting;
}

// A listening run whose reading screen is the main screen of the program's
// window, so that the progress popover can show.
struct ShownRun {
    // John 4 is the default because its audio must be downloaded, which is what most callers want
    // to set off.
    struct Place {
        std::string book = "JHN";
        int chapter = 4;
    };

    template <typename Edition>
    explicit ShownRun(const Edition& edition, platform::Downloader* realDownloader = nullptr,
                      const std::string& autoDownload = "", const Place& place = {})
        : run(edition, realDownloader) {
        // An empty choice leaves the edition's own settings alone. Otherwise the value is stored
        // before offerSettings reloads them, so stored value and default agree.
        if (!autoDownload.empty()) {
            run.prefs.setText("audio-auto-download", autoDownload);
            run.offerSettings({autoDownloadSetting(autoDownload)});
        }
        screens::downloads::registerDownloadScenes(registry, run.context);
        window.resize(1024, 768);
        // The window takes ownership on the next line; the raw pointer kept here is for access
        // only and must not be deleted.
        reading = new ScriptureViewController(run.context, {run.pageViews, run.animator});
        program.presentMain(std::unique_ptr<screens::Screen>(reading));
        model::BookCollection& collection = *run.context.scripture().currentBookCollection();
        // Written before the view loads, as in openAt, or the screen would open elsewhere.
        run.prefs.setInteger(model::Constants::bookNumberKey, collection.bookIndex(place.book));
        run.prefs.setInteger(model::Constants::chapterNumberKey, place.chapter);
        window.show();
        reading->loadViewIfNeeded();
        run.settle();
        reading->listening().audioButtonPressed();
    }

    // The button of the shown alert with that title.
    void tap(const std::string& title) {
        // Once the alert has come in; its handler runs as it goes.
        run.advance(std::chrono::milliseconds(300));
        // The assertions here leave only this helper when they fail, so the calling test goes on
        // and may report more failures.
        screens::alerts::AlertController* alert = reading->listening().downloads().shownAlert();
        ASSERT_NE(alert, nullptr);
        for (const auto& action : alert->actions()) {
            if (action->title() == QString::fromStdString(title)) {
                ASSERT_NE(action->button(), nullptr);
                QTest::mouseClick(action->button(), Qt::LeftButton);
                // Gives the alert time to go, because the button's handler runs as it leaves;
                // checks made right after the click would come too early.
                run.advance(std::chrono::milliseconds(300));
                return;
            }
        }
        ADD_FAILURE() << "no button " << title;
    }

    std::string text(const char* id) { return run.context.scripture().services()->texts().localizedString(id); }

    bool promptShown() { return alertShown(true); }
    // A message (an alert that is not a download prompt) shows.
    bool messageShown() { return alertShown(false); }

    // A prompt is told from a message by the content view it carries. With no alert, or a hidden
    // one, the answer is false for both kinds, so promptShown and messageShown are not opposites.
    bool alertShown(bool prompt) {
        screens::alerts::AlertController* alert = reading->listening().downloads().shownAlert();
        return alert != nullptr && alert->phase() != screens::alerts::AlertController::Phase::Hidden &&
               (dynamic_cast<screens::downloads::DownloadAlertViewController*>(alert->parts().displayTargetView()) !=
                nullptr) == prompt;
    }

    std::filesystem::path downloaded() { return run.dataFolder.path(); }

    platform::FakeWebView& pageView() {
        // Casting to a reference throws if the page's view is not the fake one, so a wrong setup
        // fails here.
        return dynamic_cast<platform::FakeWebView&>(*reading->currentPage()->webView());
    }
    std::vector<std::string> pageCalls() { return run.pageCallsOn(*reading); }

    // Declared before the window so that it is destroyed after it: the reading screen in the
    // window uses this run's context. The run's own screen is a different one, so tests on a
    // ShownRun go through reading.
    ListeningRun run;
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    QStackedWidget& window = program.window;
    screens::Navigator& navigator = program.navigator;
    ScriptureViewController* reading = nullptr;
};

} // namespace vellumry::reading::testing
