/*
 * Checks how a collection keeps its books in order, finds them by code, name, kind or page, and
 * passes questions and updates on to them. The ordered list decides neighbours and page positions,
 * while a separate lookup by code speeds up searches and has to be kept in step when books are
 * renamed or removed. The character inventory is stored too and is dropped when a book is added or
 * removed. Tests use short real book codes, because group, kind and canonical place all follow
 * from the code.
 */
#include "scripture/library/ALSBookCollection.h"

#include "scripture/parser/wendrick/ALSVersification.h"
#include "scripture/parser/wendrick/ALSVersificationBook.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A collection holding books with those codes, in that order.
void addBooks(ALSBookCollection& collection, const std::vector<std::string>& codes) {
    for (const std::string& code : codes) {
        collection.addBook(code);
    }
}

// Follows the stored order, so comparing its result checks positions as well as membership.
std::vector<std::string> codesOf(const ALSBookCollection& collection) {
    std::vector<std::string> codes;
    for (const ALSBook& book : collection.getBooks()) {
        codes.push_back(book.getBookId());
    }
    return codes;
}

// A book with the chapter and introduction counts the app definition gives.
void addCountedBook(ALSBookCollection& collection, std::string_view code, int32_t chapters, int32_t intros) {
    // Sets only the two counts and makes no chapters. Page positions are worked out from these
    // counts, so the tests need no real content.
    ALSBook& book = collection.addBook(code);
    book.setChapterCount(chapters);
    book.setIntroCount(intros);
}

} // namespace

TEST(ALSBookCollection, newCollection_hasDefaultFeaturesAndNoBooks) {
    ALSBookCollection collection("C01");
    EXPECT_EQ(collection.getId(), "C01");
    EXPECT_EQ(collection.getFeatures().getValue("ref-chapter-verse-separator"), ":");
    EXPECT_TRUE(collection.getFeatures().hasFeature("show-scripture-refs"));
    EXPECT_FALSE(collection.hasBooks());
    EXPECT_EQ(collection.getFirstBook(), nullptr);
    EXPECT_FALSE(collection.hasFooter());
    EXPECT_FALSE(collection.hasCanon());
    EXPECT_EQ(collection.getPageCount(), 0);
    EXPECT_TRUE(collection.isDefaultBookshelf());
}

// An id of spaces is treated as no id and isn't handed out with its spaces. Setting a real id
// later makes the collection count as having one.
TEST(ALSBookCollection, blankId_readsAsEmptyAndHasNoId) {
    ALSBookCollection collection("  ");
    EXPECT_FALSE(collection.hasId());
    EXPECT_EQ(collection.getId(), "");
    collection.setId("C02");
    EXPECT_TRUE(collection.hasId());
}

// The blank French abbreviation must not hide the name: an entry counts only if it has text. With
// neither a name nor an abbreviation, the answer is an empty string.
TEST(ALSBookCollection, firstAbbrevOrName_prefersAbbreviationWithText) {
    ALSBookCollection collection("C01");
    EXPECT_EQ(collection.getFirstAbbrevOrName(), "");
    collection.setName("World English Bible");
    EXPECT_EQ(collection.getFirstAbbrevOrName(), "World English Bible");
    collection.getAbbrev().add("fr", " ");
    EXPECT_EQ(collection.getFirstAbbrevOrName(), "World English Bible");
    collection.setAbbrev("WEB");
    EXPECT_EQ(collection.getFirstAbbrevOrName(), "WEB");
}

TEST(ALSBookCollection, incPageCount_addsOnlyPositiveCounts) {
    ALSBookCollection collection("C01");
    collection.incPageCount(3);
    collection.incPageCount(0);
    collection.incPageCount(-2);
    EXPECT_EQ(collection.getPageCount(), 3);
}

// The second addition would overflow a signed 32-bit integer, which is undefined behaviour in C++.
// The count has to stop at the maximum instead.
TEST(ALSBookCollection, incPageCount_holdsAtTheLargestCount) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    ALSBookCollection collection("C01");
    collection.incPageCount(kMax);
    collection.incPageCount(kMax);
    EXPECT_EQ(collection.getPageCount(), kMax);
}

