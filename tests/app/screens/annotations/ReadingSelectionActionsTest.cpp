// The reading screen's action-bar and colour-bar buttons on a selection of
// the page in place: each hands its request to the page, which stores it in
// the chapter's file. Beside the note editor's tests, as the note button
// opens the editor of the annotation family.
#include "ListScreensFixture.h"
#include "app/platform/fakes/FakeWebView.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/annotations/EditNoteViewController.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ShareAppDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vellumry::annotations {
namespace {

namespace fs = std::filesystem;

class ReadingSelectionActionsTest : public testing::ListScreensFixture {
protected:
    reading::ScripturePageViewController& page() { return *reading->currentPage(); }
    platform::FakeWebView& pane1() { return dynamic_cast<platform::FakeWebView&>(*page().webView()); }
    void tap(const std::string& verse) {
        pane1().scriptingEngine()->addSelectedText(verse);
        settle();
    }
    bool sent(const std::string& script) {
        const std::vector<std::string>& scripts = pane1().scripts();
        return std::ranges::find(scripts, script) != scripts.end();
    }
    fs::path johnThreeFile() const { return data / "Annotations" / "a-C01-JHN-003.xml"; }
    bool actionBarShown() const { return !reading->bars().taskActionBar()->isHidden(); }
    bool colorBarShown() const { return !reading->bars().colorBar()->isHidden(); }
};

TEST_F(ReadingSelectionActionsTest, eachButtonHandsTheSelectionToThePage) {
    struct Case {
        const char* name;
        std::function<void(reading::ScriptureViewController&)> press;
        const char* script; // sent to the page, after 0.1 s at most
        bool stored;        // the chapter's file holds an annotation
    };
    const Case cases[] = {
        {"pen 2", [](auto& screen) { screen.selection().colorButtonPressed("2"); }, "highlightElements('16', 2);",
         true},
        {"clear", [](auto& screen) { screen.selection().clearHighlightingPressed(); },
         "removeHighlightingFromElements('16');", false},
        {"bookmark", [](auto& screen) { screen.selection().actionBookmarkPressed(); }, "addBookmark('16', 0)", true},
        {"copy", [](auto& screen) { screen.selection().actionCopyPressed(); }, "deselectElements('16');", false},
        {"share", [](auto& screen) { screen.selection().actionSharePressed(); }, "deselectElements('16');", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data / "Annotations");
        fs::create_directories(data / "Annotations");
        QApplication::clipboard()->clear();
        openAt("JHN", 3);
        tap("16");
        c.press(*reading);
        fakes.loop.advance(std::chrono::milliseconds(100));
        settle();
        EXPECT_TRUE(sent(c.script));
        EXPECT_FALSE(page().selection().hasSelection());
        EXPECT_EQ(fs::exists(johnThreeFile()), c.stored);
        EXPECT_EQ(!QApplication::clipboard()->text().isEmpty(), std::string(c.name) == "copy");
        EXPECT_EQ(page().findChild<reading::ShareAppDialog*>() != nullptr, std::string(c.name) == "share");
    }
}

TEST_F(ReadingSelectionActionsTest, theHighlightButtonOnlySwapsTheBarsAndKeepsTheSelection) {
    openAt("JHN", 3);
    tap("16");
    const std::size_t scripts = pane1().scripts().size();
    reading->selection().actionHighlightPressed();
    settle();
    EXPECT_TRUE(page().selection().hasSelection());
    EXPECT_EQ(pane1().scripts().size(), scripts);
}

TEST_F(ReadingSelectionActionsTest, theNoteButtonShowsTheBarEvenInFullScreenAndOpensTheEditor) {
    openAt("JHN", 3);
    tap("16");
    reading->screenModes().toggleFullScreen();
    ASSERT_TRUE(reading->navigationController()->isNavigationBarHidden());
    reading->selection().actionNotePressed();
    settle();
    EXPECT_FALSE(reading->navigationController()->isNavigationBarHidden());
    auto* editor = dynamic_cast<EditNoteViewController*>(navigator.topScreen());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isNewNote());
}

// The selection and the bar that acts on it come and go together, whatever
// screen the reader went to and came back from.
TEST_F(ReadingSelectionActionsTest, theSelectionAndTheBarThatActsOnItChangeTogether) {
    openAt("JHN", 3);
    tap("16");
    ASSERT_TRUE(actionBarShown());

    // The note editor left by Back: the verse is still selected, its bar back.
    reading->selection().actionNotePressed();
    settle();
    auto* editor = dynamic_cast<EditNoteViewController*>(navigator.topScreen());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(navigator.pop(*editor));
    settle();
    EXPECT_TRUE(page().selection().hasSelection());
    EXPECT_TRUE(actionBarShown()) << "the verse selected has its bar";

    // The note saved: neither is left.
    reading->selection().actionNotePressed();
    settle();
    editor = dynamic_cast<EditNoteViewController*>(navigator.topScreen());
    ASSERT_NE(editor, nullptr);
    editor->noteView()->setPlainText(QStringLiteral("kept"));
    editor->saveButton()->click();
    settle();
    EXPECT_FALSE(page().selection().hasSelection());
    EXPECT_FALSE(actionBarShown()) << "no bar without a selection";

    // The bookmark list and back: the chapter is shown afresh, unselected,
    // without the bar.
    tap("17");
    ASSERT_TRUE(actionBarShown());
    std::unique_ptr<screens::Screen> list = navigator.instantiate(model::Constants::annotationListViewId);
    ASSERT_NE(dynamic_cast<AnnotationListViewController*>(list.get()), nullptr);
    dynamic_cast<AnnotationListViewController&>(*list).setAnnotationType("bookmark");
    ASSERT_TRUE(navigator.push(std::move(list), *reading));
    settle();
    ASSERT_TRUE(navigator.pop(*navigator.topScreen()));
    settle();
    EXPECT_FALSE(page().selection().hasSelection());
    EXPECT_FALSE(actionBarShown()) << "no bar without a selection";

    // The pens up, the last verse tapped out: the pens go too.
    tap("18");
    reading->selection().actionHighlightPressed();
    settle();
    ASSERT_TRUE(colorBarShown());
    pane1().scriptingEngine()->removeSelectedText("18");
    settle();
    EXPECT_FALSE(page().selection().hasSelection());
    EXPECT_FALSE(colorBarShown()) << "no pens without a selection";
    EXPECT_FALSE(actionBarShown());
}

} // namespace
} // namespace vellumry::annotations
