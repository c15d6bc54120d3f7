/*
 * Checks the bars around the reading text: which buttons the navigation bar offers in a given
 * state, how tall each bar stands when shown or hidden, and what the action bar and colour bar
 * contain. Each test makes its own copy of the sample edition, starts a run over it, puts the
 * screen at a chapter and compares object names, heights and hidden flags. Edits to the
 * configuration text come before the run is made, while features are switched on the living run
 * and take effect at the next query or redraw.
 */
#include "ReadingScreenRun.h"
#include "app/model/Book.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/Scripture.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/library/ALSReference.h"

#include <QAction>
#include <QFrame>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellumry::reading {
namespace {

using testing::EditionCopy;
using testing::ReadingScreenRun;
using Constants = model::Constants;
using Names = std::vector<std::string>;

// Gives the object names in the order of the buttons, so comparing two lists checks order as well
// as content. A button without a name yields an empty string and so fails the comparison.
Names names(const std::vector<QToolButton*>& buttons) {
    Names found;
    for (const QToolButton* button : buttons) {
        found.push_back(button->objectName().toStdString());
    }
    return found;
}

// An action without an object name is reported as "flex", which is how the flexible spaces show up
// in the expected lists. A real button that lost its name would also read as "flex".
Names actionNames(const QToolBar& bar) {
    Names found;
    for (const QAction* action : bar.actions()) {
        found.push_back(action->objectName().isEmpty() ? "flex" : action->objectName().toStdString());
    }
    return found;
}

// --- The navigation bar's items ---

TEST(ScriptureViewBarsTest, navigationItemsFollowTheStateAndTheFeatures) {
    struct Case {
        bool contentsScreen;
        std::string_view state;
        bool allowAudioOnOff;
        bool chapterOnBar;
        Names left;
        Names right;
    };
    // In the text states the first button depends on the edition: homeButton with a contents
    // screen, navDropDownButton without. The chapter button follows its feature, and the right
    // side has a button only when the chapter has audio and switching is allowed. With audio on,
    // for instance, it is audioOffButton, but with the feature off the list is empty. An unknown
    // state gives two empty lists instead of a default set.
    const Case cases[] = {
        {true, Constants::audioStateContents, true, true, {"navDropDownButton", "contentsTitle"}, {}},
        {false, Constants::audioStateContents, true, true, {"navDropDownButton", "contentsTitle"}, {}},
        {true, Constants::audioStateNoAudio, true, true, {"homeButton", "bookButton", "chapterButton"}, {}},
        {false, Constants::audioStateNoAudio, true, false, {"navDropDownButton", "bookButton"}, {}},
        {false,
         Constants::audioStateOn,
         true,
         true,
         {"navDropDownButton", "bookButton", "chapterButton"},
         {"audioOffButton"}},
        {false,
         Constants::audioStateOff,
         true,
         true,
         {"navDropDownButton", "bookButton", "chapterButton"},
         {"audioButton"}},
        {true, Constants::audioStateOn, false, false, {"homeButton", "bookButton"}, {}},
        {true, Constants::audioStateOff, false, true, {"homeButton", "bookButton", "chapterButton"}, {}},
        {true, "somethingElse", true, true, {}, {}},
    };
    EditionCopy withContents;
    EditionCopy withoutContents;
    // Taking this element out of the configuration is what leaves the edition without a contents
    // screen. It must happen before the run is made from the copy.
    withoutContents.removeFromConfig("<contents-filename>contents.xml</contents-filename>");
    // The order matters: index 0 is the run without contents and index 1 the one with, as the
    // lookup by c.contentsScreen expects. Both copies are declared earlier, so they outlive the
    // runs that read them.
    std::unique_ptr<ReadingScreenRun> runs[] = {std::make_unique<ReadingScreenRun>(withoutContents.assets),
                                                std::make_unique<ReadingScreenRun>(withContents.assets)};
    for (const std::unique_ptr<ReadingScreenRun>& run : runs) {
        run->openAt("JHN", 3);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.contentsScreen ? " with contents" : " without contents"));
        ReadingScreenRun& run = *runs[c.contentsScreen ? 1 : 0];
        // The two runs are shared by the cases, so both features are set each time and no value is
        // left over from an earlier row.
        run.setFeature("audio-allow-turn-on-off", c.allowAudioOnOff);
        run.setFeature("show-chapter-number-on-app-bar", c.chapterOnBar);
        // The state is passed in as an argument, so the screen can stay at John 3 while the items
        // of other states are asked for.
        const ReadingBarsDriver::NavigationItems items = run.screen().barsDriver().navigationItems(c.state);
        EXPECT_EQ(names(items.left), c.left);
        EXPECT_EQ(names(items.right), c.right);
    }
}

