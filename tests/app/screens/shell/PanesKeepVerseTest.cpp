// The sample edition's window on the real web engine, in one pane, in two
// and verse by verse: each pane keeps the verse it shows through the
// settings and back, whatever moved the reader there (the End key, Page
// Down, the wheel, a place picked from the history), through moves of the
// divider to each side and back, and through a new text size after a jump
// to a verse: the verse each pane shows first stays (or its neighbour).
#include "ReadingWindowRun.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/annotations/HistoryViewController.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/navigation/SlideMenuCells.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/screens/reading/PageScrolling.h"
#include "app/screens/settings/SettingsViewController.h"
#include "app/screens/settings/TextSizeViewController.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using test::runScript;
using test::runUntil;
using test::verseInView;

enum class Layout { OnePane, TwoPanes, VerseByVerse };

std::string nameOf(Layout layout) {
    switch (layout) {
    case Layout::OnePane:
        return "OnePane";
    case Layout::TwoPanes:
        return "TwoPanes";
    case Layout::VerseByVerse:
        return "VerseByVerse";
    }
    return "";
}

double pageOffset(platform::WebView& pane) {
    const platform::WebView::ScriptResult result = runScript(pane, "window.pageYOffset");
    return result.ok ? std::atof(result.value.c_str()) : -1;
}

// The verses shown first in each pane are those shown before, or one beside.
bool nearVerses(const std::vector<std::string>& now, const std::vector<std::string>& before) {
    if (now.size() != before.size()) {
        return false;
    }
    for (std::size_t pane = 0; pane < now.size(); ++pane) {
        if (now[pane].empty() || before[pane].empty() ||
            std::abs(std::atoi(now[pane].c_str()) - std::atoi(before[pane].c_str())) > 1) {
            return false;
        }
    }
    return true;
}

std::string said(const std::vector<std::string>& verses) {
    std::string text;
    for (const std::string& verse : verses) {
        text += (text.empty() ? "" : ", ") + (verse.empty() ? std::string("none") : verse);
    }
    return text;
}

class PanesKeepVerseTest : public ::testing::TestWithParam<Layout>, public ReadingWindowRun {
public:
    void SetUp() override {
        fs::copy(VELLUMRY_SAMPLE_ASSETS, assets);
        data.write("History/history.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<history>\n"
                                          "  <history-item date=\"2024-05-01 08:00:00\" ref=\"C01|PSA.119.100\"/>\n"
                                          "</history>\n");
    }

    void openAt(const std::string& bookId, int chapter) {
        const int bookNumber = bookNumberIn(assets, bookId);
        open([&](platform::MemorySettingsStore& settings) {
            settings.setInteger(Constants::bookNumberKey, bookNumber);
            settings.setInteger(Constants::chapterNumberKey, chapter);
            if (GetParam() == Layout::TwoPanes) {
                settings.setText(Constants::lastLayoutKey, std::string(Constants::layoutTwo));
                settings.setText(Constants::splitID1Key, "C01");
                settings.setText(Constants::splitID2Key, "C02");
            } else if (GetParam() == Layout::VerseByVerse) {
                settings.setText(Constants::lastLayoutKey, std::string(Constants::layoutVerseByVerse));
                settings.setText(Constants::vvID1Key, "C01");
                settings.setText(Constants::vvID2Key, "C02");
            }
        });
        ASSERT_TRUE(runUntil([this] { return panesShowing(); }));
    }

    bool twoPanes() const { return GetParam() == Layout::TwoPanes; }

    bool panesShowing() {
        ReadingPage* page = reading->currentPage();
        return page != nullptr && page->webViewLoaded() && (!twoPanes() || page->loading().paneShowing(false)) &&
               page->panes().webViewAlpha() >= 1.0 && (!twoPanes() || page->panes().pane2WebViewAlpha() >= 1.0);
    }

    std::vector<platform::WebView*> panes() {
        ReadingPage* page = reading->currentPage();
        std::vector<platform::WebView*> shown{page->webView()};
        if (twoPanes()) {
            shown.push_back(page->panes().pane2WebView());
        }
        return shown;
    }

    std::vector<std::string> firstVerses() {
        std::vector<std::string> verses;
        for (platform::WebView* pane : panes()) {
            verses.push_back(verseInView(*pane));
        }
        return verses;
    }

