// The program as a keyboard reaches it: Page Down and Page Up turn the
// chapters from the start and after every screen closes, without a click
// first; Ctrl+F opens the search, Ctrl+Q closes the window (after asking
// about a note being typed, and as the reader answers), Tab walks the glyph buttons of the bars, and
// every button is named in words, not by its object's identifier.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "ScreenTour.h"
#include "ShownWindowActivation.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/screens/alerts/AlertAction.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/annotations/EditNoteViewController.h"
#include "app/screens/common/FocusHandOver.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/PopoverOverlay.h"
#include "app/screens/layouts/LayoutConfigViewController.h"
#include "app/screens/reading/PageSelection.h"
#include "app/screens/reading/ReadingSelection.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/search/SearchSelectViewController.h"
#include "support/TestData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

// The window shown as the program shows it, no one handing it the keyboard
// (the display has no window manager), and no click anywhere: the keys
// reach the page and turn its chapters. So they do once each kind of
// screen over the page has closed, also those after which the page is
// built afresh.
// The window the X server sends the keys to, as it says.
xcb_window_t keyboardFocus() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return XCB_NONE;
    }
    xcb_connection_t* connection = x11->connection();
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply != nullptr ? reply->focus : XCB_NONE;
    std::free(reply);
    return focus;
}

// The window shown with its first page, on its own: no stand-in for a
// window manager either.
class WindowAloneOnTheDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        rig.window.show();
        ASSERT_TRUE(rig.finish());
    }

    xcb_window_t ours() const { return static_cast<xcb_window_t>(rig.window.winId()); }
    bool keysComeToTheWindow() const {
        return test::runUntil([this] { return keyboardFocus() == ours(); });
    }

    const test::ShownWindowActivation::Paused noWindowManager;
    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
};

// The first web view makes Qt build the shown window anew; the keyboard of
// the display, which no window manager hands over, stays with the window
// and does not go back to the desktop.
TEST_F(WindowAloneOnTheDisplayTest, theDisplaysKeyboardStaysWithTheWindowOnceItsFirstPageShows) {
    EXPECT_TRUE(keysComeToTheWindow()) << "the keys go to window " << keyboardFocus() << ", not to "
                                       << rig.window.winId();
}

