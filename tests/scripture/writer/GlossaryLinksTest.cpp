/*
 * Checks the way from a marked word to its glossary entry. A glossary book is added to a
 * collection, given its type and parsed, which fills the collection's glossary. Content written
 * afterwards can then link its \w words to entries by index, and an entry can be rendered as a
 * page of its own. The tests cover the links, the extent of an entry and keywords that carry a
 * separate key.
 */
#include "PageTestLibrary.h"

#include "common/utils/Gzip.h"
#include "scripture/library/ALSGlossary.h"
#include "scripture/library/ALSGlossaryEntry.h"
#include "scripture/library/ALSLinks.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace vellumry::test {
namespace {

// The sample's glossary book of the World English Bible, registered the way
// the factory registers it: by writing the book.
ALSBook& addSampleGlossary(PageTestLibrary& lib, ALSBookCollection& collection) {
    const Expected<std::string> sfm = gzip::inflate(readFile(dataPath("../../samples/assets/GLO.usfm")));
    // A function that returns a value cannot use ASSERT, so a failed read is recorded here and the
    // code goes on with an empty glossary.
    EXPECT_TRUE(sfm);
    ALSBook& glossary = lib.addBook(collection, "GLO", sfm.value_or(""));
    // The type is set before parsing, the same order as in the test that builds its own glossary
    // below.
    glossary.setBookType(ALSBookType::GLOSSARY);
    lib.writer().parseGlossary(&collection, &glossary);
    return glossary;
}

// The key after the bar, plain or as lemma, chooses the entry, while the word before it is what
// the reader sees: "angels|angel" links to angel and shows angels.
TEST(GlossaryLinks, wordsLinkToTheEntriesOfTheirCollectionsGlossary) {
    struct Case {
        std::string name;
        bool glossaryInSecond;
        std::string text;
        std::string keyword; // "" when no link is expected
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"plain word", false, "Most certainly, \\w amen\\w* I tell you", "amen", "amen"},
        {"word with its key", false, "The \\w angels|angel\\w* ascend", "angel", "angels"},
        {"key as lemma attribute", false, "The \\w angels|lemma=\"angel\"\\w* ascend", "angel", "angels"},
        {"second collection of the library", true, "Most certainly, \\w amen\\w*", "amen", "amen"},
        {"no such entry: the word alone", false, "A \\w zebra\\w* ran", "", "zebra"},
    };
    for (const Case& c : cases) {
        PageTestLibrary lib;
        // The second collection exists in every case, so a link with 0 in it really tells the
        // first collection from another one.
        ALSBookCollection& second = lib.library().addBookCollection("C02");
        ALSBookCollection& withGlossary = c.glossaryInSecond ? second : lib.collection();
        addSampleGlossary(lib, withGlossary);
        ALSBook& john = lib.addBook(withGlossary, "JHN", "\\id JHN\n\\c 3\n\\p\n\\v 3 Jesus answered.\n");
        ALSLinks links;
        const std::string html = lib.writer().processContentForLinksAndFormatting(&withGlossary, &john, c.text, &links);
        if (c.keyword.empty()) {
            EXPECT_EQ(html.find("glossary"), std::string::npos) << c.name << ": " << html;
            // Without an entry the markers still have to go, leaving the word between its two
            // blanks.
            EXPECT_NE(html.find(" " + c.shown + " "), std::string::npos) << c.name << ": " << html;
            continue;
        }
        // The index is looked up rather than written into the cases, so entries may be added to
        // the sample without changing them.
        const int32_t entry = withGlossary.getGlossary().getEntryIndex(c.keyword);
        // A negative index would mean that the glossary lacks the keyword, and the expected link
        // below would then be built from a meaningless number.
        ASSERT_GE(entry, 0) << c.name;
        // The address consists of G, the position of the collection in the library and the index
        // of the entry. Entry 5 of the second collection would be G-1-5.
        const std::string link = "<span class=\"glossary\"><a href=\"G-" + std::string(c.glossaryInSecond ? "1" : "0") +
                                 "-" + std::to_string(entry) + "\">" + c.shown + "</a></span>";
        EXPECT_NE(html.find(link), std::string::npos) << c.name << ": " << html;
    }
}

// The entry a link opens holds the keyword's definition and stops before
// the next keyword.
TEST(GlossaryLinks, theLinkedEntryHoldsItsDefinition) {
    PageTestLibrary lib;
    addSampleGlossary(lib, lib.collection());
    const ALSGlossary& glossary = lib.collection().getGlossary();
    const ALSGlossaryEntry* amen = glossary.getEntry(glossary.getEntryIndex("amen"));
    // The entry is dereferenced below, so the test has to stop here if the keyword was not found.
    ASSERT_NE(amen, nullptr);
    ALSLinks links;
    const std::string page = lib.writer().getHtmlForGlossaryEntry(&lib.collection(), *amen, &links);
    EXPECT_NE(page.find("Amen means"), std::string::npos) << page;
    EXPECT_EQ(page.find("messenger"), std::string::npos) << page;
}

// A keyword written with its key ("\\k Abba|father\\k*", or key="...") is
// found by that key, and the key shows nowhere in its entry.
TEST(GlossaryLinks, aKeywordWithAKeyIsFoundByItsKey) {
    // The last two rows are the fallback: with no bar, or with nothing after it, the word itself
    // serves as the key.
    const std::vector<std::pair<std::string, std::string>> keywords = {
        {"\\k Abba|father\\k*", "father"},
        {"\\k Abba|key=\"father\"\\k*", "father"},
        {"\\k Abba\\k*", "Abba"},
        {"\\k Abba|\\k*", "Abba"},
    };
    for (const auto& [keyword, key] : keywords) {
        PageTestLibrary lib;
        // A second keyword follows the tested one, so that an entry running on too far would show
        // Amen on its page.
        ALSBook& glossary = lib.addBook(lib.collection(), "GLO",
                                        "\\id GLO\n\\p " + keyword + " Father, in Aramaic.\n\\p \\k Amen\\k* So be it.\n");
        glossary.setBookType(ALSBookType::GLOSSARY);
        lib.writer().parseGlossary(&lib.collection(), &glossary);
        const ALSGlossary& entries = lib.collection().getGlossary();
        const ALSGlossaryEntry* entry = entries.getEntry(std::string_view(key));
        ASSERT_NE(entry, nullptr) << keyword;
        // The entry reports the key as its keyword, not the word that is displayed.
        EXPECT_EQ(entry->getKeyword(), key) << keyword;
        ALSLinks links;
        const std::string page = lib.writer().getHtmlForGlossaryEntry(&lib.collection(), *entry, &links);
        // The page shows the written word in every row, also where the entry is filed under
        // father. The missing bar below shows that the key part was cut away before writing.
        EXPECT_NE(page.find("Abba"), std::string::npos) << page;
        EXPECT_EQ(page.find('|'), std::string::npos) << page;
        EXPECT_EQ(page.find("Amen"), std::string::npos) << page;
    }
}

} // namespace
} // namespace vellumry::test
