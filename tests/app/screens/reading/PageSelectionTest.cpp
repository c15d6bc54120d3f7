// The chapter page's text selection on scripted web views and virtual time:
// taps in and out, the limits on them, the scripts each operation sends in
// their order, and what reaches the chapter's annotation file (read again by
// a second run of the application over the same data).
#include "FakePlatform.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/screens/reading/ShareAppDialog.h"
#include "app/services/AppContext.h"
#include "app/services/AudioInfo.h"
#include "app/services/EditionServices.h"
#include "app/services/Player.h"
#include "app/services/Scripture.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCMetadata.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "support/TestData.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vellumry::reading {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A reading screen that records what the page asks of its bars.
class RecordingReadingScreen final : public ScriptureView {
public:
    RecordingReadingScreen(platform::SettingsStore& prefs, services::Player& player) : state(prefs, player) {}

    ReadingScreenState& readingState() override { return state; }
    double storyBookPageDuration(int32_t /*chapter*/) override { return 5.0; }
    void setCurrentTiming(const std::string& /*label*/, model::Book& /*book*/) override {}
    void turnAudioOff() override {}
    void goToReference(const ALSReference& /*reference*/, bool /*highlightVerse*/) override {}
    // The three bar setters write to one shared list, so a test checks the order of calls across
    // bars as well as the calls themselves.
    void setActionBarHidden(bool hidden) override { bars.push_back(hidden ? "action hidden" : "action shown"); }
    void setColorBarHidden(bool hidden) override { bars.push_back(hidden ? "colour hidden" : "colour shown"); }
    void setAudioBarHidden(bool hidden) override { bars.push_back(hidden ? "audio hidden" : "audio shown"); }
    void showSavedNoteEditor() override { ++savedNoteEditors; }
    // The call is counted even when no hook is set; a test that leaves the hook empty sees the
    // request but keeps the page as it was.
    void reloadCurrentPageHtml() override {
        ++reloads;
        if (reload) {
            reload();
        }
    }

    ReadingScreenState state;
    int reloads = 0;
    // What the reading screen does for a reload: the page's text afresh.
    std::function<void()> reload;
    std::vector<std::string> bars;
    int savedNoteEditors = 0;
};

// "highlight 16 pen 3", "bookmark 16", "note 16: text": one line for each
// annotation, in the chapter's order.
std::vector<std::string> describe(const ALSAnnotations& annotations) {
    // A missing section or colour is written as "?", so the exact list comparisons in the tests
    // fail on it instead of an exception ending the run. A note without text ends after its colon
    // and space.
    std::vector<std::string> lines;
    for (const std::shared_ptr<ALSAnnotation>& annotation : annotations.items()) {
        const std::string section = annotation->getSectionId().value_or("?");
        switch (annotation->getType()) {
        case ALSAnnotationType::HIGHLIGHT:
            lines.push_back("highlight " + section + " pen " + annotation->getColor().value_or("?"));
            break;
        case ALSAnnotationType::BOOKMARK:
            lines.push_back("bookmark " + section);
            break;
        case ALSAnnotationType::NOTE:
            lines.push_back("note " + section + ": " + annotation->getText().value_or(""));
            break;
        // A kind of annotation the tests do not expect still gets a line, so it breaks the
        // comparison rather than going unnoticed.
        default:
            lines.push_back("other " + section);
        }
    }
    return lines;
}

// One run of the application over the sample edition and a data folder of
// the reader's own.
struct AppRun {
    // The context is built from the platform that the fakes supply, so the fakes must exist first.
    // The check is an EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow.
    explicit AppRun(const fs::path& data)
        : fakes(VELLUMRY_SAMPLE_ASSETS, data), context(fakes.platform(), data / "Annotations") {
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
    }

    // This dereferences the current collection unchecked, so it relies on the library load in the
    // constructor having succeeded.
    model::BookCollection& collection() { return *context.scripture().currentBookCollection(); }
    // The id must be one the collection holds: its index is looked up and the resulting book is
    // dereferenced without a check.
    model::Book& book(const std::string& id) { return *collection().flattenedBook(collection().bookIndex(id)); }

