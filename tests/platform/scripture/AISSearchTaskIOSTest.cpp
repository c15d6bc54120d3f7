// The search task over the sample edition (Genesis, Psalms, John, Romans and
// Revelation of the World English Bible): what a reader finds for what they
// type, with the options, and what hostile texts do.
#include "platform/scripture/AISSearchTaskIOS.h"

#include "common/config/ALCSearchParameters.h"
#include "common/utils/Device.h"
#include "common/utils/Regex.h"
#include "platform/scripture/AISSearchResultIOS.h"
#include "platform/scripture/Edition.h"
#include "platform/scripture/EditionSearchLoader.h"
#include "platform/scripture/SearchCountFormat.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSReference.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kSample = VELLUMRY_SAMPLE_ASSETS;

class CollectHits : public AISOnIOSSearch {
public:
    void onSearchResult(AISSearchResultIOS&& result) override { hits.push_back(std::move(result)); }
    std::vector<AISSearchResultIOS> hits;
};

class SampleSearch : public ::testing::Test {
protected:
    SampleSearch()
        : edition(openSample()),
          writer(edition->getLibrary(), ALCExportType::APP),
          loader(*edition),
          task(edition->getLibrary(), writer, loader, hits) {}

    static std::unique_ptr<vellumry::Edition> openSample() {
        vellumry::Expected<std::unique_ptr<vellumry::Edition>> opened = vellumry::Edition::open(kSample);
        if (!opened) {
            throw std::runtime_error(opened.error().describe());
        }
        return std::move(opened).value();
    }

    ALSAppLibrary& library() { return edition->getLibrary(); }
    ALSBookCollection& collection() { return *library().getFirstBookCollection(); }
    std::string titleOf(const AISSearchResultIOS& hit) {
        return AISSearchTaskIOS::getReferenceTitle(*hit.getReference(), collection());
    }

    std::unique_ptr<vellumry::Edition> edition;
    ALSDisplayWriter writer;
    EditionSearchLoader loader;
    CollectHits hits;
    AISSearchTaskIOS task;
};

struct FindCase {
    const char* text;
    bool wholeWords;
    bool accents;
    std::size_t hits;       // pieces of text with a match
    const char* firstTitle; // "" when nothing is found
    const char* firstContext;
};

// Counts checked against the sample's text by hand (grep over the books,
// notes and cross-references left out).
const FindCase kFindCases[] = {
    // Whole words: "light," "light." and "light;" are found, "lights" and
    // "enlightens" are not, and both words of "light ... light" are marked.
    {"light", true, false, 0, "Genesis 1:3",
     "God said, “Let there be <b><u>light</u></b>,” and there was <b><u>light</u></b>."},
    // Case is ignored; a word inside another is found without whole words.
    {"LIGHTS", false, false, 0, "Genesis 1:14", ""},
    // A phrase, and blanks around the typed text.
    {"  the light of men ", true, false, 1, "John 1:4",
     "In him was life, and the life was <b><u>the light of men</u></b>."},
    // With accents ignored the typed accent is folded like the book text.
    {"Lévi", true, false, 0, "Genesis 29:34", ""},
    {"Lévi", true, true, 0, "", ""},
    {"xyzzy", true, false, 0, "", ""},
    // Hostile texts are searched for as written: nothing of the kind stands
    // in the text, and the expression syntax they hold does nothing.
    {".*", false, false, 0, "", ""},
    {"((a|aa)+)+b", false, false, 0, "", ""},
    {"\\", true, false, 0, "", ""},
    {"(", true, false, 0, "", ""},
    {"[", false, false, 0, "", ""},
    // A bracket the text holds is found literally.
    {"(", false, false, 0, "Genesis 10:14", ""},
};

} // namespace

TEST_F(SampleSearch, findsWhatWasTyped_withTitlesContextsAndMarks) {
    for (const FindCase& c : kFindCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" whole words " + std::to_string(c.wholeWords) + " accents " +
                     std::to_string(c.accents));
        hits.hits.clear();
        EXPECT_TRUE(task.startSearch(c.text, c.wholeWords, c.accents));
        if (c.hits > 0) {
            EXPECT_EQ(hits.hits.size(), c.hits);
        }
        if (std::string(c.firstTitle).empty()) {
            EXPECT_TRUE(hits.hits.empty());
            continue;
        }
        ASSERT_FALSE(hits.hits.empty());
        EXPECT_EQ(titleOf(hits.hits.front()), c.firstTitle);
        if (!std::string(c.firstContext).empty()) {
            EXPECT_EQ(hits.hits.front().getContext(), c.firstContext);
        }
        EXPECT_NE(hits.hits.front().getContext().find("<b><u>"), std::string::npos);
        EXPECT_EQ(library().getSearchResults().size(), hits.hits.size());
    }
}

TEST_F(SampleSearch, booksAreSearchedInTheTextOfTheirFiles_withoutLoadingThem) {
    // Books loaded for a search would stay loaded: only the glossary, whose
    // file holds no chapter, is; the others were searched in the text of
    // their files without making their elements.
    task.getSearcher().setKeepLoadedBooks(true);
    ASSERT_TRUE(task.startSearch("light", true, false));
    EXPECT_GT(hits.hits.size(), 50U);
    std::vector<std::string> loaded;
    for (const ALSBook& book : collection().getBooks()) {
        if (book.isLoaded()) {
            loaded.push_back(book.getBookId());
        }
    }
    EXPECT_EQ(loaded, std::vector<std::string>{"GLO"});
}

