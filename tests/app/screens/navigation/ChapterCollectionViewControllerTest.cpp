#include "PickerFixture.h"
#include "app/model/Constants.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/navigation/PickerGrid.h"
#include "app/screens/navigation/VerseCollectionViewController.h"

#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace vellumry::navigation::testing {
namespace {

using model::Constants;
using Calls = std::vector<std::string>;

class ChapterCollectionViewControllerTest : public PickerFixture {
protected:
    ChapterCollectionViewController& openChapters(std::string_view bookId) {
        readBook(bookId);
        return openFromReading<ChapterCollectionViewController>(Constants::selectChapterSegue);
    }
    static ChapterCollectionViewCell& chapterCell(ChapterCollectionViewController& chapters, int64_t chapter) {
        for (ChapterCollectionViewCell* cell : chapters.cells()) {
            if (cell->chapter() == chapter) {
                return *cell;
            }
        }
        ADD_FAILURE() << "no cell for chapter " << chapter;
        return *chapters.cells().front();
    }
    static VerseCollectionViewCell& verseCell(VerseCollectionViewController& verses, int64_t verse) {
        for (VerseCollectionViewCell* cell : verses.cells()) {
            if (cell->verse() == verse) {
                return *cell;
            }
        }
        ADD_FAILURE() << "no cell for verse " << verse;
        return *verses.cells().front();
    }
};

TEST_F(ChapterCollectionViewControllerTest, chapterThenVerse_returnsBothToTheReadingScreen) {
    start();
    ChapterCollectionViewController& chapters = openChapters("JHN");
    EXPECT_EQ(chapters.navigationTitle(), QStringLiteral("CHAPTER"));
    // The arrow item first, then the 21 chapters.
    ASSERT_EQ(chapters.cells().size(), 22U);
    EXPECT_EQ(chapters.cells().front()->chapter(), -1);
    EXPECT_TRUE(chapters.cells().front()->button().text().isEmpty());
    EXPECT_FALSE(chapters.cells().front()->button().icon().isNull());
    EXPECT_EQ(chapters.cells().at(1)->button().text(), QStringLiteral("1"));
    EXPECT_EQ(chapters.cells().back()->button().text(), QStringLiteral("21"));

    tap(chapterCell(chapters, 5));
    auto* verses = topPicker<VerseCollectionViewController>();
    ASSERT_NE(verses, nullptr);
    EXPECT_EQ(verses->navigationController(), chapters.navigationController());
    EXPECT_EQ(verses->selectedChapter(), 5);
    EXPECT_TRUE(calls().empty());
    tap(verseCell(*verses, 12));
    EXPECT_EQ(calls(), Calls{"selectChapter 5 12"});
    EXPECT_TRUE(navigator().performed("unwindVerse"));
    EXPECT_TRUE(navigator().performed("unwindChapter"));
    EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
}

TEST_F(ChapterCollectionViewControllerTest, withoutTheVersePicker_aChapterReturnsAtOnce) {
    struct Case {
        const char* name;
        const char* feature;
        const char* value;
    };
    for (const Case& c : {Case{"verse picker off", "show-verse-selector", "false"},
                          Case{"verse picker on", "show-verse-selector", "true"}}) {
        SCOPED_TRACE(c.name);
        start();
        setFeature(c.feature, c.value);
        ChapterCollectionViewController& chapters = openChapters("ROM");
        const bool versePicker = std::string_view(c.value) == "true";
        EXPECT_EQ(chapters.isVerseSelectorEnabled(), versePicker);
        EXPECT_EQ(chapters.cells().size(), versePicker ? 17U : 16U);
        tap(chapterCell(chapters, 3));
        if (versePicker) {
            ASSERT_NE(topPicker<VerseCollectionViewController>(), nullptr);
            EXPECT_TRUE(calls().empty());
        } else {
            EXPECT_EQ(calls(), Calls{"selectChapter 3 0"});
            EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
        }
    }
}

TEST_F(ChapterCollectionViewControllerTest, arrowItem_returnsTheFirstChapterWithoutAVerse) {
    start();
    ChapterCollectionViewController& chapters = openChapters("REV");
    tap(*chapters.cells().front());
    EXPECT_EQ(calls(), Calls{"selectChapter 1 0"});
    EXPECT_EQ(topPicker<VerseCollectionViewController>(), nullptr);
    EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
}

TEST_F(ChapterCollectionViewControllerTest, introductionButton_onlyForABookWithOne_returnsTheIntroduction) {
    addJude();
    start();
    EXPECT_EQ(openChapters("JHN").introductionView(), nullptr);
    navigator().dismiss(reading());

    ChapterCollectionViewController& jude = openChapters("JUD");
    ASSERT_TRUE(jude.introduction());
    ASSERT_NE(jude.introductionView(), nullptr);
    // The edition's text for "Chapter_Introduction_Title".
    EXPECT_EQ(jude.introductionView()->button().text().toStdString(), collection().introductionTitle());
    // The grid starts under the heading.
    EXPECT_GE(jude.cells().front()->mapTo(&jude.grid(), QPoint()).y(), ChapterCollectionViewController::kHeaderHeight);
    QTest::mouseClick(&jude.introductionView()->button(), Qt::LeftButton);
    EXPECT_EQ(calls(), Calls{"selectIntroduction"});
    EXPECT_TRUE(navigator().performed("unwindIntroduction"));
    EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
}

TEST_F(ChapterCollectionViewControllerTest, backFromTheVersePickerThenTheIntroduction_fromTheBookPicker) {
    addJude();
    start();
    setFeature("show-chapter-selector-after-book", "true");
    auto& books = openFromReading<BookCollectionViewController>(Constants::selectBookSegue);
    const int32_t judeIndex = flattenedIndex("JUD");
    for (BookCollectionViewCell* cell : books.cells()) {
        if (cell->button().text() == QStringLiteral("Jude")) {
            tap(*cell);
        }
    }
    auto* chapters = topPicker<ChapterCollectionViewController>();
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(chapters->bookIndex(), judeIndex);
    tap(chapterCell(*chapters, 2));
    ASSERT_NE(topPicker<VerseCollectionViewController>(), nullptr);
    ASSERT_TRUE(navigator().pop(*chapters)); // the back button
    flushDeletions();
    ASSERT_EQ(topPicker<ChapterCollectionViewController>(), chapters);
    ASSERT_NE(chapters->introductionView(), nullptr);
    QTest::mouseClick(&chapters->introductionView()->button(), Qt::LeftButton);
    EXPECT_EQ(calls(), Calls{"selectBookAndIntroduction " + std::to_string(judeIndex)});
    EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
}

TEST_F(ChapterCollectionViewControllerTest, rightToLeft_theFirstChapterStandsAtTheRight_andReadsNormally) {
    makeFirstCollectionRightToLeft();
    start();
    setFeature("show-verse-selector", "false");
    ChapterCollectionViewController& chapters = openChapters("JHN");
    EXPECT_TRUE(chapters.grid().isMirrored());
    const ChapterCollectionViewCell& first = chapterCell(chapters, 1);
    const ChapterCollectionViewCell& second = chapterCell(chapters, 2);
    EXPECT_EQ(first.y(), second.y());
    EXPECT_GT(first.x(), second.x());
    EXPECT_EQ(first.button().text(), QStringLiteral("1"));
    EXPECT_EQ(first.button().layoutDirection(), Qt::LeftToRight);
}

TEST_F(ChapterCollectionViewControllerTest, cancelInTheVersePicker_closesBoth_andADoubleDismissIsHarmless) {
    start();
    navigator().traits().setOverride(screens::DeviceTraits{screens::DeviceIdiom::Phone});
    ChapterCollectionViewController& chapters = openChapters("JHN");
    EXPECT_FALSE(chapters.popoverPresentation());
    const QPointer<ChapterCollectionViewController> picker(&chapters);
    tap(chapterCell(chapters, 3));
    auto* verses = topPicker<VerseCollectionViewController>();
    ASSERT_NE(verses, nullptr);
    auto* cancel = qobject_cast<QPushButton*>(verses->rightBarButton());
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
    EXPECT_TRUE(calls().empty());

    ASSERT_FALSE(picker.isNull());
    picker->cancelPressed();
    picker->unwindToScripture(false);
    EXPECT_EQ(navigator().topScreen(), &reading());
    EXPECT_TRUE(calls().empty());
}

TEST_F(ChapterCollectionViewControllerTest, onAPad_noCancelButton_andThePopoverFitsTheGrid) {
    start();
    ChapterCollectionViewController& chapters = openChapters("JHN");
    EXPECT_TRUE(chapters.popoverPresentation());
    EXPECT_EQ(chapters.rightBarButton(), nullptr);
    const QSize wanted = chapters.preferredContentSize();
    EXPECT_EQ(wanted.width(), ChapterCollectionViewController::kPopoverWidth);
    // Five to a row: 22 items in 5 rows.
    EXPECT_EQ(wanted.height(), 2 * PickerGrid::kInset + 5 * 50 + 4 * PickerGrid::kSpacing);
    // The popover shows the whole grid: no scrolling.
    EXPECT_EQ(chapters.size(), wanted);
    EXPECT_FALSE(chapters.grid().verticalScrollBar()->isVisible());
}

// In the dark theme a popover's grid has a border of its own: the popover
// still shows every row of each picker without a scroll bar.
TEST_F(ChapterCollectionViewControllerTest, inTheDarkTheme_theBorderedPickersShowEveryRowWithoutAScrollBar) {
    start();
    scripture().loadedLibrary()->getConfig().setCurrentColorTheme("Dark");
    const auto showsEveryRow = [](const PickerGrid& grid) {
        EXPECT_FALSE(grid.styleSheet().isEmpty()) << "the border";
        // A scroll area shows or hides its bars once the events posted by
        // its last layout have run.
        QCoreApplication::processEvents();
        EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
        EXPECT_GE(grid.viewport()->height(), grid.widget()->heightForWidth(grid.viewport()->width()));
    };
    ChapterCollectionViewController& chapters = openChapters("JHN");
    showsEveryRow(chapters.grid());
    tap(chapterCell(chapters, 3));
    auto* verses = topPicker<VerseCollectionViewController>();
    ASSERT_NE(verses, nullptr);
    showsEveryRow(verses->verseCollection());
    navigator().dismiss(*verses);
    BookCollectionViewController& books = openFromReading<BookCollectionViewController>(Constants::selectBookSegue);
    showsEveryRow(books.grid());
}

TEST_F(ChapterCollectionViewControllerTest, aReturnTheReadingScreenDoesNotKnow_isRefusedByTheTarget) {
    start();
    readBook("JHN");
    screens::Segue segue{"unwindChapter", screens::SegueKind::Unwind, &reading(), &reading(), {}};
    EXPECT_FALSE(deliverPickerReturn(reading(), "selectChapter:", segue)) << "the source is no chapter picker";
    EXPECT_FALSE(deliverPickerReturn(reading(), "selectVerse:", segue));
    EXPECT_TRUE(deliverPickerReturn(reading(), "selectIntroduction:", segue));
    EXPECT_EQ(calls(), Calls{"selectIntroduction"});
}

} // namespace
} // namespace vellumry::navigation::testing