// A window of another program on the display, which holds its keyboard.
class OtherProgramsWindow {
public:
    OtherProgramsWindow() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        mConnection = x11 != nullptr ? x11->connection() : nullptr;
        if (mConnection == nullptr) {
            return;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
        mWindow = xcb_generate_id(mConnection);
        xcb_create_window(mConnection, XCB_COPY_FROM_PARENT, mWindow, screen->root, 0, 0, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(mConnection, mWindow);
        takeTheKeyboard();
    }
    ~OtherProgramsWindow() {
        if (mConnection != nullptr) {
            xcb_destroy_window(mConnection, mWindow);
            xcb_flush(mConnection);
        }
    }
    OtherProgramsWindow(const OtherProgramsWindow&) = delete;
    OtherProgramsWindow& operator=(const OtherProgramsWindow&) = delete;

    void takeTheKeyboard() {
        xcb_set_input_focus(mConnection, XCB_INPUT_FOCUS_PARENT, mWindow, XCB_CURRENT_TIME);
        xcb_flush(mConnection);
    }
    // Something happens to the window afterwards (a property of it changes),
    // so that the program's idea of the server's time is past the moment the
    // other program took the keyboard: the server would let it take it back.
    void touch(xcb_window_t window) {
        const char name[] = "VELLUMRY_TEST_TOUCHED";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(mConnection, xcb_intern_atom(mConnection, 0, sizeof name - 1, name), nullptr);
        if (atom == nullptr) {
            return;
        }
        const std::uint32_t value = 1;
        xcb_change_property(mConnection, XCB_PROP_MODE_REPLACE, window, atom->atom, XCB_ATOM_CARDINAL, 32, 1, &value);
        std::free(atom);
        xcb_flush(mConnection);
    }
    xcb_window_t id() const { return mWindow; }

private:
    xcb_connection_t* mConnection = nullptr;
    xcb_window_t mWindow = XCB_NONE;
};

// The reader went on in another program: when Qt makes the window anew (as
// the first web view makes it), the keyboard stays with that program.
TEST_F(WindowAloneOnTheDisplayTest, theKeyboardOfAnotherProgramStaysWithItWhenTheWindowIsMadeAnew) {
    ASSERT_TRUE(keysComeToTheWindow());

    OtherProgramsWindow other;
    // The program sees that none of its windows is active any more.
    ASSERT_TRUE(test::runUntil([] { return QApplication::activeWindow() == nullptr; }));
    other.touch(ours());
    keyboardFocus(); // the server has sent what the change makes it send
    settleDrawing();
    QEvent madeAnew(QEvent::WinIdChange);
    QCoreApplication::sendEvent(&rig.window, &madeAnew);
    settleDrawing();
    EXPECT_EQ(keyboardFocus(), other.id())
        << "the keys go to window " << keyboardFocus() << ", the program's is " << ours();
}

TEST(ReaderKeysTest, pageDownAndPageUpTurnTheChapterFromTheStartAndAfterEveryScreenCloses) {
    if (!onRealDisplay()) {
        GTEST_SKIP() << "needs an X display (ctest runs it on one)";
    }
    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
    rig.context.setContentsMenuEnabled(false);
    rig.settings.setInteger(Constants::bookNumberKey, 2);
    rig.settings.setInteger(Constants::chapterNumberKey, 3);
    rig.window.show();
    ASSERT_TRUE(rig.finish());
    auto* reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
    ASSERT_NE(reading, nullptr);
    Navigator& navigator = rig.window.navigator();
    // Where the window's keys go: the focus widget of the window.
    const auto press = [&rig](Qt::Key key) {
        QWidget* keys = rig.window.focusWidget();
        ASSERT_NE(keys, nullptr) << "the keys reach no widget";
        QTest::keyClick(keys, key);
    };
    // The keys that scroll (the arrows, Space) go to the page's text too.
    const auto focusInThePage = [&] {
        reading::ScripturePageViewController* page = reading->currentPage();
        return page != nullptr && focusInside(*page->panes().webViewWidget()) != nullptr;
    };
    const auto keysTurnTheChapter = [&](const std::string& after) {
        SCOPED_TRACE(after);
        ASSERT_TRUE(test::runUntil([&] {
            return navigator.topScreen() == reading && reading->currentPage() != nullptr &&
                   reading->currentPage()->webViewLoaded();
        }));
        EXPECT_TRUE(focusInThePage()) << "the focus is in the page";
        const int chapter = reading->place().chapterNumber();
        press(Qt::Key_PageDown);
        EXPECT_TRUE(test::runUntil([&] { return reading->place().chapterNumber() == chapter + 1; }))
            << "Page Down left chapter " << reading->place().chapterNumber();
        EXPECT_TRUE(focusInThePage()) << "the focus is in the page turned to";
        press(Qt::Key_PageUp);
        EXPECT_TRUE(test::runUntil([&] { return reading->place().chapterNumber() == chapter; }))
            << "Page Up left chapter " << reading->place().chapterNumber();
        EXPECT_TRUE(focusInThePage()) << "the focus is in the page turned back to";
    };
    const auto escapeFromThePopover = [&] {
        PopoverOverlay* overlay = navigator.popoverHolding(*navigator.topScreen());
        ASSERT_NE(overlay, nullptr);
        QTest::keyClick(overlay, Qt::Key_Escape);
    };
    const auto back = [&] {
        QTest::mouseClick(&reading->navigationController()->navigationBar().backButton(), Qt::LeftButton);
    };

    keysTurnTheChapter("the start");
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::textSize2Segue));
    escapeFromThePopover();
    keysTurnTheChapter("a popover closed");
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::historySegue));
    back();
    keysTurnTheChapter("a pushed screen left by Back");
    ASSERT_TRUE(navigator.performSegue(Constants::settingsSegue, *reading));
    back();
    keysTurnTheChapter("the settings left by Back, the page built afresh");
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::layoutSegue));
    auto* layout = dynamic_cast<layouts::LayoutConfigViewController*>(navigator.topScreen());
    ASSERT_NE(layout, nullptr);
    QTest::mouseClick(layout->okButton(), Qt::LeftButton);
    keysTurnTheChapter("the layout screen's OK, the page built afresh");
}

