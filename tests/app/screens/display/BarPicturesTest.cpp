// What the bars show on a desktop without an icon theme, in every colour
// theme, measured from the screen's pixels: the buttons of the notes' and
// the highlights' lists show their pictures (the ink of a shape, not a
// filled square); the chapter arrows' chevrons stand at least 12 pixels tall
// on buttons of their usual size; and both panes' names in the two-pane
// layout read at 4.5:1 on their ground.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/annotations/HistoryViewController.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/reading/SlideMenuDriver.h"
#include "app/services/LayoutSettings.h"
#include "app/services/ReaderPreferences.h"

#include <QCursor>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

// The pixels of the image unlike its commonest colour (its ground): how
// many, and the box around them.
struct Ink {
    int pixels = 0;
    QRect box;
};

Ink inkOf(const QImage& image) {
    const QColor ground = commonestColour(image);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QImage pixel = image.copy(x, y, 1, 1);
            if (pixelsUnlike(pixel, ground) > 0) {
                ++ink.pixels;
                ink.box = ink.box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return ink;
}

class BarPicturesTest : public ::testing::TestWithParam<const char*> {
protected:
    // A desktop that lends no icon: no theme, and nowhere to look for one.
    static void SetUpTestSuite() {
        QIcon::setThemeName(QStringLiteral("none-on-this-desktop"));
        QIcon::setFallbackThemeName(QStringLiteral("none-on-this-desktop"));
        QIcon::setThemeSearchPaths({});
        QIcon::setFallbackSearchPaths({});
    }

    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        ASSERT_TRUE(QIcon::fromTheme(QStringLiteral("document-send")).isNull()) << "the desktop lends an icon";
        rig.settings.setText(services::ReaderPreferences::THEME_KEY, GetParam());
        rig.settings.setInteger(Constants::bookNumberKey, 2);
        rig.settings.setInteger(Constants::chapterNumberKey, 3);
        rig.context.setContentsMenuEnabled(false);
    }

    void start() {
        rig.show();
        ASSERT_TRUE(rig.finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
    }

    // The button as the screen shows it, the pointer and the focus elsewhere,
    // inside its edge (where a frame would be).
    QImage drawn(QToolButton& button) {
        QCursor::setPos(rig.window.mapToGlobal(QPoint(rig.window.width() / 2, 4)));
        button.clearFocus();
        settleDrawing();
        constexpr int kEdge = 3;
        return screenPixels(button, button.rect().adjusted(kEdge, kEdge, -kEdge, -kEdge));
    }

    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
    reading::ScriptureViewController* reading = nullptr;
};

TEST_P(BarPicturesTest, theListsButtonsShowTheirPictures) {
    start();
    for (const std::string_view list : {Constants::noteListSegue, Constants::highlightListSegue}) {
        SCOPED_TRACE(std::string(list));
        reading->slideMenuDriver().slideMenuItemSelected(std::string(list));
        annotations::AnnotationListViewController* shown = nullptr;
        ASSERT_TRUE(test::runUntil([&] {
            shown = dynamic_cast<annotations::AnnotationListViewController*>(rig.window.navigator().topScreen());
            return shown != nullptr && shown->isVisible() && shown->shareButton()->isVisible();
        }));
        for (QToolButton* button : {shown->shareButton(), shown->emailButton(), shown->sortButton()}) {
            SCOPED_TRACE(button->objectName().toStdString());
            const Ink ink = inkOf(drawn(*button));
            // A picture of its size: a shape of strokes, not a square or a
            // disc filled with one colour.
            EXPECT_GE(ink.box.height(), 10);
            EXPECT_GE(ink.box.width(), 10);
            const double filled = static_cast<double>(ink.pixels) / (ink.box.width() * ink.box.height());
            EXPECT_LT(filled, 0.6) << ink.pixels << " pixels of ink in " << ink.box.width() << "x"
                                   << ink.box.height();
        }
        shown->navigationController()->navigationBar().backButton().click();
        ASSERT_TRUE(test::runUntil([this] { return rig.window.navigator().topScreen() == reading; }));
    }
    // The history's clear button too: the program's own picture, drawn as
    // the lists' buttons are.
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::historySegue));
    annotations::HistoryViewController* history = nullptr;
    ASSERT_TRUE(test::runUntil([&] {
        history = dynamic_cast<annotations::HistoryViewController*>(rig.window.navigator().topScreen());
        return history != nullptr && history->isVisible() && history->clearButton()->isVisible();
    }));
    const Ink ink = inkOf(drawn(*history->clearButton()));
    EXPECT_GE(ink.box.height(), 10);
    EXPECT_GE(ink.box.width(), 10);
    EXPECT_LT(static_cast<double>(ink.pixels) / (ink.box.width() * ink.box.height()), 0.6);
}

TEST_P(BarPicturesTest, theChapterArrowsChevronsAreTallEnoughToSee) {
    start();
    const std::vector<QToolButton*> arrows = shownChapterArrows(rig.window);
    EXPECT_EQ(arrows.size(), 2U);
    for (QToolButton* button : arrows) {
        SCOPED_TRACE(button->accessibleName().toStdString());
        const Ink ink = inkOf(drawn(*button));
        EXPECT_GE(ink.box.height(), 12);
        EXPECT_GE(ink.box.width(), 5);
        // The size a bar button with the arrow's glyph has.
        QToolButton plain(button->parentWidget());
        plain.setText(button->text());
        plain.setFont(button->font());
        plain.setAutoRaise(true);
        plain.setMinimumWidth(button->minimumWidth());
        EXPECT_EQ(button->sizeHint(), plain.sizeHint());
    }
}

TEST_P(BarPicturesTest, bothPanesNamesRead) {
    rig.settings.setText(services::LayoutSettings::LAST_LAYOUT_KEY, "two");
    rig.settings.setText(services::LayoutSettings::TWO_PANE_KEYS[0], "C01");
    rig.settings.setText(services::LayoutSettings::TWO_PANE_KEYS[1], "C02");
    start();
    ASSERT_TRUE(test::runUntil([this] {
        reading::ScripturePageViewController* page = reading->currentPage();
        return page != nullptr && page->webViewLoaded() && page->loading().pane2Engine() != nullptr &&
               page->panes().webViewAlpha() >= 1.0 && page->panes().pane2WebViewAlpha() >= 1.0;
    }));
    const reading::PagePanes& panes = reading->currentPage()->panes();
    for (const QPushButton* name : {panes.pane1ConfigButton(), panes.pane2ConfigButton()}) {
        ASSERT_NE(name, nullptr);
        SCOPED_TRACE(name->text().toStdString());
        ASSERT_TRUE(name->isVisible());
        settleDrawing();
        const QImage pixels = screenPixels(*name);
        EXPECT_GE(textContrast(pixels), kReadable) << "on " << commonestColour(pixels).name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, BarPicturesTest, ::testing::Values("Normal", "Sepia", "Dark"),
                         [](const ::testing::TestParamInfo<const char*>& theme) { return std::string(theme.param); });

} // namespace
} // namespace vellumry::screens::testing