    // The annotations the chapter holds once its book is read.
    std::vector<std::string> annotationsOf(const std::string& bookId, int chapter) {
        // The book is loaded before its chapter is asked for. A chapter that is not there gives
        // the single line "no chapter", which keeps it apart from a chapter without annotations,
        // whose list is empty.
        model::Book& found = book(bookId);
        collection().loading().ensureBookLoaded(found);
        ALSChapter* read = found.chapter(chapter);
        return read != nullptr ? describe(read->getAnnotations()) : std::vector<std::string>{"no chapter"};
    }

    // Members are built in the order declared and destroyed in reverse, so the fakes must stay
    // above the context that uses them.
    services::testing::FakePlatform fakes;
    services::AppContext context;
};

// The folder, with the reader's annotations folder made in it.
fs::path dataFolder(const test::TemporaryFolder& folder) {
    // Making the inner folder makes the data folder too. This runs while the fixture's members are
    // being initialised, before the AppRun that is given the path.
    const fs::path data = folder.path() / "data";
    fs::create_directories(data / "Annotations");
    return data;
}

// Each test drives the page from both ends: taps enter through the pane's scripting engine,
// operations through page->selection(). The results are read from the scripts the fake pane
// recorded, the bars the reading screen recorded, and the annotation files as a second AppRun
// reads them. Time moves only when a test runs or advances the fake loop.
class PageSelectionTest : public ::testing::Test {
protected:
    // John 3 (or another chapter) in place, its pane loaded and its bridge attached.
    ScripturePageViewController& open(const std::string& bookId = "JHN", int chapter = 3) {
        // A test may call this several times. Each call puts a new page in place of the old one,
        // so the selection starts empty, while the run, its settings and the recorded bars carry
        // over.
        page = std::make_unique<ScripturePageViewController>(
            run.context, ScripturePageViewController::Ports{webViews, animator, &urlOpener});
        page->setScriptureView(&readingScreen);
        // This is a plain pointer to the page the fixture owns, so it has to be set again for
        // every new page.
        readingScreen.state.currentPageView = page.get();
        page->resize(800, 1000);
        page->setPlace({.chapterNumber = chapter});
        page->setHtml(run.context.scripture().pageText(run.collection().id(), &run.book(bookId), chapter, true));
        // As the reading screen does once the page is in place.
        run.book(bookId).setCurrentChapter(chapter);
        // The loop is run after the view is asked to load, so that work the load has queued is
        // done before the check and before the first tap.
        page->loadViewIfNeeded();
        run.fakes.loop.runPending();
        EXPECT_TRUE(page->webViewLoaded());
        return *page;
    }

    // The pane is looked up on each call, so after another open() it is the new page's. The cast
    // to a reference throws if the pane is not a fake one. A page must be open.
    platform::FakeWebView& pane1() { return dynamic_cast<platform::FakeWebView&>(*page->webView()); }
    // The page reports a tap on the verse, as its click handler does.
    void tap(const std::string& id) {
        // The engine call alone changes the list; the script that marks the verse waits for the
        // loop, which is why the loop is run here.
        pane1().scriptingEngine()->addSelectedText(id);
        run.fakes.loop.runPending();
    }
    void tapOut(const std::string& id) {
        pane1().scriptingEngine()->removeSelectedText(id);
        run.fakes.loop.runPending();
    }
    // The ids come in the order the selection keeps them, which the tests compare with verse
    // order.
    std::vector<std::string> selected() const {
        std::vector<std::string> ids;
        for (const ALSSelectedTextItem& item : page->selection().selectedTextItems()) {
            ids.push_back(item.getId());
        }
        return ids;
    }
    // The scripts sent from now on.
    void markScripts() { mScriptMark = pane1().scripts().size(); }
    // Reading does not move the mark, so later calls return the same scripts and whatever has been
    // added since. The mark is a position in one pane's list, so it must be taken again after
    // open(), or the range could start beyond the end of the new pane's list.
    std::vector<std::string> newScripts() {
        const std::vector<std::string>& all = pane1().scripts();
        return {all.begin() + static_cast<std::ptrdiff_t>(mScriptMark), all.end()};
    }
    void setFeature(const std::string& name, const std::string& value) {
        run.context.scripture().loadedLibrary()->getConfig().getFeatures().setValue(name, value);
    }
    // This path is for John 3 only; tests that use it must keep to the default book and chapter.
    fs::path chapterFile() const { return data / "Annotations" / "a-C01-JHN-003.xml"; }
    // What a second run of the application reads from the files.
    std::vector<std::string> storedAnnotations(const std::string& bookId = "JHN", int chapter = 3) {
        // The first run is still alive and nothing is flushed here, so the second run sees only
        // what the operation has already written to disk.
        AppRun later(data);
        return later.annotationsOf(bookId, chapter);
    }