class ReaderKeyboardTest : public ::testing::Test {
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
    }

    // Ctrl and the key, where the window's keys go.
    void pressCtrl(Qt::Key key) {
        QTest::keyClick(rig.window.focusWidget() != nullptr ? rig.window.focusWidget() : &rig.window, key,
                        Qt::ControlModifier);
    }

    // Presses Tab from `start` until the focus comes back or leaves the
    // buttons: the buttons reached, in order.
    static std::vector<QWidget*> tabWalk(QWidget& start, int presses) {
        // The keyboard's focus belongs to the active window.
        EXPECT_TRUE(test::runUntil([&start] {
            QApplication::setActiveWindow(start.window());
            start.setFocus(Qt::TabFocusReason);
            return start.hasFocus();
        }));
        std::vector<QWidget*> reached{QApplication::focusWidget()};
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.push_back(QApplication::focusWidget());
        }
        return reached;
    }

    // The reader's notes are kept, so that a note saved can be read back.
    test::TemporaryFolder data;
    WindowRig rig{VELLUMRY_SAMPLE_ASSETS, {}, data.path()};
    reading::ScriptureViewController* reading = nullptr;
};

TEST_F(ReaderKeyboardTest, ctrlFOpensTheSearch) {
    pressCtrl(Qt::Key_F);
    EXPECT_TRUE(test::runUntil([&] {
        return dynamic_cast<search::SearchSelectViewController*>(rig.window.navigator().topScreen()) != nullptr;
    }));
}

TEST_F(ReaderKeyboardTest, ctrlQClosesTheWindow) {
    ASSERT_TRUE(rig.window.isVisible());
    pressCtrl(Qt::Key_Q);
    EXPECT_FALSE(rig.window.isVisible());
}

// How the reader leaves the window with a note typed, and what they answer
// to the question it asks (in the order of its buttons: Yes, No, Cancel).
struct Leaving {
    const char* name;
    bool byCtrlQ;
    std::size_t answer;
    bool saved;
    bool closes;
};

// A note being typed is not lost to Ctrl+Q or to closing the window: the
// window stays and asks, as Back does; the reader's answer is carried out,
// and then the window closes, unless they chose to stay.
class NoteQuestionOnLeavingTest : public ReaderKeyboardTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(NoteQuestionOnLeavingTest, theWindowClosesAfterTheAnswerUnlessTheReaderStays) {
    const Leaving& leaving = GetParam();
    ASSERT_TRUE(
        test::runUntil([&] { return reading->currentPage() != nullptr && reading->currentPage()->webViewLoaded(); }));
    reading::PageSelection& selection = reading->currentPage()->selection();
    selection.selectedTextAdded("3", true);
    ASSERT_TRUE(test::runUntil([&selection] { return selection.hasSelection(); }));
    reading->selection().showNewNoteEditor();
    annotations::EditNoteViewController* editor = nullptr;
    ASSERT_TRUE(test::runUntil([&] {
        editor = dynamic_cast<annotations::EditNoteViewController*>(rig.window.navigator().topScreen());
        return editor != nullptr && editor->isVisible();
    }));
    QTest::keyClicks(editor->noteView(), QStringLiteral("Not to be lost"));

    if (leaving.byCtrlQ) {
        QTest::keyClick(editor->noteView(), Qt::Key_Q, Qt::ControlModifier);
    } else {
        // As the window's own close button asks.
        rig.window.windowHandle()->close();
    }
    EXPECT_TRUE(rig.window.isVisible()) << "nothing goes before the reader answers";
    alerts::AlertController* question = editor->leaveQuestion();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(test::runUntil([question] { return question->phase() == alerts::AlertController::Phase::Presented; }));
    EXPECT_EQ(editor->noteView()->toPlainText(), QStringLiteral("Not to be lost"));

