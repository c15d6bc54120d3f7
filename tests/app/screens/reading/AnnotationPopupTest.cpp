// The popup of a link tapped on a chapter page: what the page hands it,
// where it points, its Close button and size, and where the links inside
// it go.
#include "ProgramWindow.h"
#include "ReadingFixture.h"
#include "app/model/Constants.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/AnnotationViewController2.h"
#include "app/screens/reading/ReadingScenes.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/library/ALSReference.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace vellumry::reading::testing {
namespace {

using Constants = model::Constants;

// A screen behind the popup that takes the note editor's return, as the
// chapter page does.
class NoteReturnScreen final : public screens::Screen {
public:
    bool canPerformUnwind(std::string_view action) const override {
        return takesNoteReturn && action == "editNoteSelected:";
    }
    void performUnwind(std::string_view /*action*/, const screens::Segue& /*segue*/) override { ++noteReturns; }

    bool takesNoteReturn = false;
    int noteReturns = 0;
};

class AnnotationPopupTest : public ReadingFixture {
protected:
    AnnotationPopupTest() {
        registerReadingScenes(registry, context, webViews);
        page = makePage("JHN", 1);
        book("JHN").setCurrentChapter(1);
        page->loadViewIfNeeded();
        fakes.loop.runPending();
        window.show();
    }

    ALSLinks& chapterLinks() { return collection->currentChapter()->getLinks(); }
    ALCFeatures& features() { return context.scripture().loadedLibrary()->getConfig().getFeatures(); }

    // The popup as the page opens it: in a navigation controller, as a
    // popover over the screen behind, with the chapter's links.
    AnnotationViewController& openPopup(const std::string& type, const std::string& html = "<p>note</p>") {
        auto popup = std::make_unique<AnnotationViewController>(context, webViews);
        popup->setPageViewController(page.get());
        popup->setLinks(std::shared_ptr<ALSLinks>(&chapterLinks(), [](ALSLinks*) {}));
        popup->setHtml(html);
        popup->setBcId(collection->id());
        popup->setAnnotationType(type);
        popup->setOpenExternal([this](const std::string& address) { opened.push_back(address); });
        AnnotationViewController& made = *popup;
        // The screen behind stands where the main screen does.
        if (program.main == nullptr) {
            program.presentMain(std::move(behindToShow));
        }
        navigator.presentPopover(std::make_unique<screens::NavigationController>(std::move(popup)), *behind, {});
        fakes.loop.runPending();
        return made;
    }

    screens::NavigationController& stack(AnnotationViewController& popup) { return *popup.navigationController(); }

    std::unique_ptr<ScripturePageViewController> page;
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    QStackedWidget& window = program.window;
    screens::Navigator& navigator = program.navigator;
    std::unique_ptr<NoteReturnScreen> behindToShow = std::make_unique<NoteReturnScreen>();
    NoteReturnScreen* behind = behindToShow.get();
    std::vector<std::string> opened;
};

TEST_F(AnnotationPopupTest, aTappedFootnoteOpensThePopupWithWhatThePageDispatched) {
    program.presentMain(std::move(page));
    auto* shownPage = dynamic_cast<ScripturePageViewController*>(program.main->visibleScreen());
    ASSERT_NE(shownPage, nullptr);
    auto& pane = dynamic_cast<platform::FakeWebView&>(*shownPage->webView());

    pane.tapLink("F-0");
    QTest::mouseClick(shownPage->panes().webViewWidget(), Qt::LeftButton, {}, QPoint(40, 700));
    fakes.loop.runPending();
    ASSERT_TRUE(navigator.performed(Constants::annotationSegue));
    auto* popup = dynamic_cast<AnnotationViewController*>(navigator.topScreen());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->annotationType(), "footnote");
    EXPECT_EQ(popup->bcId(), collection->id());
    EXPECT_EQ(popup->pageViewController(), shownPage);
    EXPECT_NE(popup->links(), nullptr);
    EXPECT_EQ(popup->html(), shownPage->links().annotationHtml());
    EXPECT_NE(popup->html().find("<"), std::string::npos);
    // It shows that page, against the edition's folder.
    ASSERT_NE(popup->annotationWebView(), nullptr);
    auto& shown = dynamic_cast<platform::FakeWebView&>(popup->annotationWebView()->view());
    EXPECT_EQ(shown.html(), popup->html());
    EXPECT_EQ(shown.baseFolder(), context.scripture().assetsFolder());
    EXPECT_EQ(shown.loadCount(), 1);
}