TEST_F(SampleSearch, aTaskOverALibraryNoOneElseReads_keepsNoCopyOfItsHitsThere) {
    ASSERT_TRUE(task.startSearch("Levi", true, false));
    ASSERT_FALSE(library().getSearchResults().empty());
    const std::size_t found = hits.hits.size();
    hits.hits.clear();

    task.setKeepsResultsInLibrary(false);
    ASSERT_TRUE(task.startSearch("Levi", true, false));
    EXPECT_EQ(hits.hits.size(), found);
    // The list is still emptied as each search starts.
    EXPECT_TRUE(library().getSearchResults().empty());
}

TEST_F(SampleSearch, blankText_startsNoSearchAndLeavesTheResults) {
    ASSERT_TRUE(task.startSearch("Levi", true, false));
    const std::size_t before = library().getSearchResults().size();
    ASSERT_GT(before, 0U);
    hits.hits.clear();
    for (const char* blank : {"", "   ", "\t \n"}) {
        EXPECT_TRUE(task.startSearch(blank, true, false));
    }
    // Nor does a text that folding leaves blank when accents are ignored: a
    // lone combining accent would otherwise be found everywhere.
    for (const char* folded : {"\xCC\x81", " \xCC\x81 \xCC\x80 "}) {
        for (const bool wholeWords : {true, false}) {
            EXPECT_TRUE(task.startSearch(folded, wholeWords, false));
        }
    }
    EXPECT_TRUE(hits.hits.empty());
    EXPECT_EQ(library().getSearchResults().size(), before);
    // With accents matched the accent is searched for as itself: the sample
    // holds none on its own.
    EXPECT_TRUE(task.startSearch("\xCC\x81", false, true));
    EXPECT_TRUE(hits.hits.empty());
}

TEST_F(SampleSearch, searchParameters_quoteTheTrimmedText) {
    task.startSearch("  a.c ", true, true);
    std::shared_ptr<ALCSearchParameters> parameters = task.getSearchParams();
    EXPECT_EQ(task.getSearchText(), "  a.c ");
    EXPECT_EQ(parameters->getSearchText(), "a.c");
    EXPECT_EQ(parameters->getSearchRegEx(),
              R"(()(?<![\p{L}\p{M}\p{N}])(a\.c)(?![\p{L}\p{M}\p{N}])())");
    EXPECT_TRUE(parameters->isMatchWholeWords());
    EXPECT_TRUE(parameters->isMatchAccents());
    EXPECT_EQ(parameters->getSearchOptions(), 66);

    task.startSearch(" a.c", false, true);
    EXPECT_EQ(task.getSearchParams()->getSearchRegEx(), R"((a\.c))");
    // The typed "a.c" is no expression: "abc" is not found by it.
    const vellumry::Regex pattern(task.getSearchParams()->getSearchRegEx());
    EXPECT_FALSE(pattern.contains("abc"));
    EXPECT_TRUE(pattern.contains("xa.cx"));

    // Accents ignored: the typed text is folded as the book text is.
    task.startSearch("é", false, false);
    EXPECT_EQ(task.getSearchParams()->getSearchRegEx(), "(e)");
}

TEST(SearchTaskTitles, referenceTitle_followsTheCollectionsDirectionAndNumerals) {
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    collection.addBook("JHN").setName("John");
    collection.addBook("MAT").setName("متى");
    const std::string rlm = "\xE2\x80\x8F";
    struct Case {
        bool rightToLeft;
        bool easternArabic;
        const char* reference;
        std::string title;
    };
    const Case cases[] = {
        {false, false, "JHN 3:16", "John 3:16"},
        {false, false, "JHN 3:16-18", "John 3:16-18"},
        {false, false, "JHN 3", "John 3"},
        {false, false, "LUK 2:1", " 2:1"},
        {true, false, "MAT 5:3", " متى 5" + rlm + ":3"},
        {true, false, "JHN 3:16", "John 3:16"},
        {true, true, "MAT 5:3", " متى ٥" + rlm + ":٣"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        collection.getStylesInfo().setTextDirection(c.rightToLeft ? ALCTextDirection::RIGHT_TO_LEFT
                                                                  : ALCTextDirection::LEFT_TO_RIGHT);
        collection.getStylesInfo().setNumeralSystem(c.easternArabic ? ALCNumeralSystem::EASTERN_ARABIC
                                                                    : ALCNumeralSystem::DEFAULT);
        EXPECT_EQ(AISSearchTaskIOS::getReferenceTitle(ALSReference(std::string_view(c.reference)), collection),
                  c.title);
    }
}

TEST(SearchCountFormat, fillsOnlyItsOwnPlaceholders) {
    struct Case {
        const char* format;
        int64_t count;
        const char* locale;
        const char* filled;
    };
    const Case cases[] = {
        {"Found: %,d", 1234, "en_US", "Found: 1,234"},
        {"Found: %,d", 1234567, "de_DE", "Found: 1.234.567"},
        {"Found: %,d", 7, "en_US", "Found: 7"},
        {"%d found", 1234, "en_US", "1234 found"},
        {"100%% of %,d", 5, "en_US", "100% of 5"},
        // Placeholders of other kinds read nothing: they stay as written.
        {"%s %n %x %,d %", 2, "en_US", "%s %n %x 2 %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vellumry::formatSearchCount(c.format, c.count, c.locale), c.filled) << c.format;
    }
}

TEST_F(SampleSearch, resultsString_usesTheInterfaceLocale) {
    vellumry::device::Override::Values english;
    english.localeId = "en_US";
    const vellumry::device::Override pinned(english);
    CollectHits other;
    const AISSearchTaskIOS fresh(library(), writer, loader, other);
    EXPECT_EQ(fresh.getResultsString(1234, "Found: %,d"), "Found: 1,234");
}
