// The place kept from one run of the window to the next, on the real web
// engine over the program's own file of the reader's choices: John 3 left
// scrolled far down opens again at the verse each pane showed first, in one
// pane, in two and verse by verse; the glossary picked from the book picker
// shows its page and opens there again; a place at the glossary or at a
// preface (books whose one page is their introduction, whatever number of
// chapters the edition counts for them) opens that page, also where an
// earlier run kept it as chapter 1.
#include "ReadingWindowRun.h"
#include "app/model/Book.h"
#include "app/model/Constants.h"
#include "app/platform/qt/JsonFileSettingsStore.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/navigation/PickerCells.h"
#include "app/services/EditionServices.h"
#include "app/services/LayoutSettings.h"
#include "app/services/SampleEditionCopy.h"

#include <QTest>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using test::runScript;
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

// --- The verse at the top of each pane ---

enum class Layout { OnePane, TwoPanes, VerseByVerse };

class KeptVerseTest : public KeptPlaceRun, public ::testing::TestWithParam<Layout> {
public:
    bool twoPanes() const { return GetParam() == Layout::TwoPanes; }

    // The first run: John 3 in the layout of the case.
    void openFirstRun() {
        const int john = bookNumberIn(assets, "JHN");
        open([&](platform::MemorySettingsStore& settings) {
            settings.setInteger(Constants::bookNumberKey, john);
            settings.setInteger(Constants::chapterNumberKey, 3);
            if (GetParam() != Layout::OnePane) {
                const bool two = twoPanes();
                settings.setText(Constants::lastLayoutKey,
                                 std::string(two ? Constants::layoutTwo : Constants::layoutVerseByVerse));
                settings.setText(two ? Constants::splitID1Key : Constants::vvID1Key, "C01");
                settings.setText(two ? Constants::splitID2Key : Constants::vvID2Key, "C02");
            }
        });
    }

    std::vector<platform::WebView*> panes() {
        ReadingPage* page = reading->currentPage();
        std::vector<platform::WebView*> shown{page->webView()};
        if (twoPanes()) {
            shown.push_back(page->panes().pane2WebView());
        }
        return shown;
    }

    // Each pane has loaded and faded in.
    bool panesShown() {
        ReadingPage* page = reading->currentPage();
        if (page == nullptr || !page->webViewLoaded() || page->panes().webViewAlpha() < 1.0) {
            return false;
        }
        return !twoPanes() || (page->loading().paneShowing(false) && page->panes().pane2WebViewAlpha() >= 1.0);
    }

    // The verse whose top each pane shows first, once the panes have come
    // to rest.
    std::vector<std::string> restingVerses() {
        std::vector<std::string> last;
        std::vector<std::string> now;
        // Still for a few reads in a row: the engine may move a pane a frame
        // or two after it answered where it is.
        int still = 0;
        EXPECT_TRUE(runUntil([&] {
            if (!panesShown()) {
                return false;
            }
            now.clear();
            for (platform::WebView* pane : panes()) {
                now.push_back(runScript(*pane, "window.pageYOffset").value + " " + test::verseInView(*pane));
            }
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 3;
        })) << "the panes never came to rest";
        std::vector<std::string> verses;
        for (const std::string& pane : now) {
            verses.push_back(pane.substr(pane.find(' ') + 1));
        }
        return verses;
    }
};

std::string said(const std::vector<std::string>& verses) {
    std::string text;
    for (const std::string& verse : verses) {
        text += (text.empty() ? "" : ", ") + (verse.empty() ? std::string("none") : verse);
    }
    return text;
}

TEST_P(KeptVerseTest, aWindowClosedFarDownAChapterOpensAtTheSameVerse) {
    ASSERT_NO_FATAL_FAILURE(openFirstRun());
    ASSERT_TRUE(runUntil([this] { return panesShown(); }));
    // The reader turns the wheel far down John 3.
    platform::WebView& pane1 = *panes().front();
    ASSERT_TRUE(test::pageDrewAFrame(pane1));
    runScript(pane1, "window.testWheels = 0; window.addEventListener('wheel', function () { window.testWheels++; },"
                     " {passive: true}); true");
    ASSERT_TRUE(runUntil([&] {
        test::wheelOver(*reading->currentPage()->panes().webViewWidget(), 3);
        return std::atoi(test::verseInView(pane1).c_str()) >= 20;
    })) << "the wheel did not take pane 1 down the chapter: it shows " << test::verseInView(pane1) << " at "
        << runScript(pane1, "window.pageYOffset + ' of ' + document.scrollingElement.scrollHeight + ' in ' + "
                            "window.innerHeight").value
        << "; the page heard " << runScript(pane1, "window.testWheels").value << " wheel events";
    // Panes that scroll on their own each go their own way.
    services::EditionServices* services = rig->context.scripture().services();
    if (twoPanes() && services != nullptr && !services->layoutSettings().linkPanes()) {
        platform::WebView& pane2 = *panes().back();
        ASSERT_TRUE(test::pageDrewAFrame(pane2));
        ASSERT_TRUE(runUntil([&] {
            test::wheelOver(*reading->currentPage()->panes().pane2WebViewWidget(), 2);
            return std::atoi(test::verseInView(pane2).c_str()) >= 10;
        })) << "the wheel did not take pane 2 down the chapter";
    }
    // The reader rests there long enough for the program to keep it (in two
    // panes, once the second pane has come to rest too).
    platform::SettingsStore& kept = rig->settings;
    ASSERT_TRUE(runUntil([&] {
        return kept.integer(Constants::verseNumberKey) &&
               (!twoPanes() || kept.integer(Constants::pane2VerseNumberKey));
    })) << "no verse kept";
    const std::vector<std::string> before = restingVerses();
    ASSERT_GE(std::atoi(before.front().c_str()), 20) << said(before);
    ASSERT_NO_FATAL_FAILURE(closeWindow());

    // The next run, on the same store, as it stands.
    ASSERT_NO_FATAL_FAILURE(open(nullptr));
    EXPECT_EQ(reading->place().chapterNumber(), 3);
    const std::vector<std::string> after = restingVerses();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t pane = 0; pane < after.size(); ++pane) {
        EXPECT_FALSE(after[pane].empty()) << "pane " << pane + 1;
        EXPECT_LE(std::abs(std::atoi(after[pane].c_str()) - std::atoi(before[pane].c_str())), 1)
            << "pane " << pane + 1 << ": first verses " << said(after) << ", before " << said(before);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, KeptVerseTest,
                         ::testing::Values(Layout::OnePane, Layout::TwoPanes, Layout::VerseByVerse),
                         [](const ::testing::TestParamInfo<Layout>& layout) {
                             switch (layout.param) {
                             case Layout::OnePane:
                                 return std::string("OnePane");
                             case Layout::TwoPanes:
                                 return std::string("TwoPanes");
                             case Layout::VerseByVerse:
                                 return std::string("VerseByVerse");
                             }
                             return std::string();
                         });

