#include "PickerFixture.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/navigation/VerseCollectionViewController.h"

#include "app/screens/navigation/PickerGrid.h"
#include "app/services/Scripture.h"

#include <gtest/gtest.h>

#include <memory>

namespace vellumry::navigation::testing {
namespace {

class VerseCollectionViewControllerTest : public PickerFixture {
protected:
    // A verse picker for the chapter of the book, pushed onto a navigation
    // controller in a popover over the reading screen.
    VerseCollectionViewController& openVerses(std::string_view bookId, int64_t chapter) {
        model::Book& book = readBook(bookId);
        std::unique_ptr<screens::Screen> made = navigator().instantiate(screens::SceneIds::verseCollectionViewController);
        auto* verses = dynamic_cast<VerseCollectionViewController*>(made.get());
        EXPECT_NE(verses, nullptr);
        verses->setCurrentBook(&book);
        verses->setSelectedChapter(chapter);
        navigator().presentPopover(std::make_unique<screens::NavigationController>(std::move(made)), reading(), {});
        return *verses;
    }
};

TEST_F(VerseCollectionViewControllerTest, grid_runsFromTheFirstVerseNumberToTheLast_afterTheArrowItem) {
    addJude();
    start();
    struct Case {
        const char* book;
        int64_t chapter;
        VerseCollectionViewController::VerseRange range;
    };
    const Case cases[] = {
        {"JHN", 3, {1, 36, 36}},
        {"JUD", 1, {3, 9, 7}},  // verses 3 to 9, with numbers no verse carries
        {"JUD", 2, {1, 31, 31}}, // bridged first and last verses
        {"JUD", 7, {0, 0, 0}},   // no such chapter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " " + std::to_string(c.chapter));
        VerseCollectionViewController& verses = openVerses(c.book, c.chapter);
        EXPECT_EQ(verses.verseRange(), c.range);
        EXPECT_EQ(verses.firstVerseNum(), c.range.first);
        EXPECT_EQ(verses.numberOfVerses(), c.range.count);
        ASSERT_EQ(verses.cells().size(), static_cast<std::size_t>(c.range.count + 1));
        EXPECT_EQ(verses.cells().front()->verse(), -1);
        if (c.range.count > 0) {
            EXPECT_EQ(verses.cells().at(1)->button().text(), QString::number(c.range.first));
            EXPECT_EQ(verses.cells().back()->button().text(), QString::number(c.range.last));
        }
        EXPECT_EQ(verses.navigationTitle(), QStringLiteral("VERSE"));
        navigator().dismiss(reading());
    }
}

TEST_F(VerseCollectionViewControllerTest, aVerseOrTheArrowItem_isTheSelectedVerse) {
    addJude();
    start();
    for (const bool arrow : {false, true}) {
        SCOPED_TRACE(arrow);
        VerseCollectionViewController& verses = openVerses("JUD", 1);
        tap(*verses.cells().at(arrow ? 0 : 3));
        EXPECT_EQ(verses.selectedVerse(), arrow ? 3 : 5);
        // No chapter picker below to take the return: the picker stays.
        EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone + 1);
        navigator().dismiss(reading());
    }
}

TEST_F(VerseCollectionViewControllerTest, chapterZero_isTheCurrentChapter_andAppearingAgainUnchangedDoesNotRefill) {
    start();
    model::Book& john = readBook("JHN");
    john.setCurrentChapter(3);
    VerseCollectionViewController& verses = openVerses("JHN", 0);
    EXPECT_EQ(verses.lastVerseNum(), 36);
    EXPECT_EQ(verses.reloadCount(), 1);
    verses.notifyWillAppear();
    EXPECT_EQ(verses.reloadCount(), 1);
    verses.setSelectedChapter(1);
    verses.notifyWillAppear();
    EXPECT_EQ(verses.reloadCount(), 2);
    EXPECT_EQ(verses.lastVerseNum(), 51);
}

TEST_F(VerseCollectionViewControllerTest, darkThemeBorder_onlyWhenNotCompact) {
    struct Case {
        const char* theme;
        bool compact;
        bool border;
    };
    for (const Case& c : {Case{"Dark", false, true}, Case{"Dark", true, false}, Case{"Normal", false, false}}) {
        SCOPED_TRACE(std::string(c.theme) + (c.compact ? " compact" : ""));
        start();
        scripture().loadedLibrary()->getConfig().setCurrentColorTheme(c.theme);
        model::Book& john = readBook("JHN");
        std::unique_ptr<screens::Screen> made = navigator().instantiate(screens::SceneIds::verseCollectionViewController);
        auto& verses = dynamic_cast<VerseCollectionViewController&>(*made);
        verses.setCurrentBook(&john);
        verses.setSelectedChapter(1);
        verses.setCompactMode(c.compact);
        navigator().presentPopover(std::move(made), reading(), {});
        EXPECT_EQ(verses.verseCollection().styleSheet().contains(QStringLiteral("border: 2px")), c.border);
    }
}

} // namespace
} // namespace vellumry::navigation::testing