TEST_F(AnnotationPopupTest, aPopupWhoseLoadFailsStillShowsWhatItsViewHolds) {
    AnnotationViewController& popup = openPopup("footnote");
    platform::FakeWebView& view = lastView();
    ASSERT_EQ(view.contentShownAfter().size(), 1U);
    view.setLoadsFail(true);
    popup.setHtml("<p>another note</p>");
    fakes.loop.runPending();
    EXPECT_EQ(view.loadCount(), 2);
    EXPECT_EQ(view.contentShownAfter().size(), 2U) << "the view hides each page until it is shown";
}

TEST_F(AnnotationPopupTest, aPadShowsAPopoverFittedToItsContentAndAPhoneAPopupWithACloseButton) {
    struct Case {
        screens::DeviceIdiom idiom;
        const char* contentHeight;
        bool closeButton;
        int preferredHeight; // -1: never fitted
    };
    const Case cases[] = {
        {screens::DeviceIdiom::Pad, "240", false, 240},
        {screens::DeviceIdiom::Pad, "5000", false, Constants::popupMaxHeight},
        {screens::DeviceIdiom::Phone, "240", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentHeight);
        navigator.traits().setOverride(screens::DeviceTraits{c.idiom});
        const std::size_t views = webViews.views().size();
        // The popup's view answers the height script as the page would.
        AnnotationViewController& popup = openPopup("footnote");
        ASSERT_EQ(webViews.views().size(), views + 1);
        lastView().setScriptHandler([reply = std::string(c.contentHeight)](const std::string&) {
            return platform::WebView::ScriptResult{true, reply, ""};
        });
        popup.setHtml("<p>note</p>");
        fakes.loop.runPending();

        EXPECT_EQ(popup.popoverPresentation(), !c.closeButton);
        auto* close = qobject_cast<QPushButton*>(popup.rightBarButton());
        EXPECT_EQ(close != nullptr, c.closeButton);
        if (close != nullptr) {
            EXPECT_EQ(close->text().toStdString(), context.scripture().services()->texts().buttonCloseText());
            EXPECT_FALSE(close->text().isEmpty());
            QTest::mouseClick(close, Qt::LeftButton);
            EXPECT_EQ(navigator.presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone)
                << "Close dismisses the popup";
        } else {
            EXPECT_EQ(popup.preferredContentSize().height(), c.preferredHeight);
            navigator.dismiss(popup);
        }
        fakes.loop.runPending();
    }
}

