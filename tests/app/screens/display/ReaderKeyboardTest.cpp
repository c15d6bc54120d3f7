// The program as a keyboard reaches it: Ctrl+F opens the search, Ctrl+Q
// closes the window, Tab walks the glyph buttons of the bars, and every
// button is named in words, not by its object's identifier.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "ScreenTour.h"
#include "WindowRig.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/search/SearchSelectViewController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace vellumry::screens::testing {
namespace {

using shell::testing::WindowRig;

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

    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
    reading::ScriptureViewController* reading = nullptr;
};

TEST_F(ReaderKeyboardTest, ctrlFOpensTheSearch) {
    QTest::keyClick(rig.window.focusWidget() != nullptr ? rig.window.focusWidget() : &rig.window, Qt::Key_F,
                    Qt::ControlModifier);
    EXPECT_TRUE(test::runUntil([&] {
        return dynamic_cast<search::SearchSelectViewController*>(rig.window.navigator().topScreen()) != nullptr;
    }));
}

TEST_F(ReaderKeyboardTest, ctrlQClosesTheWindow) {
    ASSERT_TRUE(rig.window.isVisible());
    QTest::keyClick(rig.window.focusWidget() != nullptr ? rig.window.focusWidget() : &rig.window, Qt::Key_Q,
                    Qt::ControlModifier);
    EXPECT_FALSE(rig.window.isVisible());
}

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