// What a store holds for the verse of John 3, and the verse the window
// shows first: a verse stored as such, else the chapter's top.
struct StoredVerse {
    const char* what;
    std::optional<platform::SettingValue> stored;
    int firstVerse;
};

class StoredVerseTest : public KeptPlaceRun, public ::testing::TestWithParam<StoredVerse> {};
class StoredVerseMiddleTest : public KeptPlaceRun, public ::testing::Test {};

TEST_P(StoredVerseTest, opensAtThatVerseOrAtTheChaptersTop) {
    const StoredVerse& row = GetParam();
    const int john = bookNumberIn(assets, "JHN");
    ASSERT_NO_FATAL_FAILURE(open([&](platform::MemorySettingsStore& settings) {
        settings.setInteger(Constants::bookNumberKey, john);
        settings.setInteger(Constants::chapterNumberKey, 3);
        if (row.stored) {
            settings.set(Constants::verseNumberKey, *row.stored);
        }
    }));
    ASSERT_NO_FATAL_FAILURE(expectShown("Nicodemus"));
    platform::WebView& pane = *reading->currentPage()->webView();
    std::string last;
    int still = 0;
    ASSERT_TRUE(runUntil([&] {
        const std::string now = runScript(pane, "window.pageYOffset").value + " " + test::verseInView(pane);
        still = now == last ? still + 1 : 0;
        last = now;
        return reading->currentPage()->panes().webViewAlpha() >= 1.0 && still >= 3;
    }));
    const int shown = std::atoi(test::verseInView(pane).c_str());
    if (row.firstVerse == 1) {
        EXPECT_EQ(runScript(pane, "window.pageYOffset").value, "0") << "not at the chapter's top";
        EXPECT_EQ(shown, 1);
    } else {
        EXPECT_LE(std::abs(shown - row.firstVerse), 1)
            << "first verse " << shown << " at " << runScript(pane, "window.pageYOffset").value << "; verse "
            << row.firstVerse << " at "
            << runScript(pane, "document.getElementById('" + std::to_string(row.firstVerse) +
                                   "').getBoundingClientRect().top + window.pageYOffset + ' of ' + "
                                   "document.scrollingElement.scrollHeight + ' in ' + window.innerHeight")
                   .value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, StoredVerseTest,
    ::testing::Values(StoredVerse{"NoneAsAnEarlierRunStoredIt", std::nullopt, 1},
                      StoredVerse{"Negative", platform::SettingValue(std::int64_t{-16}), 1},
                      StoredVerse{"Huge", platform::SettingValue(std::int64_t{1} << 40), 1},
                      StoredVerse{"PastTheChapter", platform::SettingValue(std::int64_t{999}), 1},
                      StoredVerse{"Text", platform::SettingValue(std::string("sixteen")), 1}),
    [](const ::testing::TestParamInfo<StoredVerse>& row) { return std::string(row.param.what); });

// The first page measures its verses while the window is still small (640
// wide, John 3:16 at 863) and the window is 1024 wide (16 at 575) when the
// page is sent there.
TEST_F(StoredVerseMiddleTest, aVerseInTheMiddleOfTheChapterOpensAtIt) {
    const int john = bookNumberIn(assets, "JHN");
    ASSERT_NO_FATAL_FAILURE(open([&](platform::MemorySettingsStore& settings) {
        settings.setInteger(Constants::bookNumberKey, john);
        settings.setInteger(Constants::chapterNumberKey, 3);
        settings.setInteger(Constants::verseNumberKey, 16);
    }));
    platform::WebView& pane = *reading->currentPage()->webView();
    ASSERT_NO_FATAL_FAILURE(expectShown("Nicodemus"));
    ASSERT_TRUE(runUntil([&] { return std::abs(std::atoi(test::verseInView(pane).c_str()) - 16) <= 1; }))
        << "first verse " << test::verseInView(pane);
}

// --- Books whose one page is their introduction ---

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