TEST_F(AnnotationPopupTest, linksInsideThePopupGoWhereTheirKindSays) {
    RecordingScriptureView& view = readingScreen;
    const int32_t reference = chapterLinks().getScriptureRefs().addReference(ALSReference("ROM", 8, "38"));
    const std::string referenceIndex = std::to_string(reference);
    struct Case {
        std::string address;
        const char* refsFromPopup; // the feature's value; "" for none
        bool answer;
        const char* outcome; // "opened", "jump", "nested <kind>", "stays"
    };
    const Case cases[] = {
        {"https://example.org/a", "", false, "opened"},
        {"http://example.org/b", "viewer", false, "opened"},
        {"R-" + referenceIndex, "viewer", false, "jump"},
        {"R-" + referenceIndex, "", false, "nested reference"},
        {"R-" + referenceIndex, "popup", false, "nested reference"},
        {"L-" + referenceIndex, "", false, "jump"},
        {"F-0", "viewer", false, "nested footnote"},
        {"X-0", "", false, "nested crossRef"},
        {"A-12", "", false, "nested edit"}, // an edit link outside a note's popup
        {"A-nosuchclip.mp3", "", false, "stays"},
        {"Q-1", "", true, "stays"},
        {"F-99", "", true, "stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address + " / " + c.refsFromPopup);
        features().setValue("scripture-refs-display-from-popup", c.refsFromPopup);
        view.references.clear();
        view.audioStops = 0;
        opened.clear();
        AnnotationViewController& popup = openPopup("footnote");

        EXPECT_EQ(popup.shouldStartLoad(c.address), c.answer);
        const std::string outcome = c.outcome;
        EXPECT_EQ(opened.empty(), outcome != "opened");
        EXPECT_EQ(view.references.size(), outcome == "jump" ? 1U : 0U);
        EXPECT_EQ(view.audioStops, outcome == "jump" ? 1 : 0);
        if (outcome == "jump") {
            EXPECT_FALSE(view.highlights.back());
            EXPECT_EQ(navigator.presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone)
                << "a jump closes the popup";
            continue;
        }
        ASSERT_EQ(navigator.presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone + 1);
        if (outcome.starts_with("nested ")) {
            ASSERT_EQ(stack(popup).screens().size(), 2U);
            auto* nested = dynamic_cast<AnnotationViewController2*>(stack(popup).visibleScreen());
            ASSERT_NE(nested, nullptr);
            EXPECT_EQ(nested->annotationType(), outcome.substr(7));
            EXPECT_FALSE(nested->html().empty());
            EXPECT_NE(nested->links(), nullptr);
            EXPECT_EQ(nested->pageViewController(), page.get());
            EXPECT_EQ(nested->popoverPresentation(), popup.popoverPresentation());
        } else {
            EXPECT_EQ(stack(popup).screens().size(), 1U) << "the popup stays as it was";
        }
        navigator.dismiss(popup);
        fakes.loop.runPending();
    }
}

TEST_F(AnnotationPopupTest, theEditLinkOfANoteGoesBackToThePageForTheNoteEditor) {
    for (const bool pageTakesIt : {true, false}) {
        SCOPED_TRACE(pageTakesIt);
        behind->takesNoteReturn = pageTakesIt;
        behind->noteReturns = 0;
        navigator.clearRecords();
        AnnotationViewController& popup = openPopup(std::string(Constants::linkNoteAnnotation));

        EXPECT_FALSE(popup.shouldStartLoad("A-12"));
        if (pageTakesIt) {
            EXPECT_EQ(behind->noteReturns, 1);
            EXPECT_EQ(navigator.presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
        } else {
            // Without a screen behind that takes the return, the failure is
            // recorded and the popup stays as it is.
            EXPECT_EQ(stack(popup).screens().size(), 1U);
            ASSERT_FALSE(navigator.records().empty());
            EXPECT_EQ(navigator.records().back().kind, screens::NavigationRecord::Kind::Failed);
            EXPECT_EQ(navigator.records().back().identifier, Constants::editNoteFromAnnotationViewSegue);
            navigator.dismiss(popup);
        }
        fakes.loop.runPending();
    }
}

TEST_F(AnnotationPopupTest, withoutANavigationControllerANestedPopupIsLeftToTheView) {
    auto popup = std::make_unique<AnnotationViewController>(context, webViews);
    popup->setLinks(std::shared_ptr<ALSLinks>(&chapterLinks(), [](ALSLinks*) {}));
    popup->setBcId(collection->id());
    AnnotationViewController& shown = *popup;
    navigator.presentModal(std::move(popup), *behind);
    EXPECT_TRUE(shown.shouldStartLoad("F-0"));
    EXPECT_EQ(navigator.topScreen(), &shown);
}

TEST_F(AnnotationPopupTest, inTheDarkThemeThePopoverHasAFrame) {
    for (const char* theme : {"Normal", "Dark"}) {
        SCOPED_TRACE(theme);
        context.scripture().loadedLibrary()->getConfig().setCurrentColorTheme(theme);
        AnnotationViewController& popup = openPopup("footnote");
        ASSERT_NE(popup.annotationView(), nullptr);
        EXPECT_EQ(popup.annotationView()->styleSheet().contains(QStringLiteral("border")),
                  std::string(theme) == "Dark");
        navigator.dismiss(popup);
        fakes.loop.runPending();
    }
}

} // namespace
} // namespace vellumry::reading::testing
