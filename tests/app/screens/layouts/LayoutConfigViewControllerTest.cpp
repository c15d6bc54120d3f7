#include "LayoutFixture.h"

#include "app/screens/layouts/SinglePaneLayoutViewController.h"
#include "app/screens/layouts/TwoPaneLayoutViewController.h"
#include "app/screens/layouts/VerseByVerseLayoutViewController.h"
#include "app/services/Scripture.h"
#include "scripture/writer/ALSLayoutMode.h"

#include <QPushButton>
#include <QTabBar>

#include <optional>

namespace vellumry::layouts::testing {
namespace {

using Constants = model::Constants;

class LayoutConfigViewControllerTest : public LayoutFixture {
protected:
    std::optional<std::string> stored(std::string_view key) { return platform.prefs.text(key); }
    std::vector<std::string> currentIds() { return services().bookCollections().currentBookCollectionIds(); }
};

TEST_F(LayoutConfigViewControllerTest, offersOneTabPerEnabledLayoutAndHidesABarOfOne) {
    struct Case {
        bool single, two, verses;
        int singleIndex, twoIndex, versesIndex;
        bool barHidden;
    };
    const std::vector<Case> cases{
        {true, true, true, 0, 1, 2, false},       {false, true, false, -1, 0, -1, true},
        {true, false, true, 0, -1, 1, false},     {false, false, true, -1, -1, 0, true},
        {false, false, false, -1, -1, -1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.single) + std::to_string(test.two) + std::to_string(test.verses));
        start();
        setLayoutEnabled(ALSLayoutMode::SINGLE_PANE, test.single);
        setLayoutEnabled(ALSLayoutMode::TWO_PANE, test.two);
        setLayoutEnabled(ALSLayoutMode::VERSE_BY_VERSE, test.verses);
        LayoutConfigViewController& config = openConfiguration();
        EXPECT_EQ(config.singlePaneIndex(), test.singleIndex);
        EXPECT_EQ(config.twoPaneIndex(), test.twoIndex);
        EXPECT_EQ(config.verseByVerseIndex(), test.versesIndex);
        const int tabs = static_cast<int>(test.single) + static_cast<int>(test.two) + static_cast<int>(test.verses);
        EXPECT_EQ(static_cast<int>(config.tabVC()->viewControllers().size()), tabs);
        EXPECT_EQ(config.tabVC()->tabBar()->count(), tabs);
        EXPECT_EQ(config.tabVC()->tabBar()->isHidden(), test.barHidden);
        if (test.two) {
            EXPECT_NE(dynamic_cast<TwoPaneLayoutViewController*>(&tab(config, test.twoIndex)), nullptr);
        }
        if (test.verses) {
            EXPECT_NE(dynamic_cast<VerseByVerseLayoutViewController*>(&tab(config, test.versesIndex)), nullptr);
        }
    }
}

TEST_F(LayoutConfigViewControllerTest, onlyTwoPanesEnabledShowsThatTabAsDisplayed) {
    start();
    setLayoutEnabled(ALSLayoutMode::SINGLE_PANE, false);
    setLayoutEnabled(ALSLayoutMode::VERSE_BY_VERSE, false);
    LayoutConfigViewController& config = openConfiguration();
    // The stored layout "single" has no tab here: the first (only) tab shows.
    EXPECT_EQ(config.tabVC()->selectedIndex(), 0);
    EXPECT_EQ(services().layoutSettings().currentDisplayed, Constants::layoutTwo);
    EXPECT_TRUE(config.tabVC()->tabBar()->isHidden());
}

TEST_F(LayoutConfigViewControllerTest, opensOnTheStoredLayoutsTab) {
    for (const std::string_view layout :
         {Constants::layoutSingle, Constants::layoutTwo, Constants::layoutVerseByVerse}) {
        SCOPED_TRACE(layout);
        platform.prefs.setText(Constants::lastLayoutKey, std::string(layout));
        start();
        LayoutConfigViewController& config = openConfiguration();
        const int expected = layout == Constants::layoutSingle ? config.singlePaneIndex()
                             : layout == Constants::layoutTwo  ? config.twoPaneIndex()
                                                               : config.verseByVerseIndex();
        EXPECT_EQ(config.tabVC()->selectedIndex(), expected);
        EXPECT_EQ(services().layoutSettings().currentDisplayed, layout);
    }
}

TEST_F(LayoutConfigViewControllerTest, theTabShownLastIsTheOneApplied) {
    platform.prefs.setText(Constants::lastLayoutKey, std::string(Constants::layoutVerseByVerse));
    start();
    LayoutConfigViewController& config = openConfiguration();
    selectTab(config, config.singlePaneIndex());
    EXPECT_EQ(services().layoutSettings().currentDisplayed, Constants::layoutSingle);
    QTest::mouseClick(config.okButton(), Qt::LeftButton);
    flushDeletions();
    EXPECT_EQ(stored(Constants::lastLayoutKey), std::string(Constants::layoutSingle));
    EXPECT_EQ(currentIds(), std::vector<std::string>{"C01"});
    EXPECT_EQ(navigator().topScreen(), &reading());
}

TEST_F(LayoutConfigViewControllerTest, okStoresTheTwoPanesAndReloadsTheReadingScreenInPlace) {
    start();
    model::BookCollection* web = scripture().currentBookCollection();
    web->setCurrentBook(web->flattenedBook(web->bookIndex("JHN")));
    reading().book = web->bookIndex("JHN");
    reading().chapter = 3;
    LayoutConfigViewController& config = openConfiguration();
    selectTab(config, config.twoPaneIndex());
    QTest::mouseClick(config.okButton(), Qt::LeftButton);
    flushDeletions();

    EXPECT_EQ(stored(Constants::lastLayoutKey), std::string(Constants::layoutTwo));
    EXPECT_EQ(stored("splitID1"), std::string("C01"));
    EXPECT_EQ(stored("splitID2"), std::string("C02"));
    EXPECT_EQ(stored("book-collection"), std::string("C01"));
    EXPECT_EQ(currentIds(), (std::vector<std::string>{"C01", "C02"}));
    EXPECT_TRUE(scripture().isTwoPaneLayout());
    const std::vector<std::string> expected{
        "keepPlace", "forceReload true", "initialChapter false", "book " + std::to_string(web->bookIndex("JHN")),
        "chapter 3", "layoutDirection"};
    EXPECT_EQ(reading().calls, expected);
    EXPECT_EQ(navigator().topScreen(), &reading());
}

TEST_F(LayoutConfigViewControllerTest, aBookTheNewFirstCollectionLacksGoesToItsFirstBook) {
    addThirdCollection();
    start();
    model::BookCollection* web = scripture().currentBookCollection();
    web->setCurrentBook(web->flattenedBook(web->bookIndex("ROM")));
    reading().chapter = 8;
    LayoutConfigViewController& config = openConfiguration();
    selectTab(config, config.singlePaneIndex());
    pick(tab(config, config.singlePaneIndex()), 0, kThird);
    config.okButtonPressed();
    flushDeletions();
    EXPECT_EQ(currentIds(), std::vector<std::string>{"C03"});
    // Its first book, John, has no introduction: chapter 1.
    EXPECT_EQ(reading().calls.at(3), "book 0");
    EXPECT_EQ(reading().calls.at(4), "chapter 1");
}

TEST_F(LayoutConfigViewControllerTest, verseByVerseWithoutAThirdCollectionStoresItEmpty) {
    addThirdCollection();
    platform.prefs.setText("vvID3", "C03");
    start();
    LayoutConfigViewController& config = openConfiguration();
    selectTab(config, config.verseByVerseIndex());
    CommonLayoutViewController& verses = tab(config, config.verseByVerseIndex());
    EXPECT_EQ(rowTexts(verses).at(2), "3    " + std::string(kThird));
    pick(verses, 2, "----------");
    EXPECT_EQ(verses.selections().at(2), "-");
    EXPECT_EQ(rowTexts(verses).at(2), "3    ----------");
    config.okButtonPressed();
    flushDeletions();
    EXPECT_EQ(stored(Constants::lastLayoutKey), std::string(Constants::layoutVerseByVerse));
    EXPECT_EQ(stored("vvID1"), std::string("C01"));
    EXPECT_EQ(stored("vvID2"), std::string("C02"));
    EXPECT_EQ(stored("vvID3"), std::string());
    EXPECT_EQ(currentIds(), (std::vector<std::string>{"C01", "C02"}));
}

TEST_F(LayoutConfigViewControllerTest, verseByVerseWithAThirdCollectionMakesThreeCurrent) {
    addThirdCollection();
    start();
    LayoutConfigViewController& config = openConfiguration();
    selectTab(config, config.verseByVerseIndex());
    CommonLayoutViewController& verses = tab(config, config.verseByVerseIndex());
    pick(verses, 2, kThird);
    config.okButtonPressed();
    flushDeletions();
    EXPECT_EQ(stored("vvID3"), std::string("C03"));
    EXPECT_EQ(currentIds(), (std::vector<std::string>{"C01", "C02", "C03"}));
}

TEST_F(LayoutConfigViewControllerTest, cancelStoresNothingEvenAfterPicksAndTabChanges) {
    platform.prefs.setText(Constants::lastLayoutKey, std::string(Constants::layoutTwo));
    start();
    LayoutConfigViewController& config = openConfiguration();
    pick(tab(config, config.twoPaneIndex()), 0, kBsb);
    selectTab(config, config.verseByVerseIndex());
    QTest::mouseClick(config.cancelButton(), Qt::LeftButton);
    flushDeletions();
    EXPECT_EQ(stored(Constants::lastLayoutKey), std::string(Constants::layoutTwo));
    EXPECT_EQ(stored("splitID1"), std::nullopt);
    EXPECT_EQ(stored("splitID2"), std::nullopt);
    EXPECT_TRUE(reading().calls.empty());
    EXPECT_EQ(navigator().topScreen(), &reading());
}

TEST_F(LayoutConfigViewControllerTest, picksSurviveSwitchingTabsAndBack) {
    start();
    LayoutConfigViewController& config = openConfiguration();
    selectTab(config, config.twoPaneIndex());
    CommonLayoutViewController& two = tab(config, config.twoPaneIndex());
    pick(two, 0, kBsb);
    selectTab(config, config.verseByVerseIndex());
    selectTab(config, config.twoPaneIndex());
    EXPECT_EQ(rowIds(two), (std::vector<std::string>{"C02", "C01"}));
}

} // namespace
} // namespace vellumry::layouts::testing
