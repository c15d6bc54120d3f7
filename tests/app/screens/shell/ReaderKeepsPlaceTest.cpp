// The reader keeps their place in the window the program builds, on the real
// web engine: John 3 scrolled to verse 36 stays at verse 36 through every
// popover, picker and pushed screen, in one pane and in two; the page built
// afresh after the settings or the layout screen opens where the reader
// was, at the same verse in a layout changed; the layout screen from the
// slide menu leaves the same reading screen on top; a first start on an
// edition without a start reference opens on Genesis 1.
#include "BareEdition.h"
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "WindowRig.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/common/FocusHandOver.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/PopoverOverlay.h"
#include "app/screens/layouts/LayoutConfigViewController.h"
#include "app/screens/layouts/LayoutTabBarViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/navigation/PickerCells.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/screens/navigation/VerseCollectionViewController.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/settings/SettingTableViewCell.h"
#include "app/screens/settings/SettingsViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "reading/WebViewClicks.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vellumry::shell::testing {
namespace {

using model::Constants;
using reading::ScripturePageViewController;
using reading::ScriptureViewController;
using test::runScript;
using test::runUntil;

// The book's place among the sample edition's books, as a reader's stored
// place holds it.
int sampleBookNumber(const std::string& book) {
    services::testing::FakePlatform fakes(VELLUMRY_SAMPLE_ASSETS);
    services::AppContext context(fakes.platform());
    EXPECT_TRUE(context.scripture().loadLibrary().isOk());
    return context.scripture().currentBookCollection()->bookIndex(book);
}

double scrollY(platform::WebView& pane) {
    const platform::WebView::ScriptResult result = runScript(pane, "window.scrollY");
    return result.ok ? std::stod(result.value) : -1;
}

// The verse in which the pane's top edge lies, read from the page: the last
// verse that starts at or above it.
std::string verseAtTop(platform::WebView& pane) {
    return runScript(pane, "(function () { var top = ''; var divs = document.getElementsByTagName('div');"
                           " for (var i = 0; i < divs.length; i++) { var id = divs[i].id;"
                           " if (!/^[0-9]/.test(id) || id.indexOf('+') >= 0) continue;"
                           " if (divs[i].getBoundingClientRect().top <= 1) top = id.match(/^[0-9]+/)[0]; }"
                           " return top; })()")
        .value;
}

enum class Panes { One, Two };

// The sample edition's window where a reader left it at John 3, in one pane
// or in two, the page scrolled to verse 36.
class ReaderKeepsPlaceTest : public ::testing::TestWithParam<Panes> {
public:
    void SetUp() override {
        rig.settings.setInteger(Constants::bookNumberKey, sampleBookNumber("JHN"));
        rig.settings.setInteger(Constants::chapterNumberKey, 3);
        if (GetParam() == Panes::Two) {
            rig.settings.setText(Constants::lastLayoutKey, std::string(Constants::layoutTwo));
            rig.settings.setText("splitID1", "C01");
            rig.settings.setText("splitID2", "C02");
        }
        rig.show();
        ASSERT_TRUE(rig.finish());
        ASSERT_TRUE(*rig.pageShown);
        reading = qobject_cast<ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
        page = reading->currentPage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->chapterNumber(), 3);
        if (GetParam() == Panes::Two) {
            ASSERT_NE(page->panes().pane2WebView(), nullptr);
            // Pane 2 shows its chapter before pane 1 moves: a pane still
            // loading follows nothing.
            ASSERT_TRUE(runUntil([this] {
                return page->loading().paneShowing(false) && scrollY(*page->panes().pane2WebView()) >= 0;
            }));
        }
        page->loading().scrollToVerse("36", false);
        ASSERT_TRUE(runUntil([this] { return scrollY(*page->webView()) > 0; }));
        atVerse36 = scrollY(*page->webView());
        if (GetParam() == Panes::Two) {
            // Linked, pane 2 follows pane 1 to its verse.
            ASSERT_TRUE(runUntil([this] { return scrollY(*page->panes().pane2WebView()) > 0; }));
            pane2AtStart = scrollY(*page->panes().pane2WebView());
        }
        // The reader's last click was on the page.
        page->panes().webViewWidget()->setFocus(Qt::MouseFocusReason);
    }

