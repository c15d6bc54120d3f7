#include "LayoutFixture.h"

#include "app/screens/framework/NavigationBar.h"

#include <QPushButton>

namespace vellumry::layouts::testing {
namespace {

using Constants = model::Constants;

class LayoutSelectionTest : public LayoutFixture {
protected:
    CommonLayoutViewController& openTab(std::string_view layout) {
        LayoutConfigViewController& config = openConfiguration();
        const int index = layout == Constants::layoutSingle ? config.singlePaneIndex()
                          : layout == Constants::layoutTwo  ? config.twoPaneIndex()
                                                            : config.verseByVerseIndex();
        selectTab(config, index);
        return tab(config, index);
    }
    BCListTableViewController* shownList() {
        return dynamic_cast<BCListTableViewController*>(&screens::visibleControllerOrSelf(*navigator().topScreen()));
    }
    static std::vector<std::string> listTexts(const BCListTableViewController& list) {
        std::vector<std::string> texts;
        for (int row = 0; row < list.rowCount(); ++row) {
            texts.push_back(list.cell(row)->bcNameLabel()->text().toStdString());
        }
        return texts;
    }
};

TEST_F(LayoutSelectionTest, rowsShowTheStoredOrDefaultCollections) {
    struct Case {
        std::string_view layout;
        bool thirdCollection;
        std::vector<std::string> texts;
        std::vector<std::string> ids;
    };
    const std::string web(kWeb);
    const std::string bsb(kBsb);
    const std::vector<Case> cases{
        {Constants::layoutSingle, false, {web}, {"C01"}},
        {Constants::layoutTwo, false, {"1    " + web, "2    " + bsb}, {"C01", "C02"}},
        // The sample's two collections give two verse-by-verse rows.
        {Constants::layoutVerseByVerse, false, {"1    " + web, "2    " + bsb}, {"C01", "C02"}},
        {Constants::layoutVerseByVerse, true, {"1    " + web, "2    " + bsb, "3    ----------"}, {"C01", "C02", ""}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.layout) + (test.thirdCollection ? " of three" : ""));
        if (test.thirdCollection) {
            addThirdCollection();
        }
        start();
        CommonLayoutViewController& screen = openTab(test.layout);
        EXPECT_EQ(rowTexts(screen), test.texts);
        EXPECT_EQ(rowIds(screen), test.ids);
        EXPECT_EQ(screen.optionTable()->cell(0)->height(), CommonLayoutViewController::kRowHeight);
    }
}

TEST_F(LayoutSelectionTest, storedPanesShowAndAStoredIdTheEditionLacksFallsBack) {
    struct Case {
        std::string split1, split2;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases{
        {"C02", "C01", {"C02", "C01"}},
        {"C01", "C09", {"C01", "C02"}},
        {"C09", "C01", {"C01", "C01"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.split1 + "," + test.split2);
        platform.prefs.setText("splitID1", test.split1);
        platform.prefs.setText("splitID2", test.split2);
        start();
        EXPECT_EQ(rowIds(openTab(Constants::layoutTwo)), test.ids);
    }
}

TEST_F(LayoutSelectionTest, theSinglePaneRowShowsTheCollectionShownNow) {
    platform.prefs.setText("book-collection", "C02");
    start();
    CommonLayoutViewController& single = openTab(Constants::layoutSingle);
    EXPECT_EQ(rowTexts(single), std::vector<std::string>{std::string(kBsb)});
    pick(single, 0, kWeb);
    EXPECT_EQ(rowTexts(single), std::vector<std::string>{std::string(kWeb)});
    EXPECT_EQ(single.paneEntry(0), (PaneEntry{"C01", std::string(kWeb)}));
}

// A pick in one of the first two rows of the collection the other shows
// changes the other: A, B become B, A; with the other row on a third
// collection it falls back to the first (the second when the pick is the first).
TEST_F(LayoutSelectionTest, aPickThatRepeatsTheOtherRowReplacesIt) {
    struct Case {
        std::string split1, split2;
        int row;
        std::string_view pick;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases{
        {"C01", "C02", 0, kBsb, {"C02", "C01"}},
        {"C01", "C02", 1, kWeb, {"C02", "C01"}},
        {"C01", "C03", 0, kThird, {"C03", "C01"}},
        {"C01", "C03", 1, kWeb, {"C02", "C01"}},
        {"C02", "C01", 0, kWeb, {"C01", "C02"}},
        // No repeat: only the picked row changes.
        {"C01", "C02", 0, kWeb, {"C01", "C02"}},
        {"C01", "C02", 1, kThird, {"C01", "C03"}},
    };
    addThirdCollection();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.split1 + "," + test.split2 + " row " + std::to_string(test.row) + " " +
                     std::string(test.pick));
        platform.prefs.setText("splitID1", test.split1);
        platform.prefs.setText("splitID2", test.split2);
        start();
        CommonLayoutViewController& two = openTab(Constants::layoutTwo);
        pick(two, test.row, test.pick);
        EXPECT_EQ(rowIds(two), test.ids);
        const int other = test.row == 0 ? 1 : 0;
        if (test.ids[static_cast<std::size_t>(other)] == (other == 0 ? test.split1 : test.split2)) {
            // Nothing was picked for the row left as it was.
            EXPECT_EQ(two.selections().at(static_cast<std::size_t>(other)), "");
        }
    }
}

TEST_F(LayoutSelectionTest, duplicateReplacementComparesThePickWithTheOtherRow) {
    addThirdCollection();
    start();
    CommonLayoutViewController& two = openTab(Constants::layoutTwo);
    EXPECT_EQ(two.duplicateReplacement("C01", "C02"), std::nullopt);
    EXPECT_EQ(two.duplicateReplacement("C01", "C01"), std::optional<std::string>("C02"));
    EXPECT_EQ(two.duplicateReplacement("C02", "C02"), std::optional<std::string>("C01"));
    EXPECT_EQ(two.duplicateReplacement("C03", "C03"), std::optional<std::string>("C01"));
}

TEST_F(LayoutSelectionTest, theThirdRowNeverRepeatsTheFirstTwo) {
    addThirdCollection();
    start();
    CommonLayoutViewController& verses = openTab(Constants::layoutVerseByVerse);
    pick(verses, 2, kThird);
    EXPECT_EQ(rowIds(verses), (std::vector<std::string>{"C01", "C02", "C03"}));
    // A third-row pick of the first row's collection leaves the first two
    // as they are and the third empty.
    pick(verses, 2, kWeb);
    EXPECT_EQ(rowIds(verses), (std::vector<std::string>{"C01", "C02", ""}));
    EXPECT_EQ(verses.selections().at(2), "-");
    // A first-row pick of the third row's collection empties the third.
    pick(verses, 2, kThird);
    pick(verses, 0, kThird);
    EXPECT_EQ(rowIds(verses), (std::vector<std::string>{"C03", "C02", ""}));
}

TEST_F(LayoutSelectionTest, theListOffersNoCollectionOnlyForTheThirdRow) {
    addThirdCollection();
    start();
    CommonLayoutViewController& verses = openTab(Constants::layoutVerseByVerse);
    const std::vector<std::string> names{std::string(kWeb), std::string(kBsb), std::string(kThird)};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        QTest::mouseClick(verses.optionTable()->cell(row), Qt::LeftButton);
        BCListTableViewController* list = shownList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->entryNumber(), row);
        EXPECT_EQ(list->parentVC(), &verses);
        std::vector<std::string> expected = names;
        if (row == 2) {
            expected.insert(expected.begin(), "----------");
            EXPECT_EQ(list->cell(0)->bcId(), "-");
        }
        EXPECT_EQ(listTexts(*list), expected);
        // Anchored next to its row, as a popover on a wide window.
        EXPECT_NE(navigator().popoverHolding(*list), nullptr);
        navigator().dismiss(*list);
        flushDeletions();
    }
}