    // The order of these members matters: the data path comes from the folder, the run needs the
    // path, and the animator, web views and reading screen take the run's loop, settings and
    // player. The page comes after them all and is therefore destroyed before anything it uses.
    test::TemporaryFolder folder;
    fs::path data = dataFolder(folder);
    AppRun run{data};
    platform::FakeAnimator animator{run.fakes.loop};
    platform::FakeWebViewFactory webViews{run.fakes.loop};
    platform::FakeUrlOpener urlOpener;
    RecordingReadingScreen readingScreen{run.fakes.prefs, run.context.player()};
    std::unique_ptr<ScripturePageViewController> page;

private:
    std::size_t mScriptMark = 0;
};

// --- Taps ---

TEST_F(PageSelectionTest, tapsMarkTheVersesKeepThemInVerseOrderAndDriveTheBars) {
    open();
    markScripts();
    tap("16");
    tap("3");
    // The order is by verse number, not by tap or by text: 16 was tapped first, and as text "16"
    // would sort before "3".
    EXPECT_EQ(selected(), (std::vector<std::string>{"3", "16"}));
    // The scripts, unlike the list, keep the order of the taps.
    EXPECT_EQ(newScripts(), (std::vector<std::string>{"modifyClassOfElements('16', 'selected', true);",
                                                      "modifyClassOfElements('3', 'selected', true);"}));
    // Each tap asks for both bars again, audio hidden before action shown, even when the earlier
    // tap has already done so.
    EXPECT_EQ(readingScreen.bars,
              (std::vector<std::string>{"audio hidden", "action shown", "audio hidden", "action shown"}));
    EXPECT_TRUE(page->selection().hasSelection());
    EXPECT_TRUE(page->selection().pane1Selections());

    readingScreen.bars.clear();
    markScripts();
    // The list loses the verse at once; the mark goes on the next turn of
    // the loop.
    pane1().scriptingEngine()->removeSelectedText("16");
    // The engine is called directly here, not through tapOut(), which would run the loop and hide
    // the moment between the two changes.
    EXPECT_EQ(selected(), (std::vector<std::string>{"3"}));
    EXPECT_TRUE(newScripts().empty());
    run.fakes.loop.runPending();
    EXPECT_EQ(newScripts(), (std::vector<std::string>{"modifyClassOfElements('16', 'selected', false);"}));
    EXPECT_TRUE(readingScreen.bars.empty()) << "a verse is still selected";
}

// The page holds a click's report until the time for a second click has
// passed by its own clock; on a busy machine the second click of a double
// click may reach it only after that, and the first click's report comes
// all the same. After the reader's double click on a pane no report selects
// or deselects a verse, until their next press of a button or a key.
TEST_F(PageSelectionTest, aReportAfterADoubleClickChangesNothingUntilTheNextPress) {
    open();
    QWidget& pane = *page->panes().webViewWidget();
    // A release reports no button still held, while the other events report the left one.
    // sendEvent delivers at once, so the page has handled the event when the call returns.
    const auto mouse = [&pane](QEvent::Type type) {
        const QPointF point(40, 40);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, pane.mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&pane, &event);
    };
    const auto doubleClick = [&mouse] {
        // A release follows the double click, and it must not lift the block; only a press does.
        // If the release lifted it, the tap on 16 that comes next would be taken.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            mouse(type);
        }
    };
    const std::pair<const char*, std::function<void()>> nextPresses[] = {
        {"a click", [&mouse] { mouse(QEvent::MouseButtonPress); }},
        {"a key",
         [&pane] {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
             QApplication::sendEvent(&pane, &key);
         }},
    };
    tap("3");
    for (const auto& [what, press] : nextPresses) {
        SCOPED_TRACE(what);
        doubleClick();
        // One report would add a verse and the other would remove one, so an unchanged list shows
        // that both were ignored.
        tap("16");
        tapOut("3");
        EXPECT_EQ(selected(), std::vector<std::string>{"3"});
        press();
        tap("16");
        // The late reports were dropped, not held back: had the earlier tapOut("3") been kept for
        // later, 3 would now be missing.
        EXPECT_EQ(selected(), (std::vector<std::string>{"3", "16"}));
        // This brings the list back to verse 3 alone, which the next round of the loop starts
        // from.
        tapOut("16");
        EXPECT_EQ(selected(), std::vector<std::string>{"3"});
    }
}

