// The note editor in the program's window when its note cannot be stored:
// the edition's annotations folder read-only, a new note and a changed one,
// left by Ctrl+Q, by the window's close and by Back and saved at the
// question. Each time the window and the editor stay, with the text and the
// reason shown, until the note can be stored. And a close asked while the
// question is already open goes on once it is answered.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WindowRig.h"
#include "app/screens/alerts/AlertAction.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/annotations/EditNoteViewController.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/PageLinks.h"
#include "app/screens/reading/PageSelection.h"
#include "app/screens/reading/ReadingSelection.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/shell/DataSaveAlerts.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestData.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vellumry::screens::testing {
namespace {

using annotations::EditNoteViewController;
using shell::testing::WindowRig;

// A note on John 1:3, where the window opens.
const std::string kJohnOneNotes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<annotations bc=\"C01\" book=\"JHN\" chapter=\"1\">\n"
                                  "  <annotation type=\"note\" section=\"3\" date=\"2024-01-03 09:00:00\">"
                                  "<text>Through him</text></annotation>\n"
                                  "</annotations>\n";

// How the reader leaves the editor with the note typed.
enum class Way { CtrlQ, WindowClose, Back };

class NoteInWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        rig.context.setContentsMenuEnabled(false);
        rig.show();
        ASSERT_TRUE(rig.finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
        ASSERT_TRUE(test::runUntil(
            [&] { return reading->currentPage() != nullptr && reading->currentPage()->webViewLoaded(); }));
    }

    std::filesystem::path johnOne() const { return data.path() / "Annotations" / "a-C01-JHN-001.xml"; }

    // The editor once it shows.
    EditNoteViewController* shownEditor() {
        EditNoteViewController* editor = nullptr;
        EXPECT_TRUE(test::runUntil([&] {
            editor = dynamic_cast<EditNoteViewController*>(rig.window.navigator().topScreen());
            return editor != nullptr && editor->isVisible();
        }));
        return editor;
    }
    // A new note on verse 3, as the action bar opens it.
    EditNoteViewController* newNoteEditor() {
        reading::PageSelection& selection = reading->currentPage()->selection();
        selection.selectedTextAdded("3", true);
        EXPECT_TRUE(test::runUntil([&selection] { return selection.hasSelection(); }));
        reading->selection().showNewNoteEditor();
        return shownEditor();
    }
    // The note on verse 3, as its link on the page and its popup's edit open it.
    EditNoteViewController* savedNoteEditor() {
        reading::ScripturePageViewController& page = *reading->currentPage();
        page.links().handleLink(*page.webView(), "N-0");
        EXPECT_TRUE(test::runUntil([&page] { return page.links().savedNoteAnnotation() != nullptr; }));
        reading->pageRequests().showSavedNoteEditor();
        return shownEditor();
    }

    void leave(EditNoteViewController& editor, Way way) {
        switch (way) {
        case Way::CtrlQ:
            QTest::keyClick(editor.noteView(), Qt::Key_Q, Qt::ControlModifier);
            break;
        case Way::WindowClose:
            // As the window's own close button asks.
            rig.window.windowHandle()->close();
            break;
        case Way::Back:
            QTest::mouseClick(&editor.navigationController()->navigationBar().backButton(), Qt::LeftButton);
            break;
        }
    }
    // Answers the question (Yes, No, Cancel) once it is in view.
    static void answer(EditNoteViewController& editor, std::size_t button) {
        alerts::AlertController* question = editor.leaveQuestion();
        ASSERT_NE(question, nullptr);
        ASSERT_TRUE(
            test::runUntil([question] { return question->phase() == alerts::AlertController::Phase::Presented; }));
        QTest::mouseClick(question->actions().at(button)->button(), Qt::LeftButton);
    }

    test::TemporaryFolder data;
    WindowRig rig{VELLUMRY_SAMPLE_ASSETS, {}, data.path()};
    reading::ScriptureViewController* reading = nullptr;
};

class WithASavedNote : public NoteInWindowTest {
protected:
    WithASavedNote() { data.write("Annotations/a-C01-JHN-001.xml", kJohnOneNotes); }
};

struct Refused {
    const char* name;
    bool newNote;
    Way way;
};

class NoteSaveRefusedTest : public WithASavedNote, public ::testing::WithParamInterface<Refused> {};