    screens::Navigator& navigator() { return rig.window.navigator(); }
    screens::PopoverOverlay& overlayOnTop() {
        screens::PopoverOverlay* overlay = navigator().popoverHolding(*navigator().topScreen());
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
    void pressEscape() { QTest::keyClick(&overlayOnTop(), Qt::Key_Escape); }
    void clickOutside() {
        screens::PopoverOverlay& overlay = overlayOnTop();
        const QPoint corner =
            overlay.panelGeometry().top() > 40 ? QPoint(5, 5) : overlay.rect().bottomLeft() + QPoint(5, -5);
        QTest::mouseClick(&overlay, Qt::LeftButton, {}, corner);
    }
    void back() { QTest::mouseClick(&reading->navigationController()->navigationBar().backButton(), Qt::LeftButton); }
    template <typename Shown>
    Shown* waitFor() {
        Shown* shown = nullptr;
        EXPECT_TRUE(runUntil([&] {
            shown = dynamic_cast<Shown*>(navigator().topScreen());
            return shown != nullptr;
        }));
        return shown;
    }

    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
    ScriptureViewController* reading = nullptr;
    ScripturePageViewController* page = nullptr;
    double atVerse36 = 0;
    double pane2AtStart = 0;
};

TEST_P(ReaderKeepsPlaceTest, thePageStaysAtVerse36ThroughEveryPopoverPickerAndPushedScreen) {
    struct Step {
        const char* what;
        std::function<void(ReaderKeepsPlaceTest&)> openAndClose;
    };
    const Step steps[] = {
        {"the footnote popup, closed by Escape",
         [](ReaderKeepsPlaceTest& run) {
             ASSERT_TRUE(
                 test::clickElement(*run.page->panes().webViewWidget(), *run.page->webView(), "a[href=\"F-2\"]"));
             ASSERT_NE(run.waitFor<reading::AnnotationViewController>(), nullptr);
             run.pressEscape();
         }},
        {"the footnote popup, closed by a click outside",
         [](ReaderKeepsPlaceTest& run) {
             ASSERT_TRUE(
                 test::clickElement(*run.page->panes().webViewWidget(), *run.page->webView(), "a[href=\"F-2\"]"));
             ASSERT_NE(run.waitFor<reading::AnnotationViewController>(), nullptr);
             run.clickOutside();
         }},
        {"text size and theme, closed by a click outside",
         [](ReaderKeepsPlaceTest& run) {
             run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::textSize2Segue));
             run.clickOutside();
         }},
        {"audio speed, closed by Escape",
         [](ReaderKeepsPlaceTest& run) {
             ASSERT_TRUE(run.navigator().performSegue(Constants::audioSpeedStatusSegue, *run.reading));
             run.pressEscape();
         }},
        {"the book picker, closed by Escape",
         [](ReaderKeepsPlaceTest& run) {
             run.reading->pickers().selectBookPressed();
             run.pressEscape();
         }},
        {"the chapter and verse pickers, closed by Cancel",
         [](ReaderKeepsPlaceTest& run) {
             run.rig.context.scripture().loadedLibrary()->getConfig().getFeatures().setValue("show-verse-selector",
                                                                                             "true");
             run.reading->pickers().selectChapterPressed();
             auto* chapters = run.waitFor<navigation::ChapterCollectionViewController>();
             ASSERT_NE(chapters, nullptr);
             const auto third =
                 std::ranges::find(chapters->cells(), 3, &navigation::ChapterCollectionViewCell::chapter);
             ASSERT_NE(third, chapters->cells().end());
             QTest::mouseClick(&(*third)->button(), Qt::LeftButton);
             auto* verses = run.waitFor<navigation::VerseCollectionViewController>();
             ASSERT_NE(verses, nullptr);
             verses->cancelPressed();
         }},
        {"search, left by Back",
         [](ReaderKeepsPlaceTest& run) {
             run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::searchRequest));
             run.back();
         }},
        {"the history, left by Back",
         [](ReaderKeepsPlaceTest& run) {
             run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::historySegue));
             run.back();
         }},
        {"the layout screen, closed by Cancel",
         [](ReaderKeepsPlaceTest& run) {
             run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::layoutSegue));
             auto* layout = run.waitFor<layouts::LayoutConfigViewController>();
             ASSERT_NE(layout, nullptr);
             QTest::mouseClick(layout->cancelButton(), Qt::LeftButton);
         }},
        {"the slide menu, opened by F9 and closed by Escape",
         [](ReaderKeepsPlaceTest& run) {
             // F9 reaches the reading screen on its first press: the focus is
             // back in it after each screen above.
             QWidget* focus = QApplication::focusWidget();
             ASSERT_NE(focus, nullptr);
             QTest::keyClick(focus, Qt::Key_F9);
             ASSERT_TRUE(run.reading->slideMenuDriver().isVisible());
             QTest::keyClick(run.reading->slideMenuDriver().slideMenu(), Qt::Key_Escape);
             EXPECT_FALSE(run.reading->slideMenuDriver().isVisible());
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.openAndClose(*this);
        ASSERT_TRUE(runUntil([this] { return navigator().topScreen() == reading; }));
        EXPECT_EQ(reading->currentPage(), page) << "the same page";
        EXPECT_NEAR(scrollY(*page->webView()), atVerse36, 1.0);
        if (GetParam() == Panes::Two) {
            EXPECT_NEAR(scrollY(*page->panes().pane2WebView()), pane2AtStart, 1.0);
        }
        EXPECT_NE(screens::focusInside(*reading), nullptr) << "the focus is back in the reading screen";
    }
}

