// Settings and back builds the chapter's page afresh; filmed from the X
// display, frame after frame, no frame on the way shows the chapter's top
// (verse 1) while the reader was further down: the page shows only once it
// is back at the reader's place, in one pane and in two.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/settings/SettingsViewController.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using reading::ScripturePageViewController;
using shell::testing::WindowRig;

// The page's own scroll bar, left out of the pictures: its thumb moves with
// the place, whatever the text shows.
constexpr int kScrollBarStrip = 20;
// A frame that follows the chapter's top this closely shows it, however
// faint: the reader's place and the top follow each other far less.
constexpr double kLikeTheTop = 0.5;
// Fainter than this, the cover hides the top all but entirely.
constexpr double kFaint = 0.08;

enum class Panes { One, Two };

std::vector<QWidget*> shownPanes(ScripturePageViewController& page, bool twoPanes) {
    std::vector<QWidget*> shown;
    for (QWidget* pane : {page.panes().webViewWidget(), page.panes().pane2WebViewWidget()}) {
        if (pane != nullptr && (pane == page.panes().webViewWidget() || twoPanes)) {
            shown.push_back(pane);
        }
    }
    return shown;
}

QImage panePixels(QWidget& pane) {
    return screenPixels(pane, QRect(0, 0, std::max(1, pane.width() - kScrollBarStrip), pane.height()));
}

// Whether every pane shows readable text, not only the page's ground: a
// pane faded in may still wait for the engine's first frame of its page
// (long on a busy machine), and a blank pane is no picture of a place.
bool panesShowText(ScripturePageViewController& page, bool twoPanes) {
    const std::vector<QWidget*> panes = shownPanes(page, twoPanes);
    return std::all_of(panes.begin(), panes.end(),
                       [](QWidget* pane) { return textContrast(panePixels(*pane)) >= kReadable; });
}

// Each pane's pixels as lightness, without its scroll bar: one pixel in
// every few each way, which still follows every line of text, so that the
// film keeps up with the screen.
constexpr int kEvery = 3;
using Lightness = std::vector<double>;
std::vector<Lightness> panesLightness(ScripturePageViewController& page, bool twoPanes) {
    std::vector<Lightness> panes;
    for (QWidget* pane : shownPanes(page, twoPanes)) {
        const QImage pixels = panePixels(*pane);
        Lightness& lightness = panes.emplace_back();
        lightness.reserve(static_cast<std::size_t>(pixels.width() * pixels.height() / (kEvery * kEvery) + 1));
        for (int y = 0; y < pixels.height(); y += kEvery) {
            const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); x += kEvery) {
                lightness.push_back(qGray(line[x]));
            }
        }
    }
    return panes;
}

double meanOf(const Lightness& values) {
    double sum = 0;
    for (const double value : values) {
        sum += value;
    }
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// How far the picture's lightness strays from its mean, over all of it.
double spreadOf(const Lightness& values) {
    const double mean = meanOf(values);
    double sum = 0;
    for (const double value : values) {
        sum += (value - mean) * (value - mean);
    }
    return std::sqrt(sum);
}

// How closely two pictures of the same size follow each other: 1 when one
// is the other, however faded towards a plain colour; about 0 for
// unrelated text; 0 for a plain picture.
double likeness(const Lightness& one, const Lightness& two) {
    if (one.size() != two.size()) {
        return 0;
    }
    const double meanOne = meanOf(one);
    const double meanTwo = meanOf(two);
    double together = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        together += (one[i] - meanOne) * (two[i] - meanTwo);
    }
    const double spreads = spreadOf(one) * spreadOf(two);
    return spreads > 0 ? together / spreads : 0;
}

// How much of the picture's contrast the frame keeps: 1 in full, 0 plain.
double strength(const Lightness& frame, const Lightness& picture) {
    const double of = spreadOf(picture);
    return of > 0 ? spreadOf(frame) / of : 0;
}

// Whether a pane of the frame shows the chapter's top, at full strength or
// faded.
bool showsTheTop(const std::vector<Lightness>& frame, const std::vector<Lightness>& top) {
    for (std::size_t pane = 0; pane < std::min(frame.size(), top.size()); ++pane) {
        if (likeness(frame[pane], top[pane]) >= kLikeTheTop && strength(frame[pane], top[pane]) >= kFaint) {
            return true;
        }
    }
    return false;
}

// Whether every pane of the frame is far from the chapter's top.
bool farFromTheTop(const std::vector<Lightness>& frame, const std::vector<Lightness>& top) {
    for (std::size_t pane = 0; pane < std::min(frame.size(), top.size()); ++pane) {
        if (likeness(frame[pane], top[pane]) >= kLikeTheTop / 2) {
            return false;
        }
    }
    return !frame.empty();
}

