/*
 * Checks the reading screen's modes: full screen, orientation lock, resizing, colour theme and the
 * style of popovers. Each test opens a reading screen on its own copy of the edition and changes
 * one thing. The outcome is read from the screen's state and bars, from the scripts its fake web
 * view was sent, or from the log where the desktop can do no more than report. Expected colours
 * come from the theme service itself, so the tests hold the widgets to the theme and not to fixed
 * values.
 */
#include "ReadingScreenRun.h"
#include "app/model/Book.h"
#include "app/platform/fakes/FakeWebView.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/settings/TextSizeViewController.h"
#include "app/services/ColorContrast.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "scripture/library/ALSBook.h"

#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vellumry::reading {
namespace {

using testing::EditionCopy;
using testing::ReadingScreenRun;

// Needs a screen that already shows a page backed by the fake web view. The view belongs to that
// page, so fetch it again once another page may have taken its place.
platform::FakeWebView& pane1Of(ScriptureViewController& screen) {
    ScripturePageViewController* page = screen.currentPage();
    EXPECT_NE(page, nullptr);
    auto* view = dynamic_cast<platform::FakeWebView*>(page->webView());
    EXPECT_NE(view, nullptr);
    return *view;
}

// Answers the scroll scripts as a page of that height scrolled to y.
void answerScrolls(platform::FakeWebView& view, std::string height, std::string y, std::string x = "0") {
    // The handler stays with the view after this function returns, so it captures the three
    // answers by value. Scripts are told apart by a piece of their text, and the first match wins.
    view.setScriptHandler([=](const std::string& script) -> platform::WebView::ScriptResult {
        if (script.find("calcScrollHeight") != std::string::npos) {
            return {true, height, ""};
        }
        if (script.find("calcScrollY") != std::string::npos) {
            return {true, y, ""};
        }
        if (script.find("pageXOffset") != std::string::npos) {
            return {true, x, ""};
        }
        // Any other script gets the default result, with no value.
        return {};
    });
}

// Counts only scripts that begin with the call and keeps the order in which they were sent; a
// scroll buried inside a longer script is not found.
std::vector<std::string> scrollsTo(const platform::FakeWebView& view) {
    std::vector<std::string> found;
    for (const std::string& script : view.scripts()) {
        if (script.starts_with("window.scrollTo(")) {
            found.push_back(script);
        }
    }
    return found;
}

// --- Full screen ---

TEST(ScriptureViewScreenModesTest, aDoubleClickHidesTheNavigationStatusAndAudioBarsTogetherAndBringsThemBack) {
    for (const bool audioOn : {true, false}) {
        SCOPED_TRACE(audioOn ? "audio on" : "audio off");
        EditionCopy edition;
        ReadingScreenRun run(edition.assets);
        run.openAt("JHN", 3);
        ScriptureViewController& screen = run.screen();
        // The chapter has audio, which leaves audioOn as the one difference between the two
        // rounds.
        ASSERT_TRUE(screen.state().currentChapterHasAudio);
        screen.state().audioOn = audioOn;
        // The flag is set directly on the state, so the chapter is shown again to bring the bars
        // in line with it.
        screen.place().showCurrentChapter();
        run.settle();
        EXPECT_EQ(screen.bars().vwAudioButton()->isHidden(), !audioOn);
        // Taken only after the chapter was shown again, so that the clicks go to the page now on
        // screen.
        QWidget* pane = screen.currentPage()->panes().webViewWidget();
        ASSERT_NE(pane, nullptr);

        QTest::mouseDClick(pane, Qt::LeftButton);
        EXPECT_TRUE(screen.state().fullscreen);
        EXPECT_TRUE(run.navigation->isNavigationBarHidden());
        EXPECT_TRUE(screen.screenModes().prefersStatusBarHidden());
        EXPECT_TRUE(screen.bars().vwAudioButton()->isHidden());

        QTest::mouseDClick(pane, Qt::LeftButton);
        EXPECT_FALSE(screen.state().fullscreen);
        EXPECT_FALSE(run.navigation->isNavigationBarHidden());
        EXPECT_FALSE(screen.screenModes().prefersStatusBarHidden());
        // Leaving full screen does not simply show everything: with audio off, the audio bar has
        // to stay hidden.
        EXPECT_EQ(screen.bars().vwAudioButton()->isHidden(), !audioOn);
    }
}

// The bar's own state decides: a bar another screen hid is shown again.
TEST(ScriptureViewScreenModesTest, fullScreenFollowsTheNavigationBarsOwnState) {
    EditionCopy edition;
    ReadingScreenRun run(edition.assets);
    run.openAt("JHN", 3);
    // The bar is now hidden although the screen is not in full screen. A toggle that merely
    // flipped its own flag would enter full screen here and leave the bar hidden.
    run.navigation->setNavigationBarHidden(true);
    run.screen().screenModes().toggleFullScreen();
    EXPECT_FALSE(run.screen().state().fullscreen);
    EXPECT_FALSE(run.navigation->isNavigationBarHidden());
}

// --- Orientation ---

TEST(ScriptureViewScreenModesTest, aBooksOrientationLockForcesOnlyTheRotationsItNeeds) {
    // One change of lock: the lock before, the new book's lock, how the device is held, the
    // rotation that should be forced, and the orientations allowed afterwards. No value for lock
    // means that the book does not set the feature at all.
    struct Case {
        const char* name;
        std::string previous;
        std::optional<std::string> lock;
        bool portrait;
        std::optional<std::string> forced;
        ReadingScreenModes::OrientationMask allowed;
    };
    using Mask = ReadingScreenModes::OrientationMask;
    // The allowed orientations follow from the new lock alone, while a forced rotation also
    // depends on the old lock and the way the device is held. Going from portrait to landscape
    // forces a turn when upright and nothing when already sideways. The same lock twice forces
    // nothing, even if the device is held the other way.
    const Case cases[] = {
        {"landscape to none, upright", "landscape", std::nullopt, true, "portrait", Mask::All},
        {"landscape to none, sideways", "landscape", std::nullopt, false, std::nullopt, Mask::All},
        {"portrait to landscape, upright", "portrait", "landscape", true, "landscape right", Mask::Landscape},
        {"portrait to landscape, sideways", "portrait", "landscape", false, std::nullopt, Mask::Landscape},
        {"same lock twice", "landscape", "landscape", true, std::nullopt, Mask::Landscape},
        {"no value to none, sideways", "", "none", false, "portrait", Mask::All},
        {"landscape to portrait, sideways", "landscape", "portrait", false, "portrait", Mask::Portrait},
        {"portrait to no value, sideways", "portrait", std::nullopt, false, "landscape", Mask::All},
        {"portrait to no value, upright", "portrait", std::nullopt, true, std::nullopt, Mask::All},
    };
    EditionCopy edition;
    ReadingScreenRun run(edition.assets);
    run.openAt("JHN", 3);
    ScriptureViewController& screen = run.screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens::DeviceTraits traits;
        traits.orientation = c.portrait ? screens::DeviceOrientation::Portrait : screens::DeviceOrientation::Landscape;
        run.navigator.traits().setOverride(traits);
        // Puts the earlier lock in place by hand, so the cases do not depend on the order they run
        // in.
        screen.screenModes().setOrientationLock(c.previous);
        // A new core book for each case, so that a lock set for one does not linger in the next.
        // The model book is given a pointer to it, so it is declared first and outlives it.
        ALSBook core;
        if (c.lock) {
            core.getFeatures().setValue("lock-orientation", *c.lock);
        }
        const model::Book book("C01", run.context.scripture(), &core, std::nullopt, std::nullopt, std::nullopt,
                               std::nullopt);
        // Starts only after the setup, so the lines it holds come from applying the lock.
        log::Capture capture;
        screen.screenModes().applyOrientationLock(book);
        const std::vector<std::string> lines = capture.lines();
        if (c.forced) {
            // The desktop cannot be turned, so the log line is the only trace of a forced
            // rotation.
            EXPECT_EQ(lines, std::vector<std::string>{"Orientation not forced on the desktop: " + *c.forced});
        } else {
            // The message is put together only when the check fails, so front() is not called on
            // an empty list.
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
        // A book without the feature clears the stored lock, whereas "none" is stored as it
        // stands.
        EXPECT_EQ(screen.screenModes().orientationLock(), c.lock.value_or(""));
        EXPECT_EQ(screen.screenModes().supportedInterfaceOrientations(), c.allowed);
    }
}

// --- The scroll position ---

// A window turned on its side leaves the reader's place to the page, which
// keeps the verse it shows as it is laid out anew: the screen neither asks
// the page where it is nor moves it (on the contents screen's page, whose
// scroll functions a chapter page's are not, either).
TEST(ScriptureViewScreenModesTest, aRotationLeavesThePlaceToThePage) {
    struct Case {
        const char* what;
        bool contents;
    };
    for (const Case& c : {Case{"a chapter", false}, Case{"the contents screen", true}}) {
        SCOPED_TRACE(c.what);
        EditionCopy edition;
        ReadingScreenRun run(edition.assets);
        run.window.resize(1024, 768);
        if (c.contents) {
            // Opened without a saved place, which on this edition leads to the contents; the other
            // case goes straight to a chapter.
            run.open();
            ASSERT_TRUE(run.screen().state().displayingContents) << "a first start on the sample shows its contents";
        } else {
            run.openAt("JHN", 3);
        }
        platform::FakeWebView& view = pane1Of(run.screen());
        // The page claims to be scrolled halfway, 2000 of 4000, so a screen that did ask would
        // have a real position to restore and would give itself away.
        answerScrolls(view, "4000", "2000");
        // From wider than high to higher than wide, which is what turning the window amounts to.
        run.window.resize(600, 900);
        run.settle();
        for (const std::string& script : view.scripts()) {
            // This one piece of text matches both the height and the position script,
            // calcScrollHeight and calcScrollY.
            EXPECT_EQ(script.find("calcScroll"), std::string::npos) << script;
        }
        EXPECT_TRUE(scrollsTo(view).empty());
    }
}

// --- The theme ---

TEST(ScriptureViewScreenModesTest, aThemeChangeRecoloursTheBarsAndThePage) {
    EditionCopy edition;
    ReadingScreenRun run(edition.assets);
    run.openAt("JHN", 3);
    ScriptureViewController& screen = run.screen();
    // A reference to the live service: the same calls return the new theme's colours once the
    // theme has changed, so they serve as the expected values throughout.
    const services::ThemeColors& colors = run.context.scripture().services()->colors();
    const ReadingBars& bars = screen.bars();
    // The more button's dark grey is darker where it would not read on the
    // bar (or on the fill under the pointer).
    const auto readsOnTheBar = [&colors](const QToolButton& button) {
        return services::contrastRatio(button.palette().color(QPalette::ButtonText),
                                       colors.audioBarBackgroundColor()) >= services::kReadableContrast;
    };
    EXPECT_TRUE(readsOnTheBar(*bars.btnMore()));
    // The adjustment may only go towards darker; a button lighter than the plain dark grey fails.
    EXPECT_LE(bars.btnMore()->palette().color(QPalette::ButtonText).lightness(), QColor(Qt::darkGray).lightness());
    platform::FakeWebView& view = pane1Of(screen);
    // Remembered so that the last script can later be shown to come from the theme change and not
    // from loading the page.
    const std::size_t before = view.scripts().size();

    screen.changeColorTheme("Dark");
    ASSERT_TRUE(colors.themes().isDarkTheme());
    EXPECT_EQ(bars.positionView()->palette().color(QPalette::Window), colors.audioBarBackgroundColor());
    EXPECT_EQ(bars.vwAudioButton()->palette().color(QPalette::Window), colors.audioBarBackgroundColor());
    EXPECT_EQ(bars.audioDividerLine()->palette().color(QPalette::Window), colors.borderColor("ui.pane1"));
    EXPECT_EQ(screen.palette().color(QPalette::Window), colors.viewerBackgroundColor());
    // This bar is coloured through its style sheet and not its palette, so the colour's name is
    // looked for in the text.
    EXPECT_NE(bars.taskActionBar()->styleSheet().indexOf(colors.textSelectBarBackgroundColor().name()), -1);
    EXPECT_EQ(bars.vwAudioButton()->palette().color(QPalette::ButtonText), QColor(Qt::white));
    EXPECT_EQ(bars.btnPlay()->palette().color(QPalette::ButtonText), QColor(Qt::white));
    EXPECT_EQ(bars.btnMore()->palette().color(QPalette::ButtonText), QColor(Qt::lightGray));
    EXPECT_EQ(run.navigation->navigationBar().appearance().barColor, colors.actionBarBackgroundColor());
    // The page takes the theme's background and its colour rules.
    const QColor background = colors.viewerBackgroundColor();
    // The view holds its background as one number with red in the highest of three bytes. Red 1,
    // green 2 and blue 3 would give 0x010203.
    EXPECT_EQ(view.backgroundColor(), (static_cast<std::uint32_t>(background.red()) << 16) |
                                          (static_cast<std::uint32_t>(background.green()) << 8) |
                                          static_cast<std::uint32_t>(background.blue()));
    // Without this, the last script could be an old one, and the checks below would say nothing
    // about the change.
    ASSERT_GT(view.scripts().size(), before);
    const std::string& recolour = view.scripts().back();
    EXPECT_NE(recolour.find("changeColors"), std::string::npos);
    EXPECT_NE(recolour.find("['body.single', 'background-color: " +
                            run.context.scripture().loadedLibrary()->getConfig().getViewerBackgroundColor() + "']"),
              std::string::npos);

    // Going back shows that the dark theme leaves nothing behind: the text turns black again and
    // the more button gets a readable grey once more.
    screen.changeColorTheme("Normal");
    EXPECT_EQ(bars.vwAudioButton()->palette().color(QPalette::ButtonText), QColor(Qt::black));
    EXPECT_EQ(bars.btnPlay()->palette().color(QPalette::ButtonText), QColor(Qt::black));
    EXPECT_EQ(bars.vwAudioButton()->palette().color(QPalette::Window), colors.audioBarBackgroundColor());
    EXPECT_TRUE(readsOnTheBar(*bars.btnMore()));
}

// --- Popovers ---

// A popover learns whether the window is compact; the text-size popover
// stays a popover on a phone-like window, another screen takes the context.
TEST(ScriptureViewScreenModesTest, aPopoverIsToldWhetherTheWindowIsCompact) {
    using Style = ReadingScreenModes::PresentationStyle;
    EditionCopy edition;
    ReadingScreenRun run(edition.assets);
    run.openAt("JHN", 3);
    screens::DeviceTraits phone;
    phone.idiom = screens::DeviceIdiom::Phone;
    const screens::DeviceTraits pad;
    // Neither screen is ever presented; the question is put to the screen modes directly.
    settings::TextSizeViewController textSize(run.context);
    screens::CommonViewController other(run.context);
    struct Case {
        screens::CommonViewController* presented;
        screens::DeviceTraits traits;
        Style style;
        bool compact;
    };
    // The style depends only on which screen is presented, and compact only on the window's
    // traits. Each screen is asked first as on a phone and then with the default traits, so a
    // compact flag that was set but never cleared would fail in the second row.
    const Case cases[] = {
        {&textSize, phone, Style::None, true},
        {&textSize, pad, Style::None, false},
        {&other, phone, Style::CurrentContext, true},
        {&other, pad, Style::CurrentContext, false},
    };
    for (const Case& c : cases) {
        // Asking for the style is also what tells the presented screen whether it is compact, so
        // this has to come before the next check.
        EXPECT_EQ(run.screen().screenModes().adaptivePresentationStyle(*c.presented, c.traits), c.style);
        EXPECT_EQ(c.presented->compactMode(), c.compact);
    }
}

} // namespace
} // namespace vellumry::reading