// Settings and back, and the layout screen's OK, build the page afresh: it
// opens where each pane was, at the same offset when the page is laid out as
// before, at the same verse when it is laid out anew (a setting that changes
// the text, the other layout).
TEST_P(ReaderKeepsPlaceTest, aPageBuiltAfreshOpensWhereTheReaderWas) {
    // The middle of the chapter, where every layout can bring any verse to
    // the top: each pane scrolled by the reader to the start of verse 16.
    for (platform::WebView* pane : {page->webView(), page->panes().pane2WebView()}) {
        if (pane == page->webView() || GetParam() == Panes::Two) {
            runScript(*pane, "window.scrollTo(0, document.getElementById('16').getBoundingClientRect().top"
                             " + window.pageYOffset)");
            ASSERT_TRUE(runUntil([pane] { return verseAtTop(*pane) == "16"; })) << verseAtTop(*pane);
        }
    }
    const int otherTab = GetParam() == Panes::One ? 1 : 0;
    struct Step {
        const char* what;
        bool laidOutAnew;
        std::function<void(ReaderKeepsPlaceTest&)> leaveAndReturn;
    };
    const auto settingsThenBack = [](bool switchTheFirstRow) {
        return [switchTheFirstRow](ReaderKeepsPlaceTest& run) {
            ASSERT_TRUE(run.navigator().performSegue(Constants::settingsSegue, *run.reading));
            auto* settings = run.waitFor<settings::SettingsViewController>();
            ASSERT_NE(settings, nullptr);
            if (switchTheFirstRow) {
                settings->didSelectRow({0, 0});
            }
            run.back();
        };
    };
    const auto layoutThenOk = [](int tab) {
        return [tab](ReaderKeepsPlaceTest& run) {
            run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::layoutSegue));
            auto* layout = run.waitFor<layouts::LayoutConfigViewController>();
            ASSERT_NE(layout, nullptr);
            if (tab >= 0) {
                layout->tabVC()->setSelectedIndex(tab);
            }
            QTest::mouseClick(layout->okButton(), Qt::LeftButton);
        };
    };
    const Step steps[] = {
        {"Settings, nothing changed, then Back", false, settingsThenBack(false)},
        {"Settings, the first setting switched, then Back", true, settingsThenBack(true)},
        {"Settings, switched back, then Back", true, settingsThenBack(true)},
        {"Layout, nothing changed, then OK", false, layoutThenOk(-1)},
        {"Layout, the other layout, then OK", true, layoutThenOk(otherTab)},
        {"Layout, the first layout again, then OK", true, layoutThenOk(GetParam() == Panes::One ? 0 : 1)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ScripturePageViewController* left = reading->currentPage();
        ASSERT_NE(left, nullptr);
        std::vector<std::pair<double, std::string>> was;
        for (platform::WebView* pane : {left->webView(), left->panes().pane2WebView()}) {
            if (pane != nullptr && (pane == left->webView() || rig.context.scripture().isTwoPaneLayout())) {
                was.emplace_back(scrollY(*pane), verseAtTop(*pane));
            }
        }
        ASSERT_FALSE(was.front().second.empty());
        // The screen learns where a pane is from the next frame the page
        // draws. A reader's scroll is drawn before a screen can be opened;
        // a script's scroll on a busy machine may not be yet.
        ASSERT_TRUE(runUntil([&] {
            const reading::KeptPlace kept = left->scrolling().keepPlace();
            return std::abs(kept.pane1.offset - was.front().first) <= 1.0 &&
                   (was.size() < 2 || (kept.pane2 && std::abs(kept.pane2->offset - was.back().first) <= 1.0));
        })) << "the screen never learnt where the panes are";
        step.leaveAndReturn(*this);
        ASSERT_TRUE(runUntil([this] { return navigator().topScreen() == reading; }));
        page = reading->currentPage();
        ASSERT_NE(page, nullptr);
        EXPECT_NE(page, left) << "a page built afresh";
        EXPECT_EQ(page->chapterNumber(), 3);
        ASSERT_TRUE(runUntil([this] { return page->webViewLoaded(); }));
        std::vector<platform::WebView*> panes{page->webView()};
        if (rig.context.scripture().isTwoPaneLayout()) {
            panes.push_back(page->panes().pane2WebView());
        }
        for (std::size_t pane = 0; pane < panes.size(); ++pane) {
            SCOPED_TRACE("pane " + std::to_string(pane + 1));
            // A pane the layout gained opens where pane 1 was.
            const auto& [offset, verse] = was[std::min(pane, was.size() - 1)];
            if (step.laidOutAnew) {
                EXPECT_TRUE(runUntil([&] { return verseAtTop(*panes[pane]) == verse; }))
                    << verseAtTop(*panes[pane]) << " at the top, not " << verse;
            } else {
                EXPECT_TRUE(runUntil([&] { return std::abs(scrollY(*panes[pane]) - offset) <= 1.0; }))
                    << scrollY(*panes[pane]) << " != " << offset;
            }
        }
        EXPECT_NE(screens::focusInside(*reading), nullptr) << "the focus is back in the reading screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Window, ReaderKeepsPlaceTest, ::testing::Values(Panes::One, Panes::Two),
                         [](const ::testing::TestParamInfo<Panes>& panes) {
                             return panes.param == Panes::One ? "OnePane" : "TwoPanes";
                         });

// Cancel and OK on the layout screen opened from the slide menu close only
// the layout screen: the same reading screen stays on top.
TEST(ReaderKeepsPlaceWindowTest, theLayoutScreenFromTheMenuLeavesTheSameReadingScreenOnTop) {
    WindowRig rig(VELLUMRY_SAMPLE_ASSETS);
    rig.settings.setInteger(Constants::bookNumberKey, sampleBookNumber("JHN"));
    rig.settings.setInteger(Constants::chapterNumberKey, 3);
    rig.show();
    ASSERT_TRUE(rig.finish());
    auto* reading = qobject_cast<ScriptureViewController*>(rig.window.currentScreen());
    ASSERT_NE(reading, nullptr);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::layoutSegue));
        auto* layout = dynamic_cast<layouts::LayoutConfigViewController*>(rig.window.currentScreen());
        ASSERT_NE(layout, nullptr);
        EXPECT_FALSE(layout->cancelButton()->isHidden()) << "on the layout screen's own bar";
        EXPECT_FALSE(layout->okButton()->isHidden());
        QTest::mouseClick(ok ? layout->okButton() : layout->cancelButton(), Qt::LeftButton);
        EXPECT_EQ(rig.window.currentScreen(), reading);
        EXPECT_EQ(rig.window.navigator().presentationCount(), 1U) << "the main screen stays presented";
        EXPECT_EQ(reading->place().chapterNumber(), 3);
    }
    // The page built for the layout chosen shows the same chapter.
    ScripturePageViewController* page = reading->currentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(runUntil([page] { return page->webViewLoaded(); }));
    EXPECT_EQ(page->chapterNumber(), 3);
    EXPECT_EQ(rig.window.currentScreen(), reading);
}

// An edition as a Bible in USFM is made one as it stands (no start reference,
// no chapter counts): a first start opens on Genesis 1 and pages on.
TEST(ReaderKeepsPlaceWindowTest, aFirstStartOnABareEditionShowsGenesis1) {
    screens::testing::BareEdition edition;
    WindowRig rig(edition.assets());
    rig.show();
    ASSERT_TRUE(rig.finish());
    EXPECT_TRUE(*rig.pageShown);
    auto* reading = qobject_cast<ScriptureViewController*>(rig.window.currentScreen());
    ASSERT_NE(reading, nullptr);
    ScripturePageViewController* page = reading->currentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(runUntil([page] { return page->webViewLoaded(); }));
    EXPECT_EQ(page->chapterNumber(), 1);
    EXPECT_NE(runScript(*page->webView(), "document.body.innerText").value.find("In the beginning"), std::string::npos);
    EXPECT_TRUE(reading->paging().turnToNextChapter());
    EXPECT_EQ(reading->place().chapterNumber(), 2);
}

} // namespace
} // namespace vellumry::shell::testing
