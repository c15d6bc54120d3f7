/*
 * Pins the values a reading screen's state holds straight after construction, before any page or
 * book has been shown.
 */
#include "ReadingFixture.h"

namespace vellumry::reading::testing {
namespace {

class ReadingScreenStateTest : public ReadingFixture {};

TEST_F(ReadingScreenStateTest, freshReadingScreenStartsOnItsFirstAppearanceWithNothingShown) {
    // Built separately from the state inside readingScreen, so nothing the fixture does can have
    // changed it.
    const ReadingScreenState state(fakes.prefs, context.player());
    EXPECT_TRUE(state.firstAppearance);
    EXPECT_TRUE(state.needPageViewInitialization);
    EXPECT_TRUE(state.setInitialChapter);
    EXPECT_EQ(state.switchingToChapterNumber, -1) << "0 would be an introduction";
    EXPECT_EQ(state.audioViewVisibleConstraintValue, 0.0);
    EXPECT_EQ(state.audioViewHiddenConstraintValue, -40.0);
    // Addresses are compared: the state has to refer to the very store and player passed in, not
    // to copies.
    EXPECT_EQ(state.prefs, &fakes.prefs);
    EXPECT_EQ(state.player, &context.player());
    EXPECT_FALSE(state.shownBook);
    EXPECT_EQ(state.currentPageView, nullptr);
    EXPECT_FALSE(state.audioOn);
    EXPECT_FALSE(state.isLoading);
    EXPECT_FALSE(state.displayingContents);
    EXPECT_FALSE(state.highlightVerse);
    EXPECT_EQ(state.chapterNumber, 0);
    EXPECT_TRUE(state.mVerseNumber.empty());
}

} // namespace
} // namespace vellumry::reading::testing