    // Where each pane is, and where the screen keeps it, for a failure's
    // message.
    std::string offsetsSaid() {
        ReadingPage* page = reading->currentPage();
        if (page == nullptr) {
            return "; no page";
        }
        if (!page->webViewLoaded() || (twoPanes() && !page->loading().paneShowing(false))) {
            return "; the panes not loaded";
        }
        std::string text = "; panes' alpha " + std::to_string(page->panes().webViewAlpha()) + ", " +
                           std::to_string(page->panes().pane2WebViewAlpha());
        const reading::KeptPlace kept = reading->currentPage()->scrolling().keepPlace();
        const std::vector<platform::WebView*> shown = panes();
        for (std::size_t pane = 0; pane < shown.size(); ++pane) {
            const reading::KeptPanePlace* place = pane == 0 ? &kept.pane1 : (kept.pane2 ? &*kept.pane2 : nullptr);
            text += "; pane " + std::to_string(pane + 1) + " at " + std::to_string(pageOffset(*shown[pane])) +
                    ", kept at " + (place != nullptr ? std::to_string(place->offset) : std::string("none"));
        }
        return text;
    }

    // The panes have stopped moving and the screen has heard where they are.
    void waitUntilSettled() {
        std::vector<double> last;
        ASSERT_TRUE(runUntil([&] {
            std::vector<double> now;
            for (platform::WebView* pane : panes()) {
                now.push_back(pageOffset(*pane));
            }
            const reading::KeptPlace kept = reading->currentPage()->scrolling().keepPlace();
            const bool heard = std::abs(kept.pane1.offset - now.front()) <= 1.0 &&
                               (!twoPanes() || (kept.pane2 && std::abs(kept.pane2->offset - now.back()) <= 1.0));
            const bool still = now == last;
            last = now;
            return still && heard;
        })) << "the panes never came to rest where the screen heard they are: first verses "
            << said(firstVerses()) << offsetsSaid();
    }

    // With two panes, the other pane has followed the reader's move of pane
    // 1 to its verse (or one beside): a moment after pane 1 stops, once the
    // engine has told that it rests there.
    void waitUntilFollowed() {
        if (!twoPanes()) {
            return;
        }
        ASSERT_TRUE(runUntil([this] {
            const std::vector<std::string> verses = firstVerses();
            return nearVerses({verses.back()}, {verses.front()});
        })) << "pane 2 did not follow pane 1: first verses "
            << said(firstVerses()) << offsetsSaid();
    }

    // Each pane shows the verses it showed before (or one beside), once
    // the page in place has faded in and come to rest.
    void expectVerses(const std::vector<std::string>& before) {
        ASSERT_TRUE(runUntil([this] { return panesShowing(); })) << "the panes never showed" << offsetsSaid();
        ASSERT_NO_FATAL_FAILURE(waitUntilSettled());
        const std::vector<std::string> now = firstVerses();
        EXPECT_TRUE(nearVerses(now, before))
            << "first verses " << said(now) << ", before " << said(before) << offsetsSaid();
    }

    // Each pane shows the verse it showed before first (or its neighbour),
    // or, where the chapter ends before that verse can reach the pane's
    // top, the chapter's end with that verse in view.
    void expectVersesOrChapterEnd(const std::vector<std::string>& before) {
        ASSERT_TRUE(runUntil([this] { return panesShowing(); }));
        ASSERT_NO_FATAL_FAILURE(waitUntilSettled());
        const std::vector<platform::WebView*> shown = panes();
        const std::vector<std::string> now = firstVerses();
        ASSERT_EQ(now.size(), before.size());
        for (std::size_t pane = 0; pane < shown.size(); ++pane) {
            SCOPED_TRACE("pane " + std::to_string(pane + 1));
            if (nearVerses({now[pane]}, {before[pane]})) {
                continue;
            }
            const std::string endInView =
                runScript(*shown[pane], "(function () { var verse = document.getElementById('" + before[pane] +
                                            "'); var top = verse.getBoundingClientRect().top;"
                                            " return window.pageYOffset + window.innerHeight >="
                                            " document.documentElement.scrollHeight - 1 && top >= -1 &&"
                                            " top < window.innerHeight; })()")
                    .value;
            EXPECT_EQ(endInView, "true") << "first verse " << now[pane] << ", before " << before[pane]
                                         << ", and not at the chapter's end with it in view";
        }
    }

