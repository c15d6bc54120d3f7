// The place kept from one run of the window to the next, on the real web
// engine over the program's own file of the reader's choices: the glossary
// picked from the book picker shows its page and opens there again; a place
// at the glossary or at a preface (books whose one page is their
// introduction, whatever number of chapters the edition counts for them)
// opens that page, also where an earlier run kept it as chapter 1.
#include "ReadingWindowRun.h"
#include "app/model/Book.h"
#include "app/model/Constants.h"
#include "app/platform/qt/JsonFileSettingsStore.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/navigation/PickerCells.h"
#include "app/services/EditionServices.h"
#include "app/services/SampleEditionCopy.h"

#include <QTest>

#include <fstream>
#include <memory>
#include <string>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using test::runUntil;

// The window over a copy of the sample edition and one store of the
// reader's choices in a file, which outlives each window: what one run
// keeps, the next reads.
class KeptPlaceRun : public ReadingWindowRun {
public:
    KeptPlaceRun() {
        fs::copy(VELLUMRY_SAMPLE_ASSETS, assets);
        makeSettings = [file = home.path() / "settings.json"](platform::MainLoop& loop) {
            return std::make_unique<platform::JsonFileSettingsStore>(loop, file);
        };
    }

    // Closes the window as the reader does; the program lets it go.
    void closeWindow() {
        rig->window.close();
        ASSERT_TRUE(runUntil([this] { return !rig->window.isVisible(); })) << "the window stays";
        rig.reset();
        reading = nullptr;
    }

    // The text pane 1 shows, once it holds `words`.
    void expectShown(const std::string& words) {
        ASSERT_TRUE(runUntil([&] { return pageLoaded() && textOf(*reading->currentPage()->webView()).find(words) !=
                                                               std::string::npos; }))
            << "the page never shows \"" << words << "\" but "
            << (reading->currentPage() != nullptr && reading->currentPage()->webView() != nullptr
                    ? textOf(*reading->currentPage()->webView()).substr(0, 200)
                    : std::string("no page"))
            << " at chapter " << reading->place().chapterNumber();
        EXPECT_FALSE(reading->state().displayingContents);
    }
};

class IntroductionPlaceTest : public KeptPlaceRun, public ::testing::Test {};

// The reader picks the glossary in the book picker, then its introduction
// where the picker offers its chapters next, else nothing more: its page
// shows, and the next run opens it again.
TEST_F(IntroductionPlaceTest, theGlossaryPickedShowsItsPageAndOpensThereNextTime) {
    for (const bool chaptersAfterBook : {true, false}) {
        SCOPED_TRACE(chaptersAfterBook ? "chapters offered after the book" : "the book alone");
        if (!chaptersAfterBook) {
            services::testing::insertIntoConfig(
                assets, "  </features>", "    <feature name=\"show-chapter-selector-after-book\" value=\"false\"/>\n");
        }
        const int john = bookNumberIn(assets, "JHN");
        ASSERT_NO_FATAL_FAILURE(open([&](platform::MemorySettingsStore& settings) {
            settings.setInteger(Constants::bookNumberKey, john);
            settings.setInteger(Constants::chapterNumberKey, 3);
        }));
        reading->pickers().selectBookPressed();
        auto* books = waitFor<navigation::BookCollectionViewController>();
        ASSERT_NE(books, nullptr);
        navigation::BookCollectionViewCell* glossary = nullptr;
        for (navigation::BookCollectionViewCell* cell : books->cells()) {
            if (cell->button().text().startsWith(QStringLiteral("Glossary"))) {
                glossary = cell;
            }
        }
        ASSERT_NE(glossary, nullptr) << "no glossary in the picker";
        glossary->button().click();
        if (chaptersAfterBook) {
            auto* chapters = waitFor<navigation::ChapterCollectionViewController>();
            ASSERT_NE(chapters, nullptr);
            ASSERT_NE(chapters->introductionView(), nullptr) << "no introduction to pick";
            chapters->introductionView()->button().click();
        }
        ASSERT_NO_FATAL_FAILURE(expectShown("Abaddon"));
        ASSERT_NO_FATAL_FAILURE(closeWindow());

        ASSERT_NO_FATAL_FAILURE(open(nullptr));
        ASSERT_NO_FATAL_FAILURE(expectShown("Abaddon"));
        EXPECT_TRUE(reading->barsDriver().bookButton()->text().startsWith(QStringLiteral("Glossary")));
        ASSERT_NO_FATAL_FAILURE(closeWindow());
    }
}

// A place kept by an earlier run, as each way to these books kept it.
struct IntroductionPlace {
    const char* what;
    const char* book;
    // What the app definition counts for a preface; none: the sample's
    // glossary as it is.
    const char* prefaceCount;
    int chapter;
    const char* words;
};

class IntroductionPlaceRowsTest : public KeptPlaceRun, public ::testing::TestWithParam<IntroductionPlace> {};

TEST_P(IntroductionPlaceRowsTest, opensThatPage) {
    const IntroductionPlace& place = GetParam();
    if (place.prefaceCount != nullptr) {
        // A preface of introduction paragraphs only, as a translation's
        // front matter is, before the first book.
        std::ofstream(assets / "FRT.usfm", std::ios::binary)
            << "\\id FRT Preface to the World English Bible\n\\h Preface\n\\toc1 Preface\n"
               "\\mt Preface to the World English Bible\n\\is What is the Holy Bible?\n"
               "\\ip The Holy Bible is a collection of books and letters written by many people who were inspired "
               "by the Holy Spirit of God.\n";
        services::testing::insertIntoConfig(assets, "    <book id=\"GEN\">",
                                            std::string("    <book id=\"FRT\">\n      <name>Preface</name>\n"
                                                        "      <abbrev>Pre</abbrev>\n"
                                                        "      <filename>FRT.usfm</filename>\n      ") +
                                                place.prefaceCount + "\n    </book>\n");
    }
    const int book = bookNumberIn(assets, place.book);
    ASSERT_GE(book, 0);
    ASSERT_NO_FATAL_FAILURE(open([&](platform::MemorySettingsStore& settings) {
        settings.setInteger(Constants::bookNumberKey, book);
        settings.setInteger(Constants::chapterNumberKey, place.chapter);
    }));
    ASSERT_NO_FATAL_FAILURE(expectShown(place.words));
    ASSERT_NE(reading->place().shownBook(), nullptr);
    EXPECT_EQ(reading->place().shownBook()->bookId(), place.book);
    // The place is kept as the page it is.
    EXPECT_EQ(rig->settings.integer(Constants::chapterNumberKey), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Window, IntroductionPlaceRowsTest,
    ::testing::Values(IntroductionPlace{"GlossaryAtChapter1", "GLO", nullptr, 1, "Abaddon"},
                      IntroductionPlace{"GlossaryAtItsIntroduction", "GLO", nullptr, 0, "Abaddon"},
                      IntroductionPlace{"PrefaceCountedOneChapterAtChapter1", "FRT", "<count chapters=\"1\"/>", 1,
                                        "What is the Holy Bible?"},
                      IntroductionPlace{"PrefaceCountedAsIntroductionAtIt", "FRT",
                                        "<count chapters=\"0\" intro=\"1\"/>", 0, "What is the Holy Bible?"}),
    [](const ::testing::TestParamInfo<IntroductionPlace>& place) { return std::string(place.param.what); });

} // namespace
} // namespace vellumry::shell::testing