// Takes one screen through contents, a chapter without a recording, a chapter with one, audio on,
// and full screen. The steps build on each other: the state left by one is the starting point of
// the next.
TEST(ScriptureViewBarsTest, theBarShowsTheItemsOfTheScreensState) {
    EditionCopy edition;
    ReadingScreenRun run(edition.assets);
    run.setFeature("audio-allow-turn-on-off", true);
    run.setFeature("show-chapter-number-on-app-bar", true);
    run.open();
    ScriptureViewController& screen = run.screen();
    // The sample opens on its contents screen.
    ASSERT_TRUE(screen.state().displayingContents);
    EXPECT_EQ(names(screen.barsDriver().shownNavigationItems().left), (Names{"navDropDownButton", "contentsTitle"}));
    EXPECT_TRUE(screen.barsDriver().shownNavigationItems().right.empty());

    // John 3 has its recording; Genesis 1 has none.
    screen.place().contentsTitlePressed();
    screen.place().goToReference(ALSReference(std::string("GEN"), 1, "1"), false);
    run.settle();
    EXPECT_FALSE(screen.state().currentChapterHasAudio);
    EXPECT_EQ(names(screen.barsDriver().shownNavigationItems().left),
              (Names{"homeButton", "bookButton", "chapterButton"}));
    EXPECT_TRUE(screen.barsDriver().shownNavigationItems().right.empty());

    screen.place().goToReference(ALSReference(std::string("JHN"), 3, "1"), false);
    run.settle();
    ASSERT_TRUE(screen.state().currentChapterHasAudio);
    EXPECT_EQ(names(screen.barsDriver().shownNavigationItems().right), Names{"audioButton"});
    EXPECT_TRUE(screen.bars().vwAudioButton()->isHidden());

    // The flag is set directly on the state, and showCurrentChapter then brings the bars into line
    // with it.
    screen.state().audioOn = true;
    screen.place().showCurrentChapter();
    EXPECT_EQ(names(screen.barsDriver().shownNavigationItems().right), Names{"audioOffButton"});
    const ReadingBars& bars = screen.bars();
    EXPECT_FALSE(bars.vwAudioButton()->isHidden());
    EXPECT_EQ(bars.height(ReadingBars::Bar::AudioButtons).constant(), 30);
    EXPECT_EQ(bars.height(ReadingBars::Bar::AudioDivider).constant(), 1);
    // The recording has timings: the rewind and forward buttons stand in
    // for the position row.
    EXPECT_TRUE(bars.positionView()->isHidden());
    EXPECT_EQ(bars.height(ReadingBars::Bar::Position).constant(), 0);
    // The widget's real height is checked too, since a correct constraint value alone would not
    // prove that the layout obeyed it.
    EXPECT_EQ(bars.vwAudioButton()->height(), 30);

    // Audio on in full screen: the audio bar stays away.
    screen.state().fullscreen = true;
    screen.place().showCurrentChapter();
    // The test leaves audioOn set, yet the bar offers audioButton again, so full screen counts as
    // audio off for the choice of button.
    EXPECT_EQ(names(screen.barsDriver().shownNavigationItems().right), Names{"audioButton"});
    EXPECT_TRUE(bars.vwAudioButton()->isHidden());
}

// --- The bars' heights ---