    QWidget* pane1Widget() { return reading->currentPage()->panes().webViewWidget(); }

    // The reader's input scrolls pane 1: the engine moves it a frame or so
    // later.
    void scrollPane1By(const std::function<void()>& input) {
        const double before = pageOffset(*panes().front());
        input();
        ASSERT_TRUE(runUntil([&] { return pageOffset(*panes().front()) > before; })) << "pane 1 did not move";
    }

    // Picks Psalms 119:100, read on an earlier day, from the history.
    void jumpFromHistory() {
        ASSERT_NO_FATAL_FAILURE(
            pickFromList<annotations::HistoryViewController>(Constants::historySegue, "Psalms 119:100"));
        ASSERT_TRUE(runUntil([this] {
            return navigator().topScreen() == reading && reading->place().chapterNumber() == 119;
        }));
    }

    // Drags the divider's handle, as the reader's mouse does, to where pane
    // 2 takes that share of the page.
    void dragDividerTo(double share) {
        ReadingPage* page = reading->currentPage();
        QLabel* handle = page->panes().paneDividerButton();
        ASSERT_TRUE(handle != nullptr && handle->isVisible());
        const QPoint from = handle->mapTo(page, handle->rect().center());
        const bool sideBySide = page->panes().panesSideBySide();
        const QPoint to = sideBySide ? QPoint(static_cast<int>(page->width() * (1 - share)), from.y())
                                     : QPoint(from.x(), static_cast<int>(page->height() * (1 - share)));
        QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step) {
            const QPoint at = from + (to - from) * step / kSteps;
            QMouseEvent move(QEvent::MouseMove, QPointF(at), page->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(page, &move);
            QTest::qWait(20);
        }
        QTest::mouseRelease(page, Qt::LeftButton, {}, to);
        ASSERT_TRUE(runUntil([&] {
            return std::abs(page->panes().lowerPanePercent() - share) < 0.02 && !page->sizeTransitionPending();
        })) << "the divider did not follow the mouse";
    }

    void openSettingsAndGoBack() {
        QTest::keyClick(rig->window.focusWidget(), Qt::Key_F9);
        navigation::SlideMenuViewController* menu = nullptr;
        ASSERT_TRUE(runUntil([&] {
            menu = reading->slideMenuDriver().slideMenu();
            return menu != nullptr && menu->isVisible();
        })) << "F9 does not open the menu";
        navigation::SlideMenuTableViewCell* settingsRow = nullptr;
        for (auto* row : menu->findChildren<navigation::SlideMenuTableViewCell*>()) {
            if (row->labelText() == QStringLiteral("Settings") && row->isVisible()) {
                settingsRow = row;
            }
        }
        ASSERT_NE(settingsRow, nullptr) << "no Settings in the menu";
        QTest::mouseClick(settingsRow, Qt::LeftButton);
        ASSERT_NE(waitFor<settings::SettingsViewController>(), nullptr);
        QTest::mouseClick(&reading->navigationController()->navigationBar().backButton(), Qt::LeftButton);
        ASSERT_TRUE(runUntil([this] { return navigator().topScreen() == reading; }));
    }
};

// How the reader came to the place they leave for the settings.
struct ReaderMove {
    const char* what;
    std::function<void(PanesKeepVerseTest&)> take;
};