    QTest::mouseClick(question->actions().at(leaving.answer)->button(), Qt::LeftButton);
    if (leaving.closes) {
        EXPECT_TRUE(test::runUntil([this] { return !rig.window.isVisible(); })) << "the window stays open";
    } else {
        ASSERT_TRUE(test::runUntilHidden(question));
        EXPECT_TRUE(rig.window.isVisible());
        EXPECT_EQ(rig.window.navigator().topScreen(), editor);
        EXPECT_EQ(editor->noteView()->toPlainText(), QStringLiteral("Not to be lost"));
    }
    const std::filesystem::path john1 = data.path() / "Annotations" / "a-C01-JHN-001.xml";
    EXPECT_EQ(std::filesystem::exists(john1) && test::readFile(john1).find("Not to be lost") != std::string::npos,
              leaving.saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, NoteQuestionOnLeavingTest,
                         ::testing::Values(Leaving{"CtrlQ_Yes", true, 0, true, true},
                                           Leaving{"CtrlQ_No", true, 1, false, true},
                                           Leaving{"CtrlQ_Cancel", true, 2, false, false},
                                           Leaving{"Close_Yes", false, 0, true, true},
                                           Leaving{"Close_No", false, 1, false, true},
                                           Leaving{"Close_Cancel", false, 2, false, false}),
                         [](const ::testing::TestParamInfo<Leaving>& leaving) { return leaving.param.name; });

TEST_F(ReaderKeyboardTest, tabReachesTheAudioButtons) {
    const reading::ReadingBars& bars = reading->bars();
    reading->barsDriver().hideAudioBar(false);
    ASSERT_TRUE(test::runUntil([&] { return bars.btnPrev()->isVisible(); }));
    std::vector<QWidget*> shown;
    for (QToolButton* button : {bars.btnPrev(), bars.btnRewind(), bars.btnPlay(), bars.btnPause(), bars.btnForward(),
                                bars.btnNext(), bars.btnMore()}) {
        if (button->isVisible()) {
            shown.push_back(button);
        }
    }
    ASSERT_GE(shown.size(), 2U);
    const std::vector<QWidget*> reached = tabWalk(*shown.front(), static_cast<int>(shown.size()) - 1);
    EXPECT_EQ(reached, shown);
}

TEST_F(ReaderKeyboardTest, tabReachesTheNavigationBarsButtons) {
    std::vector<QWidget*> shown;
    // The buttons along the window's top edge: the navigation bar's.
    for (QToolButton* button : rig.window.findChildren<QToolButton*>()) {
        if (button->isVisible() && button->mapTo(&rig.window, QPoint(0, 0)).y() < 60 &&
            !button->objectName().startsWith(QStringLiteral("qt_"))) {
            shown.push_back(button);
        }
    }
    ASSERT_GE(shown.size(), 3U) << "the menu, book and chapter buttons at least";
    for (QWidget* button : shown) {
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << button->objectName().toStdString();
    }
    // From the menu button, Tab reaches each of them before coming round.
    const std::vector<QWidget*> reached = tabWalk(*reading->barsDriver().menuButton(), 40);
    std::string walk;
    for (QWidget* widget : reached) {
        walk += (widget != nullptr ? widget->objectName().toStdString() + "/" + widget->metaObject()->className()
                                   : "none") +
                " ";
    }
    for (QWidget* button : shown) {
        EXPECT_NE(std::find(reached.begin(), reached.end(), button), reached.end())
            << walk << button->objectName().toStdString();
    }
}

// Each button the window shows now is named in words, not by its object's
// identifier nor by its glyph, and is reached with Tab; a glyph button says
// in its tooltip what it does.
void expectButtonsNamedInWords(const QWidget& window, const std::string& where) {
    // A name like "btnPlay" or "actionNoteButton": an identifier, no words.
    static const QRegularExpression identifier(QStringLiteral("^[a-z]+[A-Z][A-Za-z0-9]*$"));
    static const QRegularExpression words(QStringLiteral("\\p{L}{2,}"));
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Qt's own (a toolbar's overflow arrow) are the style's.
        if (!button->isVisible() || button->objectName().startsWith(QStringLiteral("qt_"))) {
            continue;
        }
        const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
        SCOPED_TRACE(where + ": " + button->objectName().toStdString() + "/" + button->metaObject()->className() +
                     " \"" + button->text().toStdString() + "\"");
        EXPECT_FALSE(identifier.match(name).hasMatch()) << name.toStdString();
        if (!button->objectName().isEmpty()) {
            EXPECT_NE(name, button->objectName());
        }
        EXPECT_TRUE(words.match(name).hasMatch()) << "no words: \"" << name.toStdString() << "\"";
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << "a button the keyboard cannot reach";
        // A glyph or an icon alone (a row or a switch with a label of its own
        // shows its words beside).
        if ((!button->text().isEmpty() && !words.match(button->text()).hasMatch()) || !button->icon().isNull()) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << "a glyph button without a tooltip";
        }
    }
}

TEST_F(ReaderKeyboardTest, everyButtonOfEveryScreenIsNamedInWords) {
    ScreenTour(rig.window.navigator(), *reading, [this](const std::string& where) {
        settleDrawing();
        expectButtonsNamedInWords(rig.window, where);
    }).visitEveryScreen();
}

} // namespace
} // namespace vellumry::screens::testing