TEST(ScriptureViewBarsTest, eachBarShowsAtItsHeightAndHidesAtZero) {
    EditionCopy edition;
    ReadingScreenRun run(edition.assets);
    run.openAt("JHN", 3);
    ScriptureViewController& screen = run.screen();
    const ReadingBars& bars = screen.bars();
    // Ties a height constraint to the widget it governs and to the height expected when shown. The
    // pointers refer into the run's screen and are valid only while the run lives.
    struct Bar {
        const BarHeight* height;
        double shown;
        QWidget* view;
    };
    // One hide switch with the bars it moves together: the audio buttons take their divider line
    // along, while the other switches are checked against a single bar.
    struct Part {
        const char* name;
        std::function<void(bool)> hide;
        std::vector<Bar> bars;
    };
    const Part parts[] = {
        {"audio buttons",
         [&](bool hide) { screen.bars().hideAudioButtons(hide); },
         {{&bars.height(ReadingBars::Bar::AudioButtons), 30, bars.vwAudioButton()},
          {&bars.height(ReadingBars::Bar::AudioDivider), 1, bars.audioDividerLine()}}},
        {"position row",
         [&](bool hide) { screen.bars().hidePositionView(hide); },
         {{&bars.height(ReadingBars::Bar::Position), 30, bars.positionView()}}},
        {"picture-book audio bar",
         [&](bool hide) { screen.pageRequests().hideImageAudioView(hide); },
         {{&bars.height(ReadingBars::Bar::ImageAudio), 30, bars.imageAudioView()}}},
        {"picture-book title",
         [&](bool hide) { screen.bars().hideImageTitleView(hide); },
         {{&bars.height(ReadingBars::Bar::ImageTitle), 30, bars.view(ReadingBars::Bar::ImageTitle)}}},
        {"action bar",
         [&](bool hide) { screen.barsDriver().hideActionBar(hide); },
         {{&bars.height(ReadingBars::Bar::Action), 44, bars.taskActionBar()}}},
        {"colour bar",
         [&](bool hide) { screen.bars().hideColorBar(hide); },
         {{&bars.height(ReadingBars::Bar::Color), 44, bars.colorBar()}}},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        // Showing comes first and hiding last, so each part ends hidden before the next begins.
        // That keeps the action bar out of the way when the colour bar, which cannot share the
        // screen with it, has its turn.
        for (const bool hide : {false, true}) {
            part.hide(hide);
            for (const Bar& bar : part.bars) {
                // Constraint, hidden flag and maximum height have to agree. For the action bar
                // that means 44, visible and 44 when shown, then 0, hidden and 0.
                EXPECT_EQ(bar.height->constant(), hide ? 0 : bar.shown);
                EXPECT_EQ(bar.view->isHidden(), hide);
                EXPECT_EQ(bar.view->maximumHeight(), hide ? 0 : static_cast<int>(bar.shown));
            }
        }
    }
    // The loop hid both picture-book bars last, so these are the offsets that hold after hiding.
    EXPECT_EQ(bars.imageAudioViewBottomConstraint(), screen.state().audioViewVisibleConstraintValue);
    EXPECT_EQ(bars.imageTitleViewTopConstraint(), 0);
}

// The action bar and the colour bar never show together; hiding the action
// bar brings the audio bar back while the audio is on.
TEST(ScriptureViewBarsTest, theActionBarTakesTheColourBarsPlaceAndGivesBackTheAudioBar) {
    EditionCopy edition;
    ReadingScreenRun run(edition.assets);
    run.openAt("JHN", 3);
    ScriptureViewController& screen = run.screen();
    // The colour bar is shown first so that the action bar has something to displace; otherwise
    // the check below would pass without proving anything.
    screen.bars().hideColorBar(false);
    screen.barsDriver().hideActionBar(false);
    EXPECT_TRUE(screen.bars().colorBar()->isHidden());
    screen.state().audioOn = true;
    // The audio bar is put away by hand beforehand, so its return can only come from hiding the
    // action bar.
    screen.barsDriver().hideAudioBar(true);
    screen.barsDriver().hideActionBar(true);
    EXPECT_FALSE(screen.bars().vwAudioButton()->isHidden());
}