TEST_P(PanesKeepVerseTest, settingsAndBackKeepEachPanesVerse) {
    ASSERT_NO_FATAL_FAILURE(openAt("JHN", 3));
    const ReaderMove moves[] = {
        {"the End key", [](PanesKeepVerseTest& run) { run.scrollPane1By([&run] { run.press(Qt::Key_End); }); }},
        {"Page Down",
         [](PanesKeepVerseTest& run) {
             run.press(Qt::Key_PageDown);
             ASSERT_TRUE(runUntil([&run] { return run.reading->place().chapterNumber() == 4; }));
         }},
        {"the wheel",
         [](PanesKeepVerseTest& run) { run.scrollPane1By([&run] { test::wheelOver(*run.pane1Widget(), 8); }); }},
        {"a verse picked from the history",
         [](PanesKeepVerseTest& run) { ASSERT_NO_FATAL_FAILURE(run.jumpFromHistory()); }},
    };
    constexpr int kReturns = 20;
    for (const ReaderMove& move : moves) {
        SCOPED_TRACE(move.what);
        pane1Widget()->setFocus(Qt::MouseFocusReason);
        ASSERT_NO_FATAL_FAILURE(move.take(*this));
        ASSERT_TRUE(runUntil([this] { return panesShowing(); }));
        ASSERT_NO_FATAL_FAILURE(waitUntilFollowed());
        ASSERT_NO_FATAL_FAILURE(waitUntilSettled());
        const std::vector<std::string> before = firstVerses();
        for (int turn = 0; turn < kReturns; ++turn) {
            SCOPED_TRACE("return " + std::to_string(turn + 1));
            ReadingPage* left = reading->currentPage();
            ASSERT_NO_FATAL_FAILURE(openSettingsAndGoBack());
            EXPECT_NE(reading->currentPage(), left) << "a page built afresh";
            ASSERT_NO_FATAL_FAILURE(expectVerses(before));
        }
    }
}

// A smaller text size, then a larger one, after a jump from the history to
// a verse far down its chapter.
TEST_P(PanesKeepVerseTest, aNewTextSizeAfterAJumpKeepsEachPanesVerse) {
    ASSERT_NO_FATAL_FAILURE(openAt("JHN", 3));
    ASSERT_NO_FATAL_FAILURE(jumpFromHistory());
    ASSERT_TRUE(runUntil([this] { return panesShowing(); }));
    ASSERT_NO_FATAL_FAILURE(waitUntilSettled());
    const std::vector<std::string> before = firstVerses();
    const int size = rig->context.scripture().loadedLibrary()->getConfig().getFontSize();
    for (const int textSize : {size - 6, size + 6, size}) {
        SCOPED_TRACE("text size " + std::to_string(textSize));
        reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::textSize2Segue));
        auto* textSizes = waitFor<settings::TextSizeViewController>();
        ASSERT_NE(textSizes, nullptr);
        textSizes->changeTextSize(textSize);
        QTest::keyClick(navigator().popoverHolding(*textSizes), Qt::Key_Escape);
        ASSERT_TRUE(runUntil([this] { return navigator().topScreen() == reading; }));
        ASSERT_TRUE(runUntil([&] {
            return runScript(*panes().front(), "document.body.style.fontSize").value == std::to_string(textSize) + "px";
        }));
        ASSERT_NO_FATAL_FAILURE(expectVerses(before));
    }
}

// The divider dragged towards each side and back, the panes one above the
// other and side by side. A pane made wider runs shorter: where the chapter
// then ends before the verse reaches the top (Romans 8:27 in a pane three
// quarters wide), the pane shows the chapter's end, the verse in view, and
// its verse is first again once the divider is back.
TEST_P(PanesKeepVerseTest, theDividerMovedToEachSideAndBackKeepsEachPanesVerse) {
    if (!twoPanes()) {
        GTEST_SKIP() << "only two panes have a divider";
    }
    for (const QSize size : {QSize(1280, 900), QSize(900, 1150)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        windowSize = size;
        ASSERT_NO_FATAL_FAILURE(openAt("ROM", 8));
        // Each pane far down its chapter, at a place of its own.
        runScript(*panes().front(), "document.getElementById('27').scrollIntoView()");
        runScript(*panes().back(), "document.getElementById('20').scrollIntoView()");
        ASSERT_NO_FATAL_FAILURE(waitUntilSettled());
        const std::vector<std::string> before = firstVerses();
        for (const double share : {0.25, 0.5, 0.75, 0.5}) {
            SCOPED_TRACE("pane 2 at " + std::to_string(share));
            ASSERT_NO_FATAL_FAILURE(dragDividerTo(share));
            if (share == 0.5) {
                ASSERT_NO_FATAL_FAILURE(expectVerses(before));
            } else {
                ASSERT_NO_FATAL_FAILURE(expectVersesOrChapterEnd(before));
            }
        }
        rig.reset();
        reading = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, PanesKeepVerseTest,
                         ::testing::Values(Layout::OnePane, Layout::TwoPanes, Layout::VerseByVerse),
                         [](const ::testing::TestParamInfo<Layout>& layout) { return nameOf(layout.param); });

} // namespace
} // namespace vellumry::shell::testing
