/*
 * Checks pages that show two translations verse by verse, with the second one's text under each
 * verse of the main one. TwoCollections sets up the layout and both collections, the tests add a
 * book to each and have the main book's chapter written, and verseBlock and secondText cut single
 * verses out of the HTML. Where the second book's numbering differs, a test adds verse mappings
 * before the page is written. ChapterLoader stands in for the application when the writer needs a
 * chapter that has no elements yet.
 */
#include "PageTestLibrary.h"

#include "common/utils/Gzip.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/parser/wendrick/ALSVersificationBook.h"
#include "scripture/writer/ALSDisplayWriterCallback.h"
#include "scripture/writer/ALSLayoutMode.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace vellumry::test {
namespace {

constexpr std::string_view kSecondBlock = R"(<div class="verse-by-verse-verse verse-by-verse-1">)";

// The sample is gzip data. A failed inflate is recorded but does not stop the test, which goes on
// with an empty text.
std::string sampleBook(const std::string& file) {
    const Expected<std::string> text = gzip::inflate(readFile(dataPath("../../samples/assets/" + file)));
    EXPECT_TRUE(text) << file;
    return text.value_or("");
}

// The text of one chapter of a book's SFM, from its chapter marker to the next.
std::string chapterText(const std::string& sfm, int32_t chapter) {
    // Matches by prefix, so "\c 4" would also fit "\c 40"; it relies on the chapters standing in
    // ascending order, where chapter 4 is met first.
    const std::size_t start = sfm.find("\\c " + std::to_string(chapter));
    const std::size_t end = sfm.find("\\c " + std::to_string(chapter + 1), start + 1);
    // A missing chapter gives an empty string, and the last chapter runs to the end of the text.
    return start == std::string::npos ? std::string() : sfm.substr(start, end == std::string::npos ? end : end - start);
}

// Reads a chapter from the book's own text when the writer asks for it, as
// the application's factory does; counts the requests.
class ChapterLoader : public ALSDisplayWriterCallback {
public:
    ChapterLoader(ALSAppLibrary& library, std::string sfm) : mLibrary(library), mSfm(std::move(sfm)) {}
    // Does nothing and is not counted, as addBook has already been given the whole text of each
    // book.
    void loadBookForWriter(ALSBookCollection* /*bookCollection*/, ALSBook* /*book*/) override {}
    void loadChapterForWriter(ALSBookCollection* /*bookCollection*/, ALSBook* book, ALSChapter* chapter) override {
        // Counted before the null check, so every request shows in the total, even one that loads
        // nothing.
        ++loads;
        if (book != nullptr && chapter != nullptr) {
            ALSSfmParser(mLibrary).loadChapterFromStringList(
                splitSfmLines(chapterText(mSfm, chapter->getChapterNumber())), *book, chapter);
        }
    }
    int32_t loads = 0;

private:
    // Held by reference, so the library must outlive the loader.
    ALSAppLibrary& mLibrary;
    std::string mSfm;
};

// Two collections shown verse by verse: the main one "C01" and "C02".
struct TwoCollections {
    PageTestLibrary lib;
    // Declared after lib because its initializer uses lib; members are initialized in the order of
    // their declaration.
    ALSBookCollection& second = lib.library().addBookCollection("C02");

