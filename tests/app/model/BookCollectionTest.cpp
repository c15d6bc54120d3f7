/*
 * Checks how a collection groups, wraps, finds and loads its books, against libraries built in
 * memory. Each test adds its books and sets its features first, then has TestScripture load the
 * collections, and compares what the collection answers. The test factory and dispatchers count
 * loads, reads and set-ups, which shows work that must not be repeated. The helpers for file times
 * serve the last test, which needs real files whose size and modification time stay the same while
 * something else changes.
 */
#include "app/model/BookCollection.h"

#include "ModelBooks.h"
#include "TestScripture.h"
#include "app/model/Book.h"
#include "common/config/ALCTranslationMappings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSReference.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <utility>

namespace vellumry::model::test {
namespace {

namespace fs = std::filesystem;

// When the file or its status last changed.
std::pair<std::int64_t, std::int64_t> changeTimeOf(const fs::path& file) {
    // The word "struct" is needed because stat also names the function called below. The braces
    // zero the fields, so a failed call, which only records a test failure, still returns a
    // defined value.
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    // Seconds alone would not do: two writes within one second differ only in the nanoseconds.
    return {status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

// Other bytes of the same size written over the file in place, its old
// modification time put back: what a copy that keeps times leaves. The write
// moves the change time, on a clock that may stand still across several
// writes: the file is written until it has moved on.
void rewriteKeepingTime(const fs::path& file, std::string_view bytes) {
    const fs::file_time_type written = fs::last_write_time(file);
    const auto changed = changeTimeOf(file);
    do {
        // Opening for both reading and writing keeps the file and its old content, so the size
        // stays the same only if `bytes` is as long as what it replaces. The unnamed stream is
        // closed at the end of this statement, before the time is put back; a later flush would
        // move the time again.
        std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << bytes;
        fs::last_write_time(file, written);
    } while (changeTimeOf(file) == changed);
}

// Another file of the same size and modification time renamed into the
// file's place: what an unpacked archive or a synchronisation leaves.
void replaceKeepingTime(const fs::path& file, std::string_view bytes) {
    // The new file lies beside the old one, so the rename stays within one file system.
    const fs::path fresh = fs::path(file) += ".new";
    std::ofstream(fresh, std::ios::binary) << bytes;
    // The time has to be copied before the rename, while the old file is still there to be asked.
    fs::last_write_time(fresh, fs::last_write_time(file));
    fs::rename(fresh, file);
}

// A book's place in plain values, so that whole layouts can be compared with == and written out as
// literals in the cases.
struct Placed {
    std::string id;
    int32_t group;
    int32_t groupIndex;
    std::string groupText;
    friend bool operator==(const Placed&, const Placed&) = default;
};

// GoogleTest uses this to print a mismatch in readable form, such as "B1 0.1 'Ancien Testament'"
// for the second book of the first group.
std::ostream& operator<<(std::ostream& out, const Placed& placed) {
    return out << placed.id << " " << placed.group << "." << placed.groupIndex << " '" << placed.groupText << "'";
}

std::vector<std::vector<Placed>> layout(BookCollection& collection) {
    std::vector<std::vector<Placed>> groups;
    for (const auto& group : collection.bookArray()) {
        groups.emplace_back();
        for (const auto& book : group) {
            groups.back().push_back({book->bookId(), book->groupNumber().value_or(-1), book->groupIndex().value_or(-1),
                                     book->bookGroupTitle().value_or("?")});
        }
    }
    return groups;
}

TEST(BookGroups, RunsOfCoreGroupsWithTitles) {
    struct Case {
        const char* name;
        bool titles;
        std::vector<const char*> groups;
        std::vector<std::vector<Placed>> expected;
    };
    // The titles are the interface texts of the group ids.
    const std::string ot = "Ancien Testament";
    const std::string nt = "Nouveau Testament";
    // A new group starts where a book names a group other than that of the book just before it,
    // and a blank counts as a value of its own there. With "OT", "", "OT" the blank book becomes
    // 0.1, and the third book then opens group 1 although its title is the same as that of group
    // 0.
    const Case cases[] = {
        {"without titles", false, {"OT", "OT", "NT", "NT"},
         {{{"B0", 0, 0, ""}, {"B1", 0, 1, ""}, {"B2", 0, 2, ""}, {"B3", 0, 3, ""}}}},
        {"testaments", true, {"OT", "OT", "NT", "NT"},
         {{{"B0", 0, 0, ot}, {"B1", 0, 1, ot}}, {{"B2", 1, 0, nt}, {"B3", 1, 1, nt}}}},
        {"blank group joins the one before", true, {"OT", "", "OT"},
         {{{"B0", 0, 0, ot}, {"B1", 0, 1, ot}}, {{"B2", 1, 0, ot}}}},
        {"blank first groups", true, {"", "", "NT"}, {{{"B0", 0, 0, ""}, {"B1", 0, 1, ""}}, {{"B2", 1, 0, nt}}}},
        {"no books", true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a library of its own, so no feature, translation or book carries over to
        // the next.
        ALSAppLibrary library{""};
        ALSBookCollection& core = library.addBookCollection("C01");
        for (std::size_t i = 0; i < c.groups.size(); ++i) {
            addBook(core, "B" + std::to_string(i), "Book", "Bk", 1, false, c.groups[i]);
        }
        library.getConfig().getFeatures().setValue("book-group-titles", c.titles ? "true" : "false");
        ALCTranslationMappings& mappings = library.getConfig().getTranslationMappings();
        mappings.getOrAdd("Book_Group_OT").addTranslation("fr", ot);
        mappings.getOrAdd("Book_Group_NT").addTranslation("fr", nt);
        mappings.setLanguage("fr");
        // Texts and language are in place before this call, and the call comes before the
        // collections are loaded, so that the titles can be found in French.
        library.installInterfaceStrings();
        TestScripture scripture(library);
        scripture.loadBookCollections();
        BookCollection& collection = *scripture.collections.front();
        EXPECT_EQ(layout(collection), c.expected);
        // Looking at the last book for "NT", and at the first for "OT" below, is enough for the
        // cases above; one with "NT" only in the middle would need another test. The check for an
        // empty list has to come before back() and front(), and std::string makes this a
        // comparison of text, not of pointers.
        const bool titledNt = c.titles && !c.groups.empty() && std::string(c.groups.back()) == "NT";
        EXPECT_EQ(collection.newTestamentName(), titledNt ? nt : "New Testament");
        const bool titledOt = c.titles && !c.groups.empty() && std::string(c.groups.front()) == "OT";
        EXPECT_EQ(collection.oldTestamentName(), titledOt ? ot : "Old Testament");
    }
}

// Three books in a fixed order, on which the tests rely for their indexes: GEN is 0, RUT is 1 and
// GLO is 2.
class MemoryCollection : public ::testing::Test {
protected:
    MemoryCollection() : core(library.addBookCollection("C01")), scripture(library) {
        addBook(core, "GEN", "Genesis", "Gen", 2, false, "OT");
        addBook(core, "RUT", "Ruth", "Rut", 4, false, "OT");
        ALSBook& glossary = addBook(core, "GLO", "Glossary", "", 1, false);
        glossary.setBookType(ALSBookType::GLOSSARY);
    }

    // Not GoogleTest's own SetUp, which has a capital S: it runs only when a test calls it, so
    // that a test can add books or set features first.
    BookCollection& setUp() {
        scripture.loadBookCollections();
        return *scripture.collections.front();
    }

    // The order of these members matters: `core` refers into `library` and `scripture` is built
    // from it, so the library has to be made first and destroyed last.
    ALSAppLibrary library{""};
    ALSBookCollection& core;
    TestScripture scripture;
};

TEST_F(MemoryCollection, StartBookGivesTheFirstIndex) {
    struct Case {
        const char* reference;
        int32_t expected;
    };
    // RUT is the second book and gives 1; a book the collection lacks and an empty reference both
    // give 0, the first book.
    for (const Case& c : {Case{"RUT.2", 1}, Case{"EXO.1", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.reference);
        library.getConfig().getFeatures().setValue("start-at-reference", c.reference);
        // Drops the collection of the round before, so that front() in setUp returns the one made
        // with the new feature value.
        scripture.collections.clear();
        EXPECT_EQ(setUp().firstBookIndex(), c.expected);
    }
}

TEST_F(MemoryCollection, SetUpMakesADispatcherAndParsesTheGlossaryOnce) {
    BookCollection& collection = setUp();
    ASSERT_EQ(scripture.dispatchers.size(), 1u);
    EXPECT_EQ(scripture.dispatchers.back()->initCount, 1);
    EXPECT_EQ(scripture.factory.bookLoads, 1) << "the glossary book is loaded for its parse";

    // Makes RUT current so that the second set-up has a choice to carry over. The wrapper is asked
    // for again afterwards, not kept, because set-up makes new ones.
    collection.setCurrentBook(collection.wrappedBookAtIndex(1));
    collection.setUp(scripture.displayWriter());
    EXPECT_EQ(scripture.dispatchers.size(), 2u) << "a second set-up makes a new dispatcher";
    EXPECT_EQ(scripture.factory.bookLoads, 1) << "and does not parse the glossary again";
    ASSERT_NE(collection.currentBook(), nullptr);
    EXPECT_EQ(collection.currentBook(), collection.wrappedBookAtIndex(1)) << "the new wrapper of the current book";
    EXPECT_EQ(collection.currentBook()->bookId(), "RUT");

    collection.replaceDisplayWriter(scripture.displayWriter());
    // Compared by address: the dispatcher must hold this very writer.
    EXPECT_EQ(scripture.dispatchers.back()->writer, &scripture.displayWriter());
}

TEST_F(MemoryCollection, PageLinksShowTheLaunchIconUnlessReferencesOpenInTheViewer) {
    BookCollection& collection = setUp();
    struct Case {
        const char* display; // nullptr for no such feature
        const char* kind;    // what the test dispatcher answers for the icon
    };
    // The case without the feature has to come first, because the loop sets values and never
    // removes one. "Viewer" shows that the value is matched with its case.
    const Case cases[] = {{nullptr, "launch"}, {"viewer", "viewer"}, {"popup", "launch"}, {"Viewer", "launch"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display != nullptr ? c.display : "(none)");
        if (c.display != nullptr) {
            library.getConfig().getFeatures().setValue("scripture-refs-display-from-popup", c.display);
        }
        auto [result, popupLinks] = collection.handlePageLink("R-0", nullptr);
        EXPECT_EQ(result.getAnnotationType(), c.kind);
        EXPECT_EQ(result.getHtml(), "R-0");
        EXPECT_NE(popupLinks, nullptr);
    }
    EXPECT_EQ(collection.contentsLinkUrl("I-2", nullptr).getAnnotationType(), "contents");
}

TEST_F(MemoryCollection, FindsItsOwnBookWrappers) {
    BookCollection& collection = setUp();
    Book* ruth = collection.wrappedBookAtIndex(1);
    ASSERT_NE(ruth, nullptr);
    // The wrappers are compared as pointers: each way of asking must lead to the same object, not
    // to an equal one.
    EXPECT_EQ(collection.wrappedBook(core.getBook("RUT")), ruth);
    EXPECT_EQ(collection.wrappedBook(ALSReference("C01|RUT.2.1")), ruth);
    EXPECT_EQ(collection.wrappedBook(ALSReference("C01|EXO.2.1")), nullptr);
    EXPECT_EQ(collection.flattenedBook(1), ruth);
    // Valid indexes are 0 to 2, so 3 and -1 are the nearest ones outside on either side.
    EXPECT_EQ(collection.flattenedBook(3), nullptr);
    EXPECT_EQ(collection.flattenedBook(-1), nullptr);
    EXPECT_EQ(collection.book(3), nullptr);
    EXPECT_EQ(collection.bookIndex("EXO"), -1);
    ASSERT_NE(collection.books(), nullptr);
    EXPECT_EQ(collection.books()->size(), 3u);

    // After clearing, a lookup by index does not build the groups again, but bookArray() does. The
    // three checks depend on this order.
    collection.clearBookArray();
    EXPECT_EQ(collection.wrappedBookAtIndex(1), nullptr) << "no groups until they are asked for";
    EXPECT_EQ(collection.bookArray().size(), 1u);
    EXPECT_NE(collection.wrappedBookAtIndex(1), nullptr);
}

TEST_F(MemoryCollection, LoadsReportTheFactorysAnswer) {
    BookCollection& collection = setUp();
    const int loadsBefore = scripture.factory.bookLoads;
    // The cast picks the overload: loadBook takes both kinds of book pointer, so a bare nullptr
    // would not say which is meant. A null book must be answered without asking the factory, as
    // the unchanged count shows.
    EXPECT_FALSE(collection.loading().loadBook(static_cast<Book*>(nullptr)));
    EXPECT_EQ(scripture.factory.bookLoads, loadsBefore);
    EXPECT_TRUE(collection.loading().loadBook(collection.wrappedBookAtIndex(0)));
    scripture.factory.failLoads = true;
    EXPECT_FALSE(collection.loading().loadBook(core.getBook("RUT")));
}

// A book whose file gives nothing to show is read once for each state of its
// files: not again on every way towards it, but again once a file appears,
// goes, or changes: its size, its time, its bytes under the same size and
// time, or the file itself.
TEST_F(MemoryCollection, AnUnreadableBookIsReadOncePerChangeOfItsFiles) {
    // Added before setUp, so that the collection makes a wrapper for it as its fourth book.
    ALSBook& jude = core.addBook("JUD");
    jude.setName("Jude");
    jude.setFilename("JUD.usfm");
    BookCollection& collection = setUp();
    vellumry::test::TemporaryFolder files;
    // Points the factory at real files, while `failLoads` makes every load fail whatever they
    // hold. Only the number of reads can then tell the steps apart.
    scripture.factory.filesFolder = files.path();
    scripture.factory.failLoads = true;
    const fs::path book = files.write("JUD.usfm", "no book here");
    Book* wrapped = collection.flattenedBook(collection.bookIndex("JUD"));
    ASSERT_NE(wrapped, nullptr);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool readsAgain;
    };
    // The steps build on one another, each starting from the files the last one left, so they
    // cannot be reordered or dropped singly. The second text grows from 12 to 18 bytes, and both
    // later replacements also have 18, so in those two steps neither size nor modification time
    // gives the change away.
    const Step steps[] = {
        {"first read", [] {}, true},
        {"nothing changed", [] {}, false},
        {"other bytes, another size", [&] { files.write("JUD.usfm", "still no book here"); }, true},
        {"the same size, written later",
         [&] { fs::last_write_time(book, fs::last_write_time(book) + std::chrono::seconds(10)); }, true},
        {"other bytes of the same size under the old time, as a copy keeping times leaves them",
         [&] { rewriteKeepingTime(book, "still NO book here"); }, true},
        {"unchanged since the copy", [] {}, false},
        {"another file of the same size and time in its place, as an unpacked archive leaves it",
         [&] { replaceKeepingTime(book, "still no BOOK here"); }, true},
        {"unchanged since the archive", [] {}, false},
        {"the file gone", [&] { fs::remove(book); }, true},
        {"still gone", [] {}, false},
        {"a folder in its place", [&] { fs::create_directory(book); }, true},
        {"the first chapter's own file appears", [&] { files.write("JUD-001.usfm", "\\c 1"); }, true},
        {"nothing changed since", [] {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Taken after the change, so that only the reads made by the six requests below are
        // counted.
        const int before = scripture.factory.bookReads;
        // Every way the book is asked for, twice over.
        for (int round = 0; round < 2; ++round) {
            EXPECT_FALSE(collection.loading().ensureBookLoaded(*wrapped));
            EXPECT_FALSE(collection.loading().loadBook(wrapped));
            EXPECT_FALSE(collection.loading().loadBookAndAllChapters(&jude));
        }
        // Two rounds of three requests must cost one read together after a change, and none
        // without one. A second read would mean that a failure was not remembered for one of the
        // ways.
        EXPECT_EQ(scripture.factory.bookReads - before, step.readsAgain ? 1 : 0);
    }

    // A book that reads is read as asked, and forgotten as unreadable.
    scripture.factory.failLoads = false;
    const int before = scripture.factory.bookReads;
    EXPECT_TRUE(collection.loading().loadBook(collection.flattenedBook(collection.bookIndex("RUT"))));
    EXPECT_TRUE(collection.loading().loadBook(collection.flattenedBook(collection.bookIndex("RUT"))));
    // Two requests make two reads here: a successful load does not hold back the next one, as a
    // failed load does.
    EXPECT_EQ(scripture.factory.bookReads - before, 2);
}

} // namespace
} // namespace vellumry::model::test
