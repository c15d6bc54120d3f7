#include "FakePlatform.h"
#include "ProgramWindow.h"
#include "SampleEditionCopy.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/ReadingScenes.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Contents.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/library/ALSReference.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::reading {
namespace {

using Constants = model::Constants;
using namespace std::chrono_literals;

// The reading screen over the sample edition in a window with a navigator
// that knows the popups; web addresses go to a recording opener.
class PageLinksTest : public ::testing::Test {
protected:
    PageLinksTest() {
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        registerReadingScenes(registry, context, webViews);
        window.resize(1024, 768);
        reading = new ScriptureViewController(context, {webViews, animator, &urlOpener});
        program.presentMain(std::unique_ptr<screens::Screen>(reading));
        window.show();
        settle();
    }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            fakes.loop.runPending();
        }
    }

    void openAt(const std::string& book, int chapter) {
        reading->place().goToReference(ALSReference(book, chapter, "1"), false);
        settle();
    }

    ScripturePageViewController& page() { return *reading->currentPage(); }
    platform::FakeWebView& pane1() { return dynamic_cast<platform::FakeWebView&>(*page().webView()); }
    ALCFeatures& editionFeatures() { return context.scripture().loadedLibrary()->getConfig().getFeatures(); }
    std::string shownBook() {
        return reading->place().shownBook() != nullptr ? reading->place().shownBook()->bookId() : "";
    }
    bool performed(std::string_view segue) { return navigator.performed(segue); }
    AnnotationViewController* popup() { return dynamic_cast<AnnotationViewController*>(navigator.topScreen()); }

    test::TemporaryFolder folder;
    std::filesystem::path assets = services::testing::copySampleEdition(folder);
    services::testing::FakePlatform fakes{assets};
    services::AppContext context{fakes.platform()};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    platform::FakeUrlOpener urlOpener;
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    QStackedWidget& window = program.window;
    screens::Navigator& navigator = program.navigator;
    ScriptureViewController* reading = nullptr;
};

// What the page asks of the reading screen, recorded; the screen's state is
// the real one.
class RecordingView final : public ScriptureView {
public:
    explicit RecordingView(ScriptureViewController& screen) : mScreen(screen) {}
    ReadingScreenState& readingState() override { return mScreen.state(); }
    double storyBookPageDuration(int32_t) override { return 0; }
    void setCurrentTiming(const std::string&, model::Book&) override {}
    void turnAudioOff() override { calls.push_back("turnAudioOff"); }
    void goToReference(const ALSReference& reference, bool) override {
        calls.push_back("goToReference " + reference.getBookId().value_or("") + " " +
                        std::to_string(reference.getChapterNumber()));
    }
    void handlePageTap() override { calls.push_back("pageTap"); }
    void playFromVerse(const std::string& verseId) override { calls.push_back("playFromVerse " + verseId); }
    void playAudioClip(ALCAudioFileInfo&) override { calls.push_back("playAudioClip"); }

    std::vector<std::string> calls;

private:
    ScriptureViewController& mScreen;
};

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) {
        all += (all.empty() ? "" : "; ") + text;
    }
    return all;
}

// --- The contents screen ---

TEST_F(PageLinksTest, aContentsLinkTakesTheReaderToItsReference) {
    struct Case {
        const char* address;
        const char* book;
        int chapter;
    };
    const Case cases[] = {
        {"I-0", "GEN", 1},
        {"I-2", "JHN", 3},
        {"vellumry://edition/I-3", "ROM", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        if (!reading->state().displayingContents) {
            reading->place().showContents();
            settle();
        }
        ASSERT_TRUE(reading->state().displayingContents);
        pane1().tapLink(c.address);
        settle();
        EXPECT_FALSE(reading->state().displayingContents);
        EXPECT_EQ(shownBook(), c.book);
        EXPECT_EQ(reading->place().chapterNumber(), c.chapter);
        EXPECT_EQ(page().chapterNumber(), c.chapter);
        EXPECT_FALSE(reading->barsDriver().contentsTitleButton()->isVisible());
    }
}

TEST_F(PageLinksTest, onTheContentsOnlyItsItemsAndWebAddressesAreHandled) {
    ASSERT_TRUE(reading->state().displayingContents);
    const std::optional<std::string> contentsPage = page().html();
    // An address that names no item is left to the web view, which loads
    // nothing; the contents stay.
    for (const char* address : {"I-9", "F-0", "Q-1"}) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(page().links().handleLink(pane1(), address));
        EXPECT_TRUE(reading->state().displayingContents);
        EXPECT_EQ(page().html(), contentsPage);
    }
    EXPECT_FALSE(page().links().handleLink(pane1(), "https://example.org/help"));
    EXPECT_EQ(urlOpener.opened, std::vector<std::string>{"https://example.org/help"});
    EXPECT_TRUE(reading->state().displayingContents);
}