TEST_P(NoteSaveRefusedTest, theEditorAndTheWindowStayWithTheTextAndTheReason) {
    const Refused& refused = GetParam();
    EditNoteViewController* editor = refused.newNote ? newNoteEditor() : savedNoteEditor();
    ASSERT_NE(editor, nullptr);
    const QString typed = refused.newNote ? QStringLiteral("Not to be lost") : QStringLiteral("Changed with care");
    editor->noteView()->selectAll();
    QTest::keyClicks(editor->noteView(), typed);
    {
        const test::ReadOnlyFolder readOnly(data.path() / "Annotations");
        ASSERT_TRUE(readOnly.refusesWrites());
        leave(*editor, refused.way);
        answer(*editor, 0);
        ASSERT_TRUE(test::runUntil([editor] { return editor->saveFailedLabel()->isVisible(); }))
            << "the editor does not say why";
        // Whatever the close or quit had left to do has had its turn.
        QTest::qWait(0);
        EXPECT_TRUE(rig.window.isVisible()) << "the window closed on a note not stored";
        EXPECT_EQ(rig.window.navigator().topScreen(), editor);
        EXPECT_EQ(editor->noteView()->toPlainText(), typed);
        // The reason in a sentence, not a bare path.
        const QString reason = editor->saveFailedLabel()->text();
        EXPECT_TRUE(reason.startsWith(QStringLiteral("This note could not be saved (Permission denied, writing ")))
            << reason.toStdString();
        EXPECT_EQ(test::readFile(johnOne()), kJohnOneNotes) << "the file changed";
        // The editor tells it; the alert of saves that wait for the next
        // change would say that of a note that waits nowhere.
        EXPECT_EQ(rig.window.dataSaveAlerts().shownAlert(), nullptr);
        // A second try tells again, in the editor alone.
        editor->saveFailedLabel()->clear();
        editor->saveButton()->click();
        EXPECT_TRUE(test::runUntil([editor] { return !editor->saveFailedLabel()->text().isEmpty(); }));
        EXPECT_EQ(rig.window.navigator().topScreen(), editor);
        EXPECT_EQ(rig.window.dataSaveAlerts().shownAlert(), nullptr);
    }
    // Once the folder takes writes again, the same text is stored.
    editor->saveButton()->click();
    EXPECT_TRUE(test::runUntil([&] { return rig.window.navigator().topScreen() == reading; }));
    EXPECT_NE(test::readFile(johnOne()).find(typed.toStdString()), std::string::npos);
    if (refused.newNote) {
        EXPECT_NE(test::readFile(johnOne()).find("Through him"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NoteSaveRefusedTest,
    ::testing::Values(Refused{"New_CtrlQ", true, Way::CtrlQ}, Refused{"New_WindowClose", true, Way::WindowClose},
                      Refused{"New_Back", true, Way::Back}, Refused{"Saved_CtrlQ", false, Way::CtrlQ},
                      Refused{"Saved_WindowClose", false, Way::WindowClose}, Refused{"Saved_Back", false, Way::Back}),
    [](const ::testing::TestParamInfo<Refused>& refused) { return refused.param.name; });

// The window closed while the question that Back asked is open: the close
// waits for the answer and goes on after Yes (the note stored) and after No.
class CloseDuringTheQuestionTest : public NoteInWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CloseDuringTheQuestionTest, theWindowClosesOnceTheQuestionIsAnswered) {
    const bool yes = GetParam();
    EditNoteViewController* editor = newNoteEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->noteView(), QStringLiteral("Asked once"));
    leave(*editor, Way::Back);
    alerts::AlertController* question = editor->leaveQuestion();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(test::runUntil([question] { return question->phase() == alerts::AlertController::Phase::Presented; }));
    rig.window.windowHandle()->close();
    EXPECT_TRUE(rig.window.isVisible()) << "nothing goes before the reader answers";
    EXPECT_EQ(editor->leaveQuestion(), question) << "one question";
    answer(*editor, yes ? 0 : 1);
    EXPECT_TRUE(test::runUntil([this] { return !rig.window.isVisible(); })) << "the window stays open";
    EXPECT_EQ(std::filesystem::exists(johnOne()) && test::readFile(johnOne()).find("Asked once") != std::string::npos,
              yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseDuringTheQuestionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& yes) { return yes.param ? "Yes" : "No"; });

// A note of nothing that shows is no note: none is stored, and the page
// shows no note's mark.
TEST_F(NoteInWindowTest, aNoteOfZeroWidthSpacesIsNotMade) {
    EditNoteViewController* editor = newNoteEditor();
    ASSERT_NE(editor, nullptr);
    editor->noteView()->setPlainText(QStringLiteral("\u200B\u200B\u2060\uFEFF\u200D"));
    editor->saveButton()->click();
    EXPECT_TRUE(test::runUntil([&] { return rig.window.navigator().topScreen() == reading; }));
    EXPECT_FALSE(std::filesystem::exists(johnOne()));
}

} // namespace
} // namespace vellumry::screens::testing