class SettingsReturnFilmTest : public ::testing::TestWithParam<Panes> {
protected:
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        rig.settings.setInteger(Constants::bookNumberKey, 2);
        rig.settings.setInteger(Constants::chapterNumberKey, 3);
        if (twoPanes()) {
            rig.settings.setText(Constants::lastLayoutKey, std::string(Constants::layoutTwo));
            rig.settings.setText("splitID1", "C01");
            rig.settings.setText("splitID2", "C02");
        }
        rig.context.setContentsMenuEnabled(false);
        rig.show();
        ASSERT_TRUE(rig.finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
    }

    bool twoPanes() const { return GetParam() == Panes::Two; }

    ScripturePageViewController& page() const { return *reading->currentPage(); }

    std::vector<platform::WebView*> panes() const {
        std::vector<platform::WebView*> shown{page().webView()};
        if (twoPanes()) {
            shown.push_back(page().panes().pane2WebView());
        }
        return shown;
    }

    // The page shown is loaded, faded in and drawn, and its pixels are the
    // same two looks in a row.
    bool standsDrawn(const std::vector<Lightness>& now, const std::vector<Lightness>& last) const {
        return page().webViewLoaded() && page().panes().webViewAlpha() >= 1.0 &&
               (!twoPanes() || page().panes().pane2WebViewAlpha() >= 1.0) && now == last &&
               panesShowText(page(), twoPanes());
    }

    // The pixels of the page once it stands drawn.
    std::vector<Lightness> settledPixels() {
        std::vector<Lightness> last;
        std::vector<Lightness> now;
        EXPECT_TRUE(test::runUntil([&] {
            settleDrawing();
            last = std::exchange(now, panesLightness(page(), twoPanes()));
            return standsDrawn(now, last);
        }));
        return now;
    }

    // The screen has learnt where each pane is.
    bool placeKnown(ScripturePageViewController& shown) const {
        const reading::KeptPlace kept = shown.scrolling().keepPlace();
        return kept.pane1.offset > 0 && (!twoPanes() || (kept.pane2 && kept.pane2->offset > 0));
    }

    void scrollEveryPane(const std::string& to) {
        for (platform::WebView* pane : panes()) {
            test::runScript(*pane, "window.scrollTo(0, " + to + ")");
        }
    }

    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
    reading::ScriptureViewController* reading = nullptr;
};

TEST_P(SettingsReturnFilmTest, noFrameShowsTheChaptersTopOnTheWayBack) {
    ASSERT_TRUE(test::runUntil([this] {
        return page().webViewLoaded() && (!twoPanes() || page().loading().paneShowing(false));
    }));
    scrollEveryPane("0");
    const std::vector<Lightness> top = settledPixels();
    // Half way down, where none of the top's lines show; the engine draws
    // the move a frame or so later.
    scrollEveryPane("(document.documentElement.scrollHeight - window.innerHeight) / 2");
    ASSERT_TRUE(test::runUntil([&] { return farFromTheTop(panesLightness(page(), twoPanes()), top); }));
    ASSERT_TRUE(farFromTheTop(settledPixels(), top));

    constexpr int kReturns = 8;
    for (int turn = 0; turn < kReturns; ++turn) {
        SCOPED_TRACE("return " + std::to_string(turn + 1));
        ScripturePageViewController* left = &page();
        ASSERT_TRUE(test::runUntil([&] { return placeKnown(*left); }));
        ASSERT_TRUE(rig.window.navigator().performSegue(Constants::settingsSegue, *reading));
        ASSERT_TRUE(test::runUntil([this] {
            auto* shown = dynamic_cast<settings::SettingsViewController*>(rig.window.navigator().topScreen());
            return shown != nullptr && shown->isVisible();
        }));
        settleDrawing();
        QTest::mouseClick(&reading->navigationController()->navigationBar().backButton(), Qt::LeftButton);

        // Every frame until the page built afresh stands still, faded in and
        // drawn.
        int frames = 0;
        int ofTheTop = 0;
        std::vector<Lightness> last;
        std::vector<Lightness> now;
        ASSERT_TRUE(test::runUntil([&] {
            last = std::exchange(now, panesLightness(page(), twoPanes()));
            ++frames;
            if (showsTheTop(now, top)) {
                ++ofTheTop;
            }
            return &page() != left && standsDrawn(now, last);
        }));
        EXPECT_EQ(ofTheTop, 0) << "frames of the chapter's top, out of " << frames;
        EXPECT_FALSE(showsTheTop(settledPixels(), top)) << "the page settles at the chapter's top";
    }
}

INSTANTIATE_TEST_SUITE_P(Window, SettingsReturnFilmTest, ::testing::Values(Panes::One, Panes::Two),
                         [](const ::testing::TestParamInfo<Panes>& panes) {
                             return panes.param == Panes::One ? "OnePane" : "TwoPanes";
                         });

} // namespace
} // namespace vellumry::screens::testing