TEST_F(PageSelectionTest, lastVerseTappedOutHidesTheActionBarAndBringsTheAudioBarBackOnlyWhenAudioIsOnOutOfFullScreen) {
    struct Case {
        bool audioOn;
        bool fullscreen;
        bool audioBarBack;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "audio " << c.audioOn << " full screen " << c.fullscreen);
        open();
        readingScreen.state.audioOn = c.audioOn;
        readingScreen.state.fullscreen = c.fullscreen;
        tap("16");
        // The tap itself hid the audio bar and showed the action bar; clearing those entries
        // leaves only what tapping out causes.
        readingScreen.bars.clear();
        tapOut("16");
        EXPECT_FALSE(page->selection().hasSelection());
        std::vector<std::string> expected{"action hidden"};
        // The audio bar returns when audio is on and the screen is not full: of the three cases
        // only the second, on and not full, expects it, and it comes after the action bar has
        // gone.
        if (c.audioBarBack) {
            expected.push_back("audio shown");
        }
        EXPECT_EQ(readingScreen.bars, expected);
    }
}

TEST_F(PageSelectionTest, atTheLimitATapIsIgnoredUntilAVerseIsTappedOut) {
    setFeature("annotation-max-select", "2");
    open();
    tap("1");
    tap("2");
    markScripts();
    // With a limit of 2 and verses 1 and 2 selected, the third tap changes neither the list nor
    // the page.
    tap("3");
    EXPECT_EQ(selected(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(newScripts().empty()) << "the verse is not marked";
    // Tapping out leaves one of the two places free, so the same verse 3 is now accepted.
    tapOut("1");
    tap("3");
    EXPECT_EQ(selected(), (std::vector<std::string>{"2", "3"}));
}

TEST_F(PageSelectionTest, withoutALimitNothingIsSelectable) {
    // An empty value, zero and a word that is no number all mean that nothing can be selected,
    // rather than that there is no limit.
    for (const char* limit : {"", "0", "many"}) {
        SCOPED_TRACE(limit);
        setFeature("annotation-max-select", limit);
        open();
        tap("16");
        EXPECT_FALSE(page->selection().hasSelection());
        EXPECT_TRUE(readingScreen.bars.empty());
    }
}

TEST_F(PageSelectionTest, whileTheChapterAudioPlaysTapsChangeNothing) {
    ALCAudioFileInfo file;
    file.setFilename("JHN-003.ogg");
    const services::AudioInfo info(file, run.context.scripture().services()->texts());
    ALCAudioSource source("a1");
    source.setType(ALCAudioSourceType::ASSETS);
    services::Player& player = run.context.player();
    open();
    // The verse is selected before playing starts, so that tapping it out can be tried as well as
    // tapping a new one in.
    tap("16");
    ASSERT_EQ(player.prepareAudioSource(info, source), services::AudioPreparation::Ready);
    run.fakes.loop.runPending();
    player.play();
    // Without this the test would prove nothing, since taps count as usual while the player is not
    // playing.
    ASSERT_TRUE(player.isPlaying());
    readingScreen.bars.clear();
    markScripts();
    tap("17");
    tapOut("16");
    EXPECT_EQ(selected(), (std::vector<std::string>{"16"}));
    EXPECT_TRUE(newScripts().empty());
    EXPECT_TRUE(readingScreen.bars.empty());
}

TEST_F(PageSelectionTest, anIdGoesIntoTheScriptAsALiteralThatCannotEndEarly) {
    open();
    markScripts();
    tap("1');alert('x");
    // Each apostrophe in the id gets a backslash: 1');alert('x is sent as '1\');alert(\'x', one
    // string from its first quote to its last.
    EXPECT_EQ(newScripts(), (std::vector<std::string>{"modifyClassOfElements('1\\');alert(\\'x', 'selected', true);"}));
}

// --- Highlights ---

TEST_F(PageSelectionTest, twoVersesInPenThreeAreDeselectedClearedAndHighlightedInOrderAndStored) {
    open();
    tap("17");
    tap("16");
    markScripts();
    page->selection().highlightSelection("3");
    // The work goes step by step over all verses, not verse by verse: every deselection, then
    // every removal, then every highlight, each in verse order although 17 was tapped first.
    // Removal has to come before highlighting, or it would take away the new pen too. The pen
    // arrives as text and is sent as a bare number.
    EXPECT_EQ(newScripts(), (std::vector<std::string>{"deselectElements('16');", "deselectElements('17');",
                                                      "removeHighlightingFromElements('16');",
                                                      "removeHighlightingFromElements('17');",
                                                      "highlightElements('16', 3);", "highlightElements('17', 3);"}));
    EXPECT_FALSE(page->selection().hasSelection());
    // The loop has not been run since the call, so the file is written before highlightSelection
    // returns.
    EXPECT_TRUE(fs::exists(chapterFile()));
    EXPECT_EQ(storedAnnotations(), (std::vector<std::string>{"highlight 16 pen 3", "highlight 17 pen 3"}));
}

TEST_F(PageSelectionTest, aNewPenReplacesTheOldOneAndClearingDeletesTheChapterFile) {
    open();
    tap("16");
    page->selection().highlightSelection("1");
    // Highlighting emptied the selection, so the verse must be tapped again before the next pen
    // can apply to it.
    tap("16");
    page->selection().highlightSelection("2");
    EXPECT_EQ(storedAnnotations(), (std::vector<std::string>{"highlight 16 pen 2"}));

    tap("16");
    markScripts();
    page->selection().clearHighlighting();
    EXPECT_EQ(newScripts(),
              (std::vector<std::string>{"deselectElements('16');", "removeHighlightingFromElements('16');"}));
    EXPECT_FALSE(page->selection().hasSelection());
    EXPECT_FALSE(fs::exists(chapterFile())) << "the chapter has no annotations left";
}

TEST_F(PageSelectionTest, aPenThatIsNoNumberOnlyDeselects) {
    open();
    tap("16");
    page->selection().highlightSelection("1");
    tap("16");
    markScripts();
    page->selection().highlightSelection("red");
    // The pen is checked before anything is removed: no removal script is sent, and the earlier
    // pen 1 stays in the file.
    EXPECT_EQ(newScripts(), (std::vector<std::string>{"deselectElements('16');"}));
    EXPECT_FALSE(page->selection().hasSelection());
    EXPECT_EQ(storedAnnotations(), (std::vector<std::string>{"highlight 16 pen 1"}));
}

// --- Bookmarks ---

TEST_F(PageSelectionTest, bookmarkMarkComesAfterATenthOfASecondAndASecondToggleRemovesIt) {
    open();
    tap("16");
    tap("18");
    tap("17");
    markScripts();
    page->selection().toggleBookmark();
    // Only the first verse gets the bookmark; all three are deselected.
    EXPECT_EQ(newScripts(), (std::vector<std::string>{"deselectElements('16');", "deselectElements('17');",
                                                      "deselectElements('18');"}));
    EXPECT_FALSE(page->selection().hasSelection());
    // The bookmark is in the file at once; only its mark on the page waits.
    EXPECT_EQ(storedAnnotations(), (std::vector<std::string>{"bookmark 16"}));
    // The two advances stand on either side of the delay: at 99 ms there are still only the three
    // deselections, and at 100 ms the fourth script arrives.
    run.fakes.loop.advance(99ms);
    EXPECT_EQ(newScripts().size(), 3U);
    run.fakes.loop.advance(1ms);
    // The second argument is the bookmark's number on the page, counted from 0.
    EXPECT_EQ(newScripts().back(), "addBookmark('16', 0)");

    tap("16");
    markScripts();
    page->selection().toggleBookmark();
    // No script takes a mark away. The file goes at once, and the mark goes with the reload that
    // follows 100 ms later.
    EXPECT_EQ(newScripts(), (std::vector<std::string>{"deselectElements('16');"}));
    EXPECT_FALSE(fs::exists(chapterFile()));
    run.fakes.loop.advance(99ms);
    EXPECT_EQ(readingScreen.reloads, 0);
    // The page is shown again from the chapter's text, without the mark.
    run.fakes.loop.advance(1ms);
    EXPECT_EQ(readingScreen.reloads, 1);
    EXPECT_EQ(newScripts().size(), 1U);
    EXPECT_EQ(storedAnnotations(), std::vector<std::string>{});
}

TEST_F(PageSelectionTest, twoBookmarksRemovedLeaveNoMarkAndTheNextIsNumberedAfresh) {
    open();
    // The reload is asked for from a timer, so this hook runs the loop again from inside
    // advance(). That puts the fresh text in the pane before advance() returns.
    readingScreen.reload = [this] {
        page->setHtml(run.context.scripture().pageText(run.collection().id(), &run.book("JHN"), 3, true));
        run.fakes.loop.runPending();
    };
    const auto marksShown = [this] {
        const std::string& html = pane1().html();
        int marks = 0;
        // The marks are counted by their links in the page's text; searching on from one past each
        // hit finds the next.
        for (std::size_t at = html.find("href=\"B-"); at != std::string::npos; at = html.find("href=\"B-", at + 1)) {
            ++marks;
        }
        return marks;
    };
    const auto toggle = [this](const std::string& id) {
        tap(id);
        // The mark is set after the tap, so the tap's own script is left out. The 100 ms below are
        // just enough for the mark, or for the reload when the bookmark is removed.
        markScripts();
        page->selection().toggleBookmark();
        run.fakes.loop.advance(100ms);
    };
    toggle("16");
    toggle("17");
    EXPECT_EQ(newScripts().back(), "addBookmark('17', 1)");

    // Verse 16's mark goes, and verse 17's is numbered 0 from then on.
    toggle("16");
    // Before this, verse 16 had number 0 and verse 17 had number 1.
    EXPECT_EQ(marksShown(), 1);
    EXPECT_NE(pane1().html().find("<span id=\"bookmark0\"><a href=\"B-0\">"), std::string::npos);
    toggle("17");
    EXPECT_EQ(marksShown(), 0) << "the second mark stays on the page";
    // Only the two removals reload the page; adding a bookmark does not.
    EXPECT_EQ(readingScreen.reloads, 2);
    EXPECT_EQ(storedAnnotations(), std::vector<std::string>{});

    // A new bookmark is one mark, numbered as the fresh page numbers it.
    toggle("17");
    // The number is 0 because no bookmark is left in the chapter; a count that ran on from the
    // earlier two would give 2.
    EXPECT_EQ(newScripts().back(), "addBookmark('17', 0)");
    EXPECT_EQ(storedAnnotations(), (std::vector<std::string>{"bookmark 17"}));
}

TEST_F(PageSelectionTest, bookmarkWithNothingSelectedDoesNothing) {
    open();
    markScripts();
    page->selection().toggleBookmark();
    // This is twice the delay of a mark, so one sent late would show here.
    run.fakes.loop.advance(200ms);
    EXPECT_TRUE(newScripts().empty());
    EXPECT_FALSE(fs::exists(chapterFile()));
}

TEST_F(PageSelectionTest, bookmarkMarkDueAfterThePageReloadedOrWentIsNotSent) {
    open();
    tap("16");
    page->selection().toggleBookmark();
    // The page shows its text anew before the mark is due: it has the mark already.
    page->setHtml(run.context.scripture().pageText(run.collection().id(), &run.book("JHN"), 3, true));
    run.fakes.loop.runPending();
    // The mark is taken after the reload but before the delay is over, so only a script sent by
    // the waiting timer could appear.
    markScripts();
    run.fakes.loop.advance(100ms);
    EXPECT_TRUE(newScripts().empty());

    tap("17");
    page->selection().toggleBookmark();
    // From here on pane1() and newScripts() cannot be used, since both go through the page. The
    // file is what remains to check.
    page.reset();
    run.fakes.loop.advance(100ms); // would crash on a page gone
    // Both bookmarks are there although neither mark was sent: storing does not depend on the
    // delayed script.
    EXPECT_EQ(storedAnnotations(), (std::vector<std::string>{"bookmark 16", "bookmark 17"}));
}

// --- Notes, copy and share ---

TEST_F(PageSelectionTest, aNoteGoesOnTheFirstVerseAsTypedAndIsStored) {
    open();
    tap("17");
    tap("16");
    // The text holds quotes of both kinds, angle brackets, an ampersand, a backslash and a line
    // break, several of which have a meaning in XML. It must come back from the chapter's XML file
    // unchanged.
    const std::string text = "He said \"<b>born again</b>\" & 'anew' in C:\\new\nsecond line";
    page->selection().addNote(text);
    EXPECT_FALSE(page->selection().hasSelection());
    EXPECT_EQ(storedAnnotations(), (std::vector<std::string>{"note 16: " + text}));
}

TEST_F(PageSelectionTest, copyPutsTheTextWithItsReferenceAndTheCollectionsMessageOnTheClipboard) {
    open();
    tap("16");
    // The text is read first, because copying empties the selection it is made from.
    const std::string plain = page->selection().selectedTextWithReference();
    EXPECT_NE(plain.find("16"), std::string::npos) << plain;
    EXPECT_NE(plain.find('\n'), std::string::npos) << "text, line break, reference: " << plain;
    run.collection().alsBookCollection()->getMetadata().addOrModifyItem(ALCMetadata::COPY_SHARE_MESSAGE,
                                                                        "Shared from Vellumry");
    markScripts();
    page->selection().copySelection();
    EXPECT_EQ(newScripts(), (std::vector<std::string>{"deselectElements('16');"}));
    EXPECT_FALSE(page->selection().hasSelection());
    // The collection's message follows on a line of its own, after the text and its reference.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), plain + "\nShared from Vellumry");
}

TEST_F(PageSelectionTest, shareOffersTheTextToCopyOrMailUnderTheEditionsSubject) {
    open();
    // The subject is set after the page has opened, so the test also shows that it is read when
    // the reader shares, not when the page is made.
    run.context.scripture().services()->features().setFeatureValue("annotation-share-subject", "A verse for you");
    tap("16");
    const std::string text = page->selection().selectedTextWithReference();
    page->selection().shareSelection();
    EXPECT_FALSE(page->selection().hasSelection());
    // shareSelection returns while the dialog is still there, so the test can find it by its
    // object name among the page's children and press its button.
    auto* dialog = page->findChild<ShareAppDialog*>(QStringLiteral("shareSelectionDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text().toStdString(), text);
    EXPECT_EQ(dialog->subject().toStdString(), "A verse for you");
    dialog->mailButton()->click();
    ASSERT_EQ(urlOpener.opened.size(), 1U);
    // The expected address comes from the dialog's own helper, so this checks that the subject and
    // text are passed on, not how the address is encoded.
    EXPECT_EQ(
        urlOpener.opened.front(),
        ShareAppDialog::mailAddress(QStringLiteral("A verse for you"), QString::fromStdString(text)).toStdString());
}

// --- Leaving the page, and the note popup's edit ---

TEST_F(PageSelectionTest, leavingThePageRemovesTheMarksEmptiesTheListAndHidesTheColourBar) {
    open();
    tap("16");
    tap("17");
    readingScreen.bars.clear();
    markScripts();
    page->pageDidDisappear(true);
    // Each verse gets its own deselection, in verse order.
    EXPECT_EQ(newScripts(), (std::vector<std::string>{"deselectElements('16');", "deselectElements('17');"}));
    EXPECT_FALSE(page->selection().hasSelection());
    // Unlike tapping out the last verse, leaving the page does not ask for the action bar to be
    // hidden.
    EXPECT_EQ(readingScreen.bars, (std::vector<std::string>{"colour hidden"}));
    EXPECT_FALSE(page->illustration().viewAppeared());
}

TEST_F(PageSelectionTest, editingANoteFromItsPopupOpensTheEditorATenthOfASecondLater) {
    open();
    EXPECT_TRUE(page->canPerformUnwind("editNoteSelected:"));
    page->links().editNoteSelected();
    // At 99 ms the editor must still be closed, and one more millisecond opens it once.
    run.fakes.loop.advance(99ms);
    EXPECT_EQ(readingScreen.savedNoteEditors, 0);
    run.fakes.loop.advance(1ms);
    EXPECT_EQ(readingScreen.savedNoteEditors, 1);
}

} // namespace
} // namespace vellumry::reading