// --- Links on a chapter ---

TEST_F(PageLinksTest, eachKindOfLinkOnAChapterDoesItsOwnThing) {
    openAt("JHN", 1);
    ALSChapter* chapter = context.scripture().currentBookCollection()->currentChapter();
    ASSERT_NE(chapter, nullptr);
    const int32_t reference = chapter->getLinks().getScriptureRefs().addReference(ALSReference("ROM", 8, "38"));
    RecordingView view(*reading);
    page().setScriptureView(&view);

    struct Case {
        std::string address;
        bool leftToTheView;
        const char* popupKind; // "" when no popup waits
        const char* calls;
        const char* opened;
    };
    const Case cases[] = {
        {"F-0", false, "footnote", "", ""},
        {"X-0", false, "crossRef", "", ""},
        {"R-" + std::to_string(reference), false, "reference", "", ""},
        {"V-3", true, "", "playFromVerse 3", ""},
        {"A-nosuchclip.mp3", true, "", "", ""},
        {"https://example.org/a?b=1", false, "", "", "https://example.org/a?b=1"},
        // Outside addresses as the page draws them go to the opener, those
        // it cannot read too (a host that turns its text around), for it to
        // say why it will not open them.
        {"HTTPS://example.org", false, "", "", "HTTPS://example.org"},
        {"https://ev\u202Eil.example/", false, "", "", "https://ev\u202Eil.example/"},
        {"mailto:a@example.org", false, "", "", "mailto:a@example.org"},
        {"tel:+15551234", false, "", "", "tel:+15551234"},
        {"httpdocs/a.html", true, "", "", ""},
        {"javascript:alert(1)", true, "", "", ""},
        {"N-0", true, "", "", ""}, // no note on the chapter
        {"F-99", true, "", "", ""},
        {"Q-1", true, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        view.calls.clear();
        urlOpener.opened.clear();
        // A popup link waits for its tap point; each case starts afresh.
        QTest::mouseClick(page().panes().webViewWidget(), Qt::LeftButton, {}, QPoint(10, 10));
        navigator.clearRecords();
        while (navigator.presentationCount() > screens::testing::ProgramWindow::kMainScreenAlone) {
            navigator.dismiss(*navigator.topScreen());
        }
        fakes.loop.advance(platform::kReaderGestureLifespan);
        ASSERT_FALSE(page().links().webLinkOutstanding());

        EXPECT_EQ(page().links().handleLink(pane1(), c.address), c.leftToTheView);
        EXPECT_EQ(page().links().webLinkOutstanding(), *c.popupKind != '\0');
        if (*c.popupKind != '\0') {
            EXPECT_EQ(page().links().popupType(), c.popupKind);
            EXPECT_FALSE(page().links().annotationHtml().empty());
        }
        EXPECT_EQ(joined(view.calls), c.calls);
        EXPECT_EQ(joined(urlOpener.opened), c.opened);
        EXPECT_FALSE(navigator.performed(Constants::annotationSegue)) << "no popup before its tap point";
        EXPECT_EQ(shownBook(), "JHN");
    }
}

TEST_F(PageLinksTest, aReferenceGoesToTheViewerWhenTheEditionSaysSo) {
    openAt("JHN", 1);
    ALSChapter* chapter = context.scripture().currentBookCollection()->currentChapter();
    ASSERT_NE(chapter, nullptr);
    const int32_t reference = chapter->getLinks().getScriptureRefs().addReference(ALSReference("ROM", 8, "38"));
    editionFeatures().setValue("scripture-refs-display", "viewer");

    pane1().tapLink("R-" + std::to_string(reference));
    settle();
    EXPECT_EQ(shownBook(), "ROM");
    EXPECT_EQ(reading->place().chapterNumber(), 8);
    EXPECT_EQ(navigator.presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
}

// --- Popups and the tap point ---

TEST_F(PageLinksTest, aFootnoteOpensItsPopupOnceItsTapPointHasCome) {
    openAt("JHN", 1);
    pane1().tapLink("F-0");
    settle();
    EXPECT_TRUE(page().links().webLinkOutstanding());
    EXPECT_EQ(navigator.presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone)
        << "the link waits for its tap point";

    // The tap point may come much later: the link still waits.
    fakes.loop.advance(5s);
    QTest::mouseClick(page().panes().webViewWidget(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_TRUE(navigator.performed(Constants::annotationSegue));
    AnnotationViewController* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->annotationType(), "footnote");
    EXPECT_EQ(shown->html(), page().links().annotationHtml());
    EXPECT_NE(shown->links(), nullptr);
    EXPECT_EQ(shown->pageViewController(), &page());
    EXPECT_FALSE(page().links().webLinkOutstanding());
    EXPECT_FALSE(page().links().pointOutstanding());
}

// The engine hands a tapped link over after the click that recorded the
// tap point, the later the busier the machine: the point waits for it as
// long as the view takes a link for the reader's.
TEST_F(PageLinksTest, aTapPointWaitsForItsLinkAsLongAsTheTapCanLeadToOne) {
    openAt("JHN", 1);
    QTest::mouseClick(page().panes().webViewWidget(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_TRUE(page().links().pointOutstanding());
    // As a loaded machine was seen to hand a footnote over.
    fakes.loop.advance(600ms);
    pane1().tapLink("X-0");
    settle();
    EXPECT_TRUE(navigator.performed(Constants::annotationSegue));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->annotationType(), "crossRef");
    navigator.dismiss(*navigator.topScreen());
    navigator.clearRecords();

    // The first tap's deadline passes meanwhile and leaves this tap's point.
    QTest::mouseClick(page().panes().webViewWidget(), Qt::LeftButton, {}, QPoint(40, 30));
    fakes.loop.advance(platform::kReaderGestureLifespan - 1ms);
    EXPECT_TRUE(page().links().pointOutstanding());
    fakes.loop.advance(1ms);
    EXPECT_FALSE(page().links().pointOutstanding());
    pane1().tapLink("F-0");
    settle();
    EXPECT_FALSE(navigator.performed(Constants::annotationSegue)) << "the point had expired";
    EXPECT_TRUE(page().links().webLinkOutstanding());
}

TEST_F(PageLinksTest, thePopupPointsAtTheTapFromAboveOrBelow) {
    openAt("JHN", 1);
    const int half = page().height() / 2;
    struct Case {
        int y;
        screens::PopoverArrow arrow;
    };
    const Case cases[] = {
        {half + 1, screens::PopoverArrow::Down}, {half, screens::PopoverArrow::Up}, {5, screens::PopoverArrow::Up}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        auto made = std::make_unique<screens::NavigationController>(
            std::make_unique<AnnotationViewController>(context, webViews));
        page().links().recordTapPoint(QPoint(20, c.y), pane1());
        screens::Segue segue{
            std::string(Constants::annotationSegue), screens::SegueKind::Popover, &page(), made.get(), {}};
        page().prepare(segue);
        EXPECT_EQ(segue.anchor.arrow, c.arrow);
        EXPECT_EQ(segue.anchor.rect, QRect(20, c.y, 3, 3));
        EXPECT_EQ(segue.anchor.view, page().panes().webViewWidget());
    }
}

TEST_F(PageLinksTest, aDoubleClickIsThePageTap) {
    openAt("JHN", 1);
    ASSERT_FALSE(reading->state().fullscreen);
    QTest::mouseDClick(page().panes().webViewWidget(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_TRUE(reading->state().fullscreen);
    QTest::mouseDClick(page().panes().webViewWidget(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_FALSE(reading->state().fullscreen);
}

} // namespace
} // namespace vellumry::reading
