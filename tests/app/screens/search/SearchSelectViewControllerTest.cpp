#include "SearchScreensFixture.h"

#include "app/screens/search/SearchRangeViewController.h"
#include "app/screens/search/SpecialCharacterCell.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vellumry::search {
namespace {

using model::Constants;

class SearchSelectTest : public testing::SearchScreensFixture {};

TEST_F(SearchSelectTest, opensFromTheSlideMenuWithTheEditionsTextsAndDefaults) {
    SearchSelectViewController* entry = openSearch();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->navigationTitle(), QStringLiteral("Search"));
    EXPECT_EQ(entry->searchButton()->text(), QStringLiteral("Search"));
    EXPECT_EQ(entry->matchLabel()->text(), QStringLiteral("Match whole words"));
    EXPECT_EQ(entry->matchAccentsLabel()->text(), QStringLiteral("Match accents and tones"));
    EXPECT_EQ(entry->searchRangeButton()->text(), QStringLiteral("Whole Bible"));
    EXPECT_EQ(entry->rangeButtonText(), "Whole Bible");
    EXPECT_EQ(entry->searchGroup(), "");
    EXPECT_TRUE(entry->searchTextField()->hasFocus());
    EXPECT_TRUE(entry->hideKeyboardButton()->isEnabled());
    EXPECT_FALSE(entry->searchButton()->isEnabled()) << "nothing typed yet";
    EXPECT_EQ(entry->specialCharactersView()->height(), 0) << "the sample has no input buttons";
}

TEST_F(SearchSelectTest, aHiddenSwitchKeepsItsDefaultForTheSearch) {
    addFeature("search-whole-words-show", "false");
    addFeature("search-accents-show", "true");
    addFeature("search-accents-default", "false");
    SearchResultsViewController* results = search("grace");
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(runner->requests.size(), 1U);
    EXPECT_TRUE(runner->requests[0].wholeWords);
    EXPECT_FALSE(runner->requests[0].accents);
    navigator.pop(*results);
    settle();
    auto* entry = dynamic_cast<SearchSelectViewController*>(navigator.topScreen());
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->matchSwitch()->isHidden());
    EXPECT_TRUE(entry->matchLabel()->isHidden());
    EXPECT_FALSE(entry->matchAccentsSwitch()->isHidden());
    EXPECT_FALSE(entry->matchAccentsSwitch()->isChecked());
}

TEST_F(SearchSelectTest, theSearchButtonFollowsTheTextAndReturnSearchesEvenWithoutText) {
    SearchSelectViewController* entry = openSearch();
    ASSERT_NE(entry, nullptr);
    QTest::keyClick(entry->searchTextField(), Qt::Key_A);
    EXPECT_TRUE(entry->searchButton()->isEnabled());
    QTest::keyClick(entry->searchTextField(), Qt::Key_Backspace);
    EXPECT_FALSE(entry->searchButton()->isEnabled());

    QTest::keyClick(entry->searchTextField(), Qt::Key_Return);
    settle();
    EXPECT_NE(dynamic_cast<SearchResultsViewController*>(navigator.topScreen()), nullptr);
    ASSERT_NE(runner, nullptr);
    ASSERT_EQ(runner->requests.size(), 1U);
    EXPECT_EQ(runner->requests[0].text, "");
}

TEST_F(SearchSelectTest, theHideKeyboardButtonTakesTheFocusFromTheText) {
    SearchSelectViewController* entry = openSearch();
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(entry->hideKeyboardButton(), Qt::LeftButton);
    EXPECT_FALSE(entry->searchTextField()->hasFocus());
    EXPECT_FALSE(entry->hideKeyboardButton()->isEnabled());
}

TEST_F(SearchSelectTest, aChosenRangeNamesTheButtonAndStaysForTheRun) {
    SearchSelectViewController* entry = openSearch();
    ASSERT_NE(entry, nullptr);
    const struct {
        int row;
        const char* name;
        const char* group;
    } cases[] = {{1, "Old Testament", "OT"}, {2, "New Testament", "NT"}, {0, "Whole Bible", ""}};
    for (const auto& pick : cases) {
        SCOPED_TRACE(pick.name);
        QTest::mouseClick(entry->searchRangeButton(), Qt::LeftButton);
        settle();
        auto* range = dynamic_cast<SearchRangeViewController*>(navigator.topScreen());
        ASSERT_NE(range, nullptr);
        ASSERT_EQ(range->tableView()->count(), 3);
        const QListWidget& table = *range->tableView();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualItemRect(table.item(pick.row)).center());
        settle();
        EXPECT_EQ(navigator.topScreen(), entry) << "the popover closed";
        EXPECT_EQ(entry->searchRangeButton()->text(), QString::fromUtf8(pick.name));
        EXPECT_EQ(entry->rangeButtonText(), pick.name);
        EXPECT_EQ(entry->searchGroup(), pick.group);
    }
    // The search does not use the range.
    QTest::mouseClick(entry->searchRangeButton(), Qt::LeftButton);
    settle();
    auto* range = dynamic_cast<SearchRangeViewController*>(navigator.topScreen());
    ASSERT_NE(range, nullptr);
    range->didSelectRow(1);
    settle();
    entry->searchTextField()->setText(QStringLiteral("light"));
    entry->searchButtonPress();
    settle();
    ASSERT_EQ(runner->requests.size(), 1U);
    EXPECT_EQ(runner->requests[0].bookCollectionId, "C01");
}

TEST_F(SearchSelectTest, specialCharacterKeysSitOnTheGridAndTypeOverTheSelection) {
    openAt("GEN", 1);
    context.scripture().loadedLibrary()->getConfig().setInputButtons(R"(a|\u0301 e|U+00E9 c\nd e f g h|)");
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::searchRequest));
    settle();
    auto* entry = dynamic_cast<SearchSelectViewController*>(navigator.topScreen());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->specialCharactersView()->size(), QSize(250, 100));
    const std::vector<SpecialCharacterCell*>& keys = entry->specialCharacterCells();
    ASSERT_EQ(keys.size(), 8U);
    EXPECT_EQ(keys[1]->text(), QString::fromUtf8("\xC3\xA9"));
    EXPECT_EQ(keys[5]->geometry(), QRect(100, 50, 50, 50)) << "third key of the second row";

    entry->searchTextField()->setText(QStringLiteral("cafe"));
    entry->searchTextField()->setSelection(3, 1);
    QTest::mouseClick(keys[1], Qt::LeftButton);
    EXPECT_EQ(entry->searchTextField()->text(), QString::fromUtf8("caf\xC3\xA9"));

    entry->searchTextField()->clear();
    EXPECT_FALSE(entry->searchButton()->isEnabled());
    QTest::mouseClick(keys[0], Qt::LeftButton);
    EXPECT_TRUE(entry->searchButton()->isEnabled());
}

} // namespace
} // namespace vellumry::search