TEST(ALSBookCollection, isMatchingBookshelf_comparesBlankAndNamedShelves) {
    struct Case {
        std::optional<std::string> shelf;
        std::string asked;
        bool matches;
    };
    // A missing shelf id and a blank one both mean the default shelf, which is asked for with an
    // empty string. Named shelves are compared exactly, so "Kids" doesn't match "kids".
    const Case cases[] = {
        {std::nullopt, "", true}, {std::string(" "), "", true}, {std::nullopt, "kids", false},
        {std::string("kids"), "", false}, {std::string("kids"), "kids", true}, {std::string("kids"), "Kids", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shelf.value_or("<none>") + " / " + c.asked);
        ALSBookCollection collection("C01");
        collection.setBookshelfId(c.shelf);
        EXPECT_EQ(collection.isMatchingBookshelf(c.asked), c.matches);
    }
}

// createBook makes a book that belongs to no collection yet. Its group and sub-group come from the
// code, and its type too where the code implies one: GLO is a glossary, while MAT stays undefined.
TEST(ALSBookCollection, createBook_takesKindAndGroupsFromBookCode) {
    const auto glossary = ALSBookCollection::createBook("GLO");
    EXPECT_EQ(glossary->getBookType(), ALSBookType::GLOSSARY);
    const auto matthew = ALSBookCollection::createBook("MAT");
    EXPECT_EQ(matthew->getBookId(), "MAT");
    EXPECT_EQ(matthew->getGroup(), "NT");
    EXPECT_EQ(matthew->getSubGroup(), "Gospel");
    EXPECT_EQ(matthew->getBookType(), ALSBookType::UNDEFINED);

    ALSBookCollection collection("C01");
    addBooks(collection, {"MAT", "GLO"});
    EXPECT_EQ(collection.getGlossaryBook(), collection.getBook("GLO"));
}

TEST(ALSBookCollection, getBook_scansWhenLookupMissesAndRemembersTheHit) {
    ALSBookCollection collection("C01");
    // Adding a ready-made book files it under the code it has at that moment. Setting the code
    // afterwards doesn't tell the collection.
    ALSBook& genesis = collection.addBook(std::make_unique<ALSBook>());
    genesis.setCode("GEN"); // entered under its former, empty code
    EXPECT_EQ(collection.getBook("GEN"), &genesis);

    // The hit is now in the lookup: found under that id whatever the code is.
    genesis.setCode("XXX");
    // A remembered id outlives a change of code, so code that renames a book can't rely on the old
    // id being forgotten.
    EXPECT_EQ(collection.getBook("GEN"), &genesis);
    EXPECT_EQ(collection.getBook("EXO"), nullptr);
    EXPECT_FALSE(collection.hasBook("EXO"));
}

// The stranger has the same code as a book in the collection but is another object, so pointer
// questions must answer no, and its index is -1. Questions by code still find the collection's own
// book.
TEST(ALSBookCollection, hasBook_comparesIdentityNotEquality) {
    ALSBookCollection collection("C01");
    ALSBook& genesis = collection.addBook("GEN");
    const auto stranger = ALSBookCollection::createBook("GEN");
    EXPECT_TRUE(collection.hasBook(&genesis));
    EXPECT_FALSE(collection.hasBook(stranger.get()));
    // The cast picks the overload that takes a pointer, since hasBook can also be called with a
    // code.
    EXPECT_FALSE(collection.hasBook(static_cast<const ALSBook*>(nullptr)));
    EXPECT_EQ(collection.getBookIndex(stranger.get()), -1);
    EXPECT_EQ(collection.getBookIndex("GEN"), 0);
}

TEST(ALSBookCollection, removeBook_dropsBookAndEveryLookupEntry) {
    ALSBookCollection collection("C01");
    addBooks(collection, {"GEN", "EXO"});
    ALSBook* exodus = collection.getBook("EXO");
    // The lookup now knows the book by a code it no longer has. Removal must search the lookup for
    // the book itself, because an entry left under "EXO" would point at a destroyed object.
    exodus->setCode("EXD"); // still entered under "EXO"
    collection.removeBook(exodus);
    EXPECT_EQ(codesOf(collection), (std::vector<std::string>{"GEN"}));
    EXPECT_EQ(collection.getBook("EXO"), nullptr);
    EXPECT_EQ(collection.getBook("EXD"), nullptr);

    // A book with a matching code that isn't in the collection must not cause GEN to be removed,
    // and null is ignored.
    const auto stranger = ALSBookCollection::createBook("GEN");
    collection.removeBook(stranger.get());
    collection.removeBook(nullptr);
    EXPECT_EQ(codesOf(collection), (std::vector<std::string>{"GEN"}));
}