TEST(ScriptureViewBarsTest, theActionBarHoldsTheButtonsOfTheFeaturesOn) {
    struct Case {
        std::vector<std::string> on;
        Names items;
    };
    const std::vector<std::string> all = {"text-select-play-audio", "annotation-highlights", "annotation-notes",
                                          "annotation-bookmarks",   "text-select-copy",      "text-select-share"};
    // A flexible space follows each button except the share button. All six features give 6
    // buttons and 5 spaces, highlight and copy alone end in a trailing space, and share alone has
    // none.
    const Case cases[] = {
        {all,
         {"actionPlayButton", "flex", "actionHighlightButton", "flex", "actionNoteButton", "flex",
          "actionBookmarkButton", "flex", "actionCopyButton", "flex", "actionShareButton"}},
        {{"text-select-share"}, {"actionShareButton"}},
        {{"annotation-highlights", "text-select-copy"}, {"actionHighlightButton", "flex", "actionCopyButton", "flex"}},
        {{}, {}},
    };
    EditionCopy edition;
    ReadingScreenRun run(edition.assets);
    run.openAt("JHN", 3);
    ScriptureViewController& screen = run.screen();
    ASSERT_TRUE(screen.state().currentChapterHasAudio);
    for (const Case& c : cases) {
        // Each feature is set explicitly on or off, because the run is shared and would otherwise
        // keep what the previous case switched on.
        for (const std::string& feature : all) {
            run.setFeature(feature, std::find(c.on.begin(), c.on.end(), feature) != c.on.end());
        }
        screen.place().showCurrentChapter();
        EXPECT_EQ(actionNames(*screen.bars().taskActionBar()), c.items);
        // Nothing is selected: the bar waits hidden.
        EXPECT_TRUE(screen.bars().taskActionBar()->isHidden());
    }
}

// --- The colour bar ---

TEST(ScriptureViewBarsTest, theColourBarHoldsOneSwatchPerPenAndTheClearButton) {
    struct Case {
        int pens;
        Names items;
    };
    // Each pen is followed by a space, and the clear button closes the row: 3 pens make 3 + 3 + 1
    // = 7 actions. Without pens one space remains in front of the clear button, which makes 2.
    const Case cases[] = {
        {3, {"1", "flex", "2", "flex", "3", "flex", "clearHighlighting"}},
        {0, {"flex", "clearHighlighting"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pens);
        EditionCopy edition;
        ReadingScreenRun run(edition.assets);
        ALCStyles& styles = run.context.scripture().loadedLibrary()->getConfig().getStyles();
        // The number of pens follows from the div.hlp styles the edition defines. For 3 pens,
        // numbers 4 and 5 are removed; for 0, all of 1 to 5. This is done before the screen opens,
        // so the bar is built from the reduced set.
        for (int pen = c.pens + 1; pen <= 5; ++pen) {
            styles.removeStyle("div.hlp" + std::to_string(pen));
        }
        run.openAt("JHN", 3);
        QToolBar& bar = *run.screen().bars().colorBar();
        EXPECT_EQ(actionNames(bar), c.items);
        // The pens between flexible spaces, a flexible space, the clear button.
        EXPECT_EQ(bar.actions().size(), c.pens > 0 ? 2 * c.pens + 1 : 2);
        EXPECT_TRUE(bar.isHidden());
        for (QAction* action : bar.actions()) {
            if (action->objectName().isEmpty() || action->objectName() == QStringLiteral("clearHighlighting")) {
                continue;
            }
            QWidget* swatch = bar.widgetForAction(action);
            ASSERT_NE(swatch, nullptr);
            EXPECT_EQ(swatch->accessibleName(), QStringLiteral("Highlight colour %1").arg(action->objectName()));
            // value(0) returns an invalid size when the icon has no pixmaps, so an empty icon
            // fails the comparison instead of reading past the list.
            const QSize size = action->icon().availableSizes().value(0);
            EXPECT_EQ(size, QSize(36, 36));
        }
    }
}

TEST(ScriptureViewBarsTest, theBookButtonCarriesTheDropDownMark) {
    EditionCopy edition;
    ReadingScreenRun run(edition.assets);
    run.openAt("JHN", 3);
    // The escape is the small down-pointing triangle, set after the book's name and a space.
    EXPECT_EQ(run.screen().barsDriver().bookButton()->text(), QStringLiteral("John \u25BE"));
}

} // namespace
} // namespace vellumry::reading