TEST_F(LayoutSelectionTest, aPickClosesTheListAndADismissalChangesNothing) {
    start();
    CommonLayoutViewController& two = openTab(Constants::layoutTwo);
    QTest::mouseClick(two.optionTable()->cell(0), Qt::LeftButton);
    ASSERT_NE(shownList(), nullptr);
    two.didDismissPresentedView();
    flushDeletions();
    EXPECT_EQ(shownList(), nullptr);
    EXPECT_EQ(two.selections(), (std::vector<std::string>{"", ""}));
    pick(two, 1, kWeb);
    EXPECT_EQ(shownList(), nullptr);
    EXPECT_EQ(rowIds(two), (std::vector<std::string>{"C02", "C01"}));
}

TEST_F(LayoutSelectionTest, aListWhoseLayoutScreenIsGoneStillCloses) {
    start();
    CommonLayoutViewController& two = openTab(Constants::layoutTwo);
    QTest::mouseClick(two.optionTable()->cell(0), Qt::LeftButton);
    BCListTableViewController* list = shownList();
    ASSERT_NE(list, nullptr);
    list->setParentVC(nullptr);
    list->rowSelected(1);
    flushDeletions();
    EXPECT_EQ(shownList(), nullptr);
    EXPECT_EQ(two.selections(), (std::vector<std::string>{"", ""}));
}

TEST_F(LayoutSelectionTest, aCompactWindowCoversItWithTheListAndACancelButton) {
    start();
    run->window.resize(400, 700);
    QCoreApplication::processEvents();
    CommonLayoutViewController& two = openTab(Constants::layoutTwo);
    QTest::mouseClick(two.optionTable()->cell(1), Qt::LeftButton);
    BCListTableViewController* list = shownList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(navigator().popoverHolding(*list), nullptr);
    ASSERT_NE(list->navigationController(), nullptr);
    auto* cancel = qobject_cast<QPushButton*>(list->leftBarButton());
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text().toStdString(), services().texts().searchCancelButtonText());
    QTest::mouseClick(cancel, Qt::LeftButton);
    flushDeletions();
    EXPECT_EQ(shownList(), nullptr);
    EXPECT_EQ(rowIds(two), (std::vector<std::string>{"C01", "C02"}));
}

} // namespace
} // namespace vellumry::layouts::testing