    TwoCollections() {
        lib.config().setLayoutMode(ALSLayoutMode::VERSE_BY_VERSE);
        // The main collection goes first, and the pages are expected to show its verse above the
        // second one's.
        lib.library().getCurrentBookCollections() = {&lib.collection(), &second};
    }
    ALSBook& addMain(std::string_view code, std::string_view sfm) {
        ALSBook& book = lib.addBook(code, sfm);
        book.setFilename(std::string(code) + ".usfm");
        return book;
    }
    ALSBook& addSecond(std::string_view code, std::string_view sfm) {
        ALSBook& book = lib.addBook(second, code, sfm);
        // The prefix keeps the two books from sharing a file name, since a second book with the
        // main one's file name is not shown at all.
        book.setFilename("second-" + std::string(code) + ".usfm");
        return book;
    }
};

// The HTML of the main text's verse block, up to the next verse's block.
std::string verseBlock(const std::string& body, std::string_view verse) {
    // The closing quote is part of the search, so that verse 1 does not find the block of verse
    // 16.
    const std::string start = "id=\"verseblock-" + std::string(verse) + "\"";
    const std::size_t from = body.find(start);
    if (from == std::string::npos) {
        return {};
    }
    // Searching past the verse's own id finds the next block; the last verse's block runs to the
    // end of the body.
    const std::size_t to = body.find("id=\"verseblock-", from + start.size());
    return body.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// What the second collection shows under a verse: the text of its block.
std::string secondText(const std::string& body, std::string_view verse) {
    const std::string block = verseBlock(body, verse);
    const std::size_t at = block.find(kSecondBlock);
    return at == std::string::npos ? std::string("<none>") : between(block.substr(at), ">", "</div></div>");
}

TEST(VerseByVerse, johnThreeInterleavesEveryVerseOfBothTranslations) {
    TwoCollections shown;
    ALSBook& web = shown.addMain("JHN", sampleBook("JHN.usfm"));
    shown.addSecond("JHN", sampleBook("BSB-JHN.usfm"));
    const std::string body = shown.lib.body(web, 3);
    for (int32_t verse = 1; verse <= 36; ++verse) {
        const std::string block = verseBlock(body, std::to_string(verse));
        ASSERT_FALSE(block.empty()) << "verse " << verse;
        const std::size_t second = block.find(kSecondBlock);
        ASSERT_NE(second, std::string::npos) << "verse " << verse << ": " << block;
        // The main verse comes first, then one block of the second translation.
        EXPECT_NE(block.find("txs seltxt"), std::string::npos) << verse;
        EXPECT_LT(block.find("txs seltxt"), second) << verse;
        // Looks for another outer block after the first one, so that a verse is not wrapped twice.
        const std::size_t outer = block.find("verse-by-verse-block");
        EXPECT_EQ(block.find("verse-by-verse-block", outer + 1), std::string::npos) << verse;
    }
    const std::string sixteen = verseBlock(body, "16");
    EXPECT_NE(sixteen.find("For God so loved the world, that he gave his one and only Son"), std::string::npos);
    // The capitals in "He gave His" and the missing comma after "world" tell this wording from the
    // main text's.
    EXPECT_NE(sixteen.find("For God so loved the world that He gave His one and only <span class=\"footnote\">"), std::string::npos);
    EXPECT_NE(secondText(body, "1").find("Now there was a man of the Pharisees named Nicodemus"), std::string::npos);
    // The second translation's footnotes are linked and recorded like the main text's.
    EXPECT_NE(secondText(body, "36").find("Whoever believes in the Son"), std::string::npos);
    EXPECT_NE(secondText(body, "36").find(R"(<a href="F-)"), std::string::npos);
}

// WEB John 3:36 mapped onto BSB John 4:1, whose chapter is not loaded yet.
TEST(VerseByVerse, aMappingIntoAnotherChapterLoadsThatChapterOrLeavesTheVerseOut) {
    struct Case {
        std::string name;
        bool withLoader;
        std::string mappedTo;
        std::string expected36;
        int32_t loads;
    };
    // Each case maps the given verse of the second book to John 3:36. John has 21 chapters, so for
    // JHN.40.1 there is nothing to load and the loader must not be asked, even though it is set.
    const std::vector<Case> cases = {
        {"loaded through the loader", true, "JHN.4.1", "When Jesus realized that the Pharisees", 1},
        {"no loader: left out", false, "JHN.4.1", "<none>", 0},
        {"no such chapter: left out", true, "JHN.40.1", "<none>", 0},
    };
    for (const Case& c : cases) {
        TwoCollections shown;
        ALSBook& web = shown.addMain("JHN", sampleBook("JHN.usfm"));
        const std::string bsbText = sampleBook("BSB-JHN.usfm");
        ALSBook& bsb = shown.addSecond("JHN", bsbText);
        // Emptying the elements while keeping the chapter makes it look not yet loaded, which is
        // what sends the writer to its callback.
        bsb.getChapter(4)->getElements().clear();
        bsb.getVersification().addMapping(c.mappedTo, "JHN.3.36");
        ChapterLoader loader(shown.lib.library(), bsbText);
        if (c.withLoader) {
            shown.lib.writer().setCallback(&loader);
        }
        const std::string body = shown.lib.body(web, 3);
        const std::string shown36 = secondText(body, "36");
        EXPECT_NE(shown36.find(c.expected36), std::string::npos) << c.name << ": " << shown36;
        // This is the second book's own 3:36; it must not appear as a substitute when the mapped
        // verse cannot be shown.
        EXPECT_EQ(shown36.find("Whoever believes in the Son"), std::string::npos) << c.name;
        EXPECT_EQ(loader.loads, c.loads) << c.name;
        // The verses around the mapping still match verse for verse.
        EXPECT_NE(secondText(body, "35").find("The Father loves the Son"), std::string::npos) << c.name;
    }
}

TEST(VerseByVerse, numberingDifferencesAndSharedFiles) {
    struct Case {
        std::string name;
        std::string main;
        std::string second;
        std::vector<std::pair<std::string, std::string>> mappings; // second's numbering, original
        bool sameFile;
        std::vector<std::pair<std::string, std::string>> expected; // verse, second's text ("<none>": no block)
    };
    // In the range case, verse 6 expects "": its block exists but is empty, as the text of 5-6
    // stands under verse 5. In the psalm case the title, verse 0, maps to verses 1 and 2 and is
    // shown under 2 only, which moves "Primero." to verse 3. In the last case "Uno." appears
    // twice, under verse 1 and, through the mapping, under verse 3.
    const std::vector<Case> cases = {
        {"same verse numbers",
         "\\c 1\n\\p\n\\v 1 One.\n\\v 2 Two.\n",
         "\\c 1\n\\p\n\\v 1 Uno.\n\\v 2 Dos.\n",
         {},
         false,
         {{"1", "Uno."}, {"2", "Dos."}}},
        {"the same book file shows nothing twice",
         "\\c 1\n\\p\n\\v 1 One.\n",
         "\\c 1\n\\p\n\\v 1 Uno.\n",
         {},
         true,
         {{"1", "<none>"}}},
        {"a range is written under its first verse only",
         "\\c 1\n\\p\n\\v 4 Four.\n\\v 5 Five.\n\\v 6 Six.\n\\v 7 Seven.\n",
         "\\c 1\n\\p\n\\v 4 Cuatro.\n\\v 5-6 Cinco y seis.\n\\v 7 Siete.\n",
         {},
         false,
         {{"4", "Cuatro."}, {"5", "Cinco y seis."}, {"6", ""}, {"7", "Siete."}}},
        {"a psalm title both first verses map to is not repeated",
         "\\c 3\n\\p\n\\v 1 Title and first.\n\\v 2 Second.\n\\v 3 Third.\n",
         "\\c 3\n\\d A psalm of David.\n\\p\n\\v 1 Primero.\n\\v 2 Segundo.\n",
         {{"PSA.3.0", "PSA.3.1"}, {"PSA.3.0", "PSA.3.2"}, {"PSA.3.1", "PSA.3.3"}},
         false,
         {{"1", "<none>"}, {"2", "A psalm of David."}, {"3", "Primero."}}},
        {"a mapping to an earlier verse is still found",
         "\\c 1\n\\p\n\\v 1 One.\n\\v 2 Two.\n\\v 3 Three.\n",
         "\\c 1\n\\p\n\\v 1 Uno.\n\\v 2 Dos.\n\\v 3 Tres.\n",
         {{"PSA.1.1", "PSA.1.3"}},
         false,
         {{"1", "Uno."}, {"2", "Dos."}, {"3", "Uno."}}},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that mappings and file names do not carry over.
        TwoCollections shown;
        ALSBook& main = shown.addMain("PSA", c.main);
        ALSBook& second = shown.addSecond("PSA", c.second);
        if (c.sameFile) {
            second.setFilename(main.getFilename());
        }
        for (const auto& [mine, original] : c.mappings) {
            second.getVersification().addMapping(mine, original);
        }
        const int32_t chapter = c.main.starts_with("\\c 3") ? 3 : 1;
        const std::string body = shown.lib.body(main, chapter);
        for (const auto& [verse, expected] : c.expected) {
            const std::string text = secondText(body, verse);
            // These two are compared exactly: searching for an empty string succeeds in any text,
            // so an empty block could not be told from a filled one.
            if (expected == "<none>" || expected.empty()) {
                EXPECT_EQ(text, expected) << c.name << ", verse " << verse << ": " << verseBlock(body, verse);
            } else {
                EXPECT_NE(text.find(expected), std::string::npos) << c.name << ", verse " << verse << ": " << text;
            }
        }
    }
}

} // namespace
} // namespace vellumry::test
