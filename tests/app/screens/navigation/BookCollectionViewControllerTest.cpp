#include "PickerFixture.h"
#include "app/model/Constants.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/navigation/PickerGrid.h"
#include "app/screens/navigation/VerseCollectionViewController.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <optional>

namespace vellumry::navigation::testing {
namespace {

using model::Constants;
using Calls = std::vector<std::string>;

class BookCollectionViewControllerTest : public PickerFixture {
protected:
    BookCollectionViewController& openBooks() {
        return openFromReading<BookCollectionViewController>(Constants::selectBookSegue);
    }
    BookCollectionViewCell& cellOf(BookCollectionViewController& books, int64_t section, int64_t book) {
        for (BookCollectionViewCell* cell : books.cells()) {
            if (cell->section() == section && cell->book() == book) {
                return *cell;
            }
        }
        ADD_FAILURE() << "no cell " << section << "/" << book;
        return *books.cells().front();
    }
    static std::vector<std::string> headingTexts(const BookCollectionViewController& books) {
        std::vector<std::string> texts;
        for (const BookSectionCollectionReusableView* heading : books.headings()) {
            texts.push_back(heading->label().text().toStdString());
        }
        return texts;
    }
};

TEST(BookGridButtonWidthTest, theLeadingWholeNumber_elseFifty) {
    struct Case {
        const char* width;
        int points;
    };
    const Case cases[] = {
        {"50dp", 50}, {"50.5dp", 50}, {"50", 50},  {"50px", 50},          {"64dp", 64}, {" 72 dp", 72},
        {"", 50},     {"dp", 50},     {"0dp", 50}, {"99999999999dp", 50}, {"-5dp", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(BookCollectionViewController::gridButtonWidth(c.width), c.points);
    }
}

TEST_F(BookCollectionViewControllerTest, listAndGridForms_byTheFeatureBookSelect) {
    struct Case {
        const char* bookSelect;
        bool list;
        std::vector<std::string> titles;
    };
    const std::vector<std::string> names{"Genesis", "Psalms", "John", "Romans", "Revelation", "Glossary"};
    const Case cases[] = {
        {"list", true, names},
        {"", true, names},
        {"LIST", true, names},
        {"grid", false, {"Gen", "Psa", "Jhn", "Rom", "Rev", "Glo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bookSelect);
        start();
        setFeature("book-select", c.bookSelect);
        BookCollectionViewController& books = openBooks();
        EXPECT_EQ(books.isList(), c.list);
        EXPECT_EQ(titles(books.cells()), c.titles);
        ASSERT_EQ(books.books().size(), 2U);
        EXPECT_EQ(books.books()[0].size(), 2U);
        EXPECT_EQ(books.books()[1].size(), 4U);
        EXPECT_EQ(headingTexts(books), (std::vector<std::string>{"Old Testament", "New Testament"}));
        EXPECT_EQ(books.navigationTitle(), QStringLiteral("BOOK"));
        const int rowWidth = books.grid().viewport()->width() - 2 * PickerGrid::kInset;
        for (const BookCollectionViewCell* cell : books.cells()) {
            EXPECT_EQ(cell->width(), c.list ? rowWidth : 50);
        }
        // The popover fits all the sections.
        EXPECT_EQ(books.preferredContentSize().height(),
                  books.grid().contentHeight(BookCollectionViewController::kPopoverWidth));
        EXPECT_GT(books.preferredContentSize().height(), 2 * BookCollectionViewController::kHeadingHeight);
    }
}

TEST_F(BookCollectionViewControllerTest, tappingABook_returnsItsPlaceInTheJoinedGroups_andCloses) {
    struct Case {
        int64_t section;
        int64_t book;
        const char* call;
    };
    const Case cases[] = {{0, 0, "selectBook 0"}, {0, 1, "selectBook 1"}, {1, 0, "selectBook 2"},
                          {1, 2, "selectBook 4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        start();
        setFeature("show-chapter-selector-after-book", "false");
        BookCollectionViewController& books = openBooks();
        const QPointer<BookCollectionViewController> picker(&books);
        tap(cellOf(books, c.section, c.book));
        EXPECT_EQ(calls(), Calls{c.call});
        EXPECT_TRUE(navigator().performed("unwindBook"));
        EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
        // Dismissing again is harmless.
        ASSERT_FALSE(picker.isNull());
        picker->cancelPressed();
        flushDeletions();
        EXPECT_TRUE(picker.isNull());
        EXPECT_EQ(navigator().topScreen(), &reading());
        EXPECT_EQ(calls(), Calls{c.call});
    }
}

TEST_F(BookCollectionViewControllerTest, withTheChapterPickerAfterTheBook_theChoiceGoesOnToChapterAndVerse) {
    start();
    setFeature("show-chapter-selector-after-book", "true");
    BookCollectionViewController& books = openBooks();
    tap(cellOf(books, 1, 0)); // John
    EXPECT_TRUE(calls().empty()) << "the reading screen learns nothing yet";
    auto* chapters = topPicker<ChapterCollectionViewController>();
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(chapters->navigationController(), books.navigationController());
    EXPECT_TRUE(chapters->fromBookSelector());
    EXPECT_EQ(chapters->bookIndex(), 2);
    ASSERT_NE(chapters->currentBook(), nullptr);
    EXPECT_EQ(chapters->currentBook()->bookId(), "JHN");
    EXPECT_EQ(chapters->chapters().size(), 21U);

    tap(*chapters->cells().at(3)); // after the arrow item: chapter 3
    auto* verses = topPicker<VerseCollectionViewController>();
    ASSERT_NE(verses, nullptr);
    tap(*verses->cells().at(16));
    EXPECT_EQ(calls(), Calls{"selectBookAndChapter 2 3 16"});
    EXPECT_TRUE(navigator().performed("unwindBookAndChapter"));
    EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
}

// Romans listed without its file: choosing it says why it cannot open, with
// or without the chapter picker after the book; the picker stays for
// another choice.
TEST_F(BookCollectionViewControllerTest, aBookWithoutItsFile_saysWhyItCannotOpen_andThePickerStays) {
    std::filesystem::remove(assets / "ROM.usfm");
    for (const char* chapterPickerAfter : {"false", "true"}) {
        SCOPED_TRACE(chapterPickerAfter);
        start();
        setFeature("show-chapter-selector-after-book", chapterPickerAfter);
        BookCollectionViewController& books = openBooks();
        ASSERT_EQ(titles(books.cells()).at(3), "Romans") << "still listed";
        tap(cellOf(books, 1, 1));
        EXPECT_EQ(navigator().topScreen(), &books) << "no chapter picker, no return";
        EXPECT_TRUE(calls().empty());
        EXPECT_FALSE(navigator().performed("unwindBook"));
        ASSERT_NE(books.cannotOpenAlert(), nullptr);
        const std::string said = books.cannotOpenAlert()->message().value_or(QString()).toStdString();
        EXPECT_NE(said.find("Romans"), std::string::npos) << said;
        EXPECT_NE(said.find("ROM.usfm"), std::string::npos) << said;
        EXPECT_TRUE(books.cannotOpenAlert()->isVisible());

        tap(cellOf(books, 1, 0)); // John opens as before.
        EXPECT_NE(navigator().topScreen(), &books);
    }
}

TEST_F(BookCollectionViewControllerTest, rightToLeft_mirrorsTheGridButNotTheList_andAlignsHeadingsRight) {
    makeFirstCollectionRightToLeft();
    for (const bool list : {false, true}) {
        SCOPED_TRACE(list);
        start();
        setFeature("book-select", list ? "list" : "grid");
        BookCollectionViewController& books = openBooks();
        EXPECT_TRUE(books.isRightToLeft());
        EXPECT_EQ(books.grid().isMirrored(), !list);
        for (const BookSectionCollectionReusableView* heading : books.headings()) {
            EXPECT_TRUE(heading->label().alignment().testFlag(Qt::AlignRight));
        }
        const BookCollectionViewCell& genesis = cellOf(books, 0, 0);
        const BookCollectionViewCell& psalms = cellOf(books, 0, 1);
        if (list) {
            EXPECT_EQ(genesis.x(), psalms.x());
            EXPECT_LT(genesis.y(), psalms.y());
            EXPECT_TRUE(genesis.button().styleSheet().contains(QStringLiteral("text-align: right")));
        } else {
            // The first book stands at the right edge; its text reads normally.
            EXPECT_GT(genesis.x(), psalms.x());
            EXPECT_EQ(genesis.x() + genesis.width(), books.grid().viewport()->width() - PickerGrid::kInset);
            EXPECT_EQ(genesis.button().text(), QStringLiteral("Gen"));
            EXPECT_EQ(genesis.button().layoutDirection(), Qt::LeftToRight);
        }
    }
}

TEST_F(BookCollectionViewControllerTest, hiddenGlossary_keepsItsSlot_andGroupTitlesOff_dropTheHeadings) {
    start();
    setFeature("book-select", "grid");
    setFeature("book-show-glossary", "false");
    setFeature("book-group-titles", "false");
    BookCollectionViewController& books = openBooks();
    EXPECT_TRUE(books.headings().empty());
    const BookCollectionViewCell& glossary = cellOf(books, 1, 3);
    EXPECT_TRUE(glossary.button().isHidden());
    EXPECT_FALSE(glossary.isHidden());
    EXPECT_GT(glossary.x(), cellOf(books, 1, 2).x()) << "the slot after Revelation stays";
    EXPECT_FALSE(cellOf(books, 1, 2).button().isHidden());
}

TEST_F(BookCollectionViewControllerTest, cancelButton_onlyOnAPhone_closesWithoutAChoice) {
    for (const bool pad : {true, false}) {
        SCOPED_TRACE(pad);
        start();
        navigator().traits().setOverride(
            screens::DeviceTraits{pad ? screens::DeviceIdiom::Pad : screens::DeviceIdiom::Phone});
        BookCollectionViewController& books = openBooks();
        if (pad) {
            EXPECT_EQ(books.rightBarButton(), nullptr);
            continue;
        }
        auto* cancel = qobject_cast<QPushButton*>(books.rightBarButton());
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
        EXPECT_TRUE(calls().empty());
    }
}

} // namespace
} // namespace vellumry::navigation::testing