// A new book goes to its canonical place among those present. A code outside the canonical order,
// such as ZZZ, goes to the end, and known books are placed before it. A second book with the same
// code is accepted.
TEST(ALSBookCollection, insertBook_keepsCanonicalOrder) {
    struct Case {
        std::vector<std::string> before;
        std::string inserted;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{"GEN", "LEV"}, "EXO", {"GEN", "EXO", "LEV"}},
        {{}, "EXO", {"EXO"}},
        {{"EXO"}, "GEN", {"GEN", "EXO"}},
        {{"GEN", "EXO"}, "EXO", {"GEN", "EXO", "EXO"}},
        {{"GEN", "EXO"}, "REV", {"GEN", "EXO", "REV"}},
        {{"GEN", "EXO"}, "ZZZ", {"GEN", "EXO", "ZZZ"}},
        {{"ZZZ"}, "GEN", {"GEN", "ZZZ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inserted);
        ALSBookCollection collection("C01");
        addBooks(collection, c.before);
        ALSBook& inserted = collection.insertBook(c.inserted);
        EXPECT_EQ(codesOf(collection), c.after);
        EXPECT_EQ(inserted.getBookId(), c.inserted);
        // Only asks that some book answers to the code. In the case with two EXO books the lookup
        // has two candidates.
        EXPECT_NE(collection.getBook(c.inserted), nullptr);
    }
}

// The target is a position in the list as it was before the move. Moving 0 to 2 puts A in front of
// C, so A ends up at index 1. A target equal to the size, as in 0 to 3, means the end. A source
// index outside the list changes nothing.
TEST(ALSBookCollection, reorder_movesBookBeforeTargetPosition) {
    struct Case {
        int32_t from;
        int32_t to;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {0, 2, {"B", "A", "C"}}, {2, 0, {"C", "A", "B"}}, {0, 3, {"B", "C", "A"}},
        {1, 1, {"A", "B", "C"}}, {5, 0, {"A", "B", "C"}}, {-1, 0, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        ALSBookCollection collection("C01");
        addBooks(collection, {"A", "B", "C"});
        collection.reorder(c.from, c.to);
        EXPECT_EQ(codesOf(collection), c.after);
    }
}

TEST(ALSBookCollection, sort_ordersByBookCodesOrByCanon) {
    ALSBookCollection collection("C01");
    // The books are added out of order on purpose. Without a canon the result is front matter, Old
    // Testament, deuterocanonical books, New Testament, and then the glossary and the extra book.
    addBooks(collection, {"MAT", "XXA", "GLO", "GEN", "TOB", "FRT"});
    collection.sort();
    EXPECT_EQ(codesOf(collection), (std::vector<std::string>{"FRT", "GEN", "TOB", "MAT", "GLO", "XXA"}));

    // The canon's books in its order; Bible books it lacks move behind them,
    // front matter stays in front.
    ALSCanon canon;
    canon.getBooks() = {"MAT", "GEN"};
    collection.setCanon(canon);
    collection.sort();
    EXPECT_EQ(codesOf(collection), (std::vector<std::string>{"FRT", "MAT", "GEN", "TOB", "GLO", "XXA"}));
}

// Neither end wraps round. A book that isn't in the collection has index -1, so the book after it
// is the first one and there is none before it.
TEST(ALSBookCollection, previousAndNextBook_stopAtTheEnds) {
    ALSBookCollection collection("C01");
    addBooks(collection, {"GEN", "EXO"});
    ALSBook* genesis = collection.getBook("GEN");
    ALSBook* exodus = collection.getBook("EXO");
    const auto stranger = ALSBookCollection::createBook("LEV");
    EXPECT_EQ(collection.getNextBook(genesis), exodus);
    EXPECT_EQ(collection.getNextBook(exodus), nullptr);
    EXPECT_EQ(collection.getNextBook(stranger.get()), genesis);
    EXPECT_EQ(collection.getPreviousBook(exodus), genesis);
    EXPECT_EQ(collection.getPreviousBook(genesis), nullptr);
    EXPECT_EQ(collection.getPreviousBook(stranger.get()), nullptr);
}

// FRT is first in the list but is no Bible book, so the first Bible book is TOB. Deuterocanonical
// books count as Bible books but not as Old Testament ones.
TEST(ALSBookCollection, bookKinds_followTheBookCodes) {
    ALSBookCollection collection("C01");
    EXPECT_FALSE(collection.hasBibleBook());
    EXPECT_EQ(collection.getFirstBibleBook(), nullptr);
    addBooks(collection, {"FRT", "TOB", "MAT"});
    EXPECT_TRUE(collection.hasBibleBook());
    EXPECT_FALSE(collection.hasOldTestamentBook());
    EXPECT_TRUE(collection.hasNewTestamentBook());
    EXPECT_TRUE(collection.hasDeuterocanonicalBook());
    EXPECT_EQ(collection.getFirstBibleBook(), collection.getBook("TOB"));
    EXPECT_EQ(collection.getBookFromType(ALSBookType::SONG_BOOK), nullptr);
}

TEST(ALSBookCollection, usedBookGroups_areDistinctNonBlankInBookOrder) {
    ALSBookCollection collection("C01");
    addBooks(collection, {"FRT", "MAT", "GEN", "MRK", "EXO"});
    // NT comes before OT because MAT is the first book with a group. FRT has a blank group and
    // adds nothing, and MRK and EXO only repeat groups already listed.
    EXPECT_EQ(collection.getUsedBookGroups(), (std::vector<std::string>{"NT", "OT"}));
    EXPECT_EQ(collection.getUsedBookSubGroups(), (std::vector<std::string>{"Gospel", "Pentateuch"}));

    // The groups are added to a list that may already hold some. What is there keeps its place, OT
    // isn't repeated, and only NT is appended. This lets one list be passed through several
    // collections.
    std::vector<std::string> groups{"OT", "Songs"};
    collection.addUsedBookGroups(groups);
    EXPECT_EQ(groups, (std::vector<std::string>{"OT", "Songs", "NT"}));
}

TEST(ALSBookCollection, hasAnyAllCapsBookNames_needsAnUpperCaseName) {
    ALSBookCollection collection("C01");
    collection.addBook("GEN").setName("Genesis");
    // Digits have no case, so a name without letters must not pass as upper case. The name with É
    // then shows that letters outside ASCII are handled too.
    collection.addBook("EXO").setName("123");
    EXPECT_FALSE(collection.hasAnyAllCapsBookNames());
    collection.addBook("LEV").setName("LÉVITIQUE");
    EXPECT_TRUE(collection.hasAnyAllCapsBookNames());
}

// Main names and abbreviations of all books are tried before any additional name. Otherwise "JOHN"
// would stop at 1JN, which comes first and lists "John" as an additional name. Case is ignored
// throughout.
TEST(ALSBookCollection, getBookIdFromBookName_prefersMainNamesOverAdditionalNames) {
    ALSBookCollection collection("C01");
    ALSBook& first = collection.addBook("1JN");
    first.setName("1 John");
    first.setAbbrevName("1 Jn");
    first.getAdditionalNames() = {"John", "Letter"};
    ALSBook& gospel = collection.addBook("JHN");
    gospel.setName("John");
    gospel.setAbbrevName("Jn");
    ALSBook& revelation = collection.addBook("REV");
    revelation.setName("Revelation");
    revelation.getAdditionalNames() = {"letter"};

    struct Case {
        std::string name;
        std::optional<std::string> id;
    };
    const Case cases[] = {
        {"JOHN", "JHN"},       // main name of a later book beats an earlier additional name
        {"jn.", "JHN"},        // abbreviation with a full stop
        {"1 JN", "1JN"},       // abbreviation
        {"LETTER", "REV"},     // the last additional-name match
        {"Apocalypse", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(collection.getBookIdFromBookName(c.name), c.id);
    }
}

// The list has one item for each matching name, so 1JN contributes three, including its name and
// its identical abbreviation. The count has one for each book and looks only at names and
// abbreviations. That gives 4 names but 2 books for "John", and 0 for "Letter", which is only an
// additional name.
TEST(ALSBookCollection, bookNamesEndingWith_listsEveryNameButCountsBooks) {
    ALSBookCollection collection("C01");
    ALSBook& first = collection.addBook("1JN");
    first.setName("1 John");
    first.setAbbrevName("1 John");
    first.getAdditionalNames() = {"First John", "Letter"};
    collection.addBook("JHN").setAbbrevName("John");
    collection.addBook("REV").setName("Revelation");

    EXPECT_EQ(collection.getBookNamesEndingWith("John"),
              (std::vector<std::string>{"1 John", "1 John", "First John", "John"}));
    EXPECT_EQ(collection.getBookNamesEndingWithCount("John"), 2);
    EXPECT_EQ(collection.getBookNamesEndingWithCount("Letter"), 0);
}

// Addresses are compared because the call returns the actual styles object and not a copy, so a
// change made through it affects the book or the whole collection. A null book gives the
// collection's styles.
TEST(ALSBookCollection, stylesInfoForBook_usesBookOwnUnlessItDefers) {
    ALSBookCollection collection("C01");
    ALSBook& book = collection.addBook("GEN");
    book.getStylesInfo().setUseDefaults(true);
    EXPECT_EQ(&collection.getStylesInfo(&book), &collection.getStylesInfo());
    EXPECT_EQ(&collection.getStylesInfo(nullptr), &collection.getStylesInfo());
    book.getStylesInfo().setUseDefaults(false);
    EXPECT_EQ(&collection.getStylesInfo(&book), &book.getStylesInfo());

    EXPECT_FALSE(collection.isTextDirectionRTL());
    collection.getStylesInfo().setTextDirection(ALCTextDirection::RIGHT_TO_LEFT);
    EXPECT_TRUE(collection.isTextDirectionRTL());
}

// An entry alone gives the collection a source and a type, but it has audio files only once a file
// name is set. GEN stays without audio, so the yes answers come from the second book.
TEST(ALSBookCollection, audio_isAskedOfEveryBook) {
    ALSBookCollection collection("C01");
    ALSBook& genesis = collection.addBook("GEN");
    ALSBook& exodus = collection.addBook("EXO");
    EXPECT_FALSE(collection.hasAudioFiles());
    ALSAudioInfo& entry = exodus.addAudio(1, "d1");
    EXPECT_FALSE(collection.hasAudioFiles());
    entry.getAudioFile().setFilename("EXO-001.mp3");
    EXPECT_TRUE(collection.hasAudioFiles());
    EXPECT_TRUE(collection.hasAudioSourceType(ALCAudioSourceType::DOWNLOAD));
    EXPECT_FALSE(collection.hasAudioSourceType(ALCAudioSourceType::FOLDER));
    EXPECT_TRUE(collection.isAudioSourceUsed("d1"));

    collection.updateAudioSourceId("d1", "f1");
    EXPECT_FALSE(collection.isAudioSourceUsed("d1"));
    EXPECT_TRUE(collection.hasAudioSourceType(ALCAudioSourceType::FOLDER));

    // Only a book whose chapters have audio is asked.
    EXPECT_EQ(collection.getBookFromAudioInfo(&entry), nullptr);
    // Making the chapter links it to the waiting entry, so the book now has audio and its entries
    // are searched. Until then the same question gave null.
    exodus.getOrAddChapter(1);
    exodus.addAudio(1).getAudioFile().setFilename("EXO-001b.mp3");
    EXPECT_EQ(collection.getBookFromAudioInfo(&entry), &exodus);
    // This entry has the same chapter number as one in EXO but belongs to a book outside the
    // collection. Entries are matched as objects, not by their values.
    ALSBook stranger;
    const ALSAudioInfo& elsewhere = stranger.addAudio(1);
    EXPECT_EQ(collection.getBookFromAudioInfo(&elsewhere), nullptr);
    EXPECT_EQ(collection.getBookFromAudioInfo(nullptr), nullptr);
    EXPECT_FALSE(genesis.hasAudio());
}

// Each book receives only the part for its own code, so GEN gets none. Clearing must reach the
// books as well, since the collection's answer about mappings would otherwise disagree with
// theirs.
TEST(ALSBookCollection, versification_isSharedOutPerBookAndCleared) {
    ALSBookCollection collection("C01");
    addBooks(collection, {"PSA", "GEN"});
    ALSVersification versification;
    versification.addBook("PSA").addMapping("PSA.51.1-19", "PSA.51.3-21");
    collection.addVersification(versification);
    EXPECT_TRUE(collection.getBook("PSA")->hasVersification());
    EXPECT_FALSE(collection.getBook("GEN")->hasVersification());
    EXPECT_TRUE(collection.hasVersificationMappings());

    collection.clearVersification();
    EXPECT_FALSE(collection.getBook("PSA")->hasVersification());
    EXPECT_FALSE(collection.hasVersificationMappings());
}

// The inventory holds distinct characters of the text. The verse number "1" isn't among them,
// which is why "ab" gives 2.
TEST(ALSBookCollection, characterInventory_isBuiltOnceAndDroppedWhenBooksChange) {
    ALSBookCollection collection("C01");
    ALSBook& genesis = collection.addBook("GEN");
    genesis.getOrAddChapter(1).addElement("v", "1", "ab");
    EXPECT_EQ(collection.getCharacterInventory().size(), 2U);

    // Kept while no book comes or goes, even though the text changed.
    genesis.clearForReload();
    genesis.getOrAddChapter(1).addElement("v", "1", "abc");
    // Code that edits text without adding or removing a book must clear the inventory itself, or
    // it will keep getting the old answer.
    EXPECT_EQ(collection.getCharacterInventory().size(), 2U);

    collection.addBook("EXO").getOrAddChapter(1).addElement("v", "1", "xyz");
    // Adding EXO dropped the stored result, so this count is built afresh and also picks up the
    // earlier edit: a, b, c and x, y, z make 6.
    EXPECT_EQ(collection.getCharacterInventory().size(), 6U);
    collection.clearCharacterInventory();
    collection.removeBook(collection.getBook("EXO"));
    EXPECT_EQ(collection.getCharacterInventory().size(), 3U);
}

// A book takes as many pages as its chapters and introductions together. GEN has 50 + 1 = 51
// pages, at indexes 0 to 50. EXO has 41, at indexes 51 to 91.
TEST(ALSBookCollection, pagePositions_countChaptersAndIntroductions) {
    ALSBookCollection collection("C01");
    addCountedBook(collection, "GEN", 50, 1);
    addCountedBook(collection, "EXO", 40, 1);
    ALSBook* genesis = collection.getBook("GEN");
    ALSBook* exodus = collection.getBook("EXO");
    const auto stranger = ALSBookCollection::createBook("LEV");

    EXPECT_EQ(collection.getPageIndexForBook(genesis), 0);
    EXPECT_EQ(collection.getPageIndexForBook(exodus), 51);
    // For a book outside the collection the pages of all books are passed over, which gives the
    // total of 92. Callers can't take the result as proof that the book is present. Null gives 0.
    EXPECT_EQ(collection.getPageIndexForBook(stranger.get()), 92);
    EXPECT_EQ(collection.getPageIndexForBook(nullptr), 0);

    struct Case {
        int32_t index;
        ALSBook* book;
    };
    // A negative index is treated as the start and gives the first book. The first index past the
    // end, 92, gives none.
    const Case cases[] = {{-5, genesis}, {0, genesis}, {50, genesis}, {51, exodus}, {91, exodus}, {92, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(collection.getBookFromPageIndex(c.index), c.book);
    }
}

// A count of -1 means that nothing was counted. It must add no pages: adding it as a number would
// give EXO a negative start.
TEST(ALSBookCollection, pagePositions_leaveOutUncountedBooks) {
    ALSBookCollection collection("C01");
    addCountedBook(collection, "GEN", -1, -1);
    addCountedBook(collection, "EXO", 40, 0);
    EXPECT_EQ(collection.getPageIndexForBook(collection.getBook("EXO")), 0);
    EXPECT_EQ(collection.getBookFromPageIndex(0), collection.getBook("EXO"));
}

// The counts of GEN alone add up to more than 32 bits can hold. The running sum stops at the
// maximum, so the books after GEN share that index as their start. Asking for the book at that
// index gives GEN, the first whose pages reach it.
TEST(ALSBookCollection, pagePositions_holdAtTheLargestIndexForHugeCounts) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    ALSBookCollection collection("C01");
    addCountedBook(collection, "GEN", kMax, kMax);
    addCountedBook(collection, "EXO", kMax, 1);
    addCountedBook(collection, "LEV", 27, 0);
    EXPECT_EQ(collection.getPageIndexForBook(collection.getBook("EXO")), kMax);
    EXPECT_EQ(collection.getPageIndexForBook(collection.getBook("LEV")), kMax);
    EXPECT_EQ(collection.getBookFromPageIndex(kMax), collection.getBook("GEN"));
}
