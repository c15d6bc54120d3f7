/*
 * Exercises the static helpers that prepare a library: finding the configuration file name,
 * applying an app definition, connecting translations to the string lookup, choosing the opening
 * book, and loading books and the contents menu. The plain tests build a small ALSAppLibrary in
 * memory, pass it to one helper and read the outcome back from the same library. The contents
 * tests go through a shared fixture whose load() must store the file name and the compression flag
 * in the library first, because the helper takes both from there.
 */
#include "scripture/library/ALSFactoryCommon.h"

#include "common/config/ALCTranslationMapping.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/utils/Log.h"
#include "platform/common/AICFileManagerIOS.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A library whose contents file is `filename` among the contents fixtures.
class ContentsLoading : public ::testing::Test {
protected:
    // Contents file names are resolved against this folder, so the tests below can give bare
    // fixture names.
    ContentsLoading() { fileManager.setAssetsPath(vellumry::test::dataPath("scripture/contents").string()); }

    // The library belongs to the fixture and outlives the call, so a test can inspect the menu
    // afterwards. A second load within one test starts from whatever the first one left there.
    ALSLoadContentsResult load(std::string_view filename, bool compressed) {
        library.getContents().setFilename(filename);
        library.setDataCompressed(compressed);
        return ALSFactoryCommon::loadContentsFromAssetsFile(fileManager, library);
    }

    ALSAppLibrary library{""};
    AICFileManagerIOS fileManager;
};

} // namespace

// The match is exact in case and spacing, so "config.xml" and " Config.xml" are both passed over.
// A repeated name does no harm, and a list without a match gives an empty string, not an error.
TEST(ALSFactoryCommon, getConfigFilename_findsExactlyConfigXml) {
    struct Case {
        std::vector<std::string> names;
        std::string found;
    };
    const Case cases[] = {
        {{"fonts", "", "Config.xml", "Config.xml"}, "Config.xml"},
        {{"config.xml"}, ""},
        {{" Config.xml"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ALSFactoryCommon::getConfigFilename(c.names), c.found);
    }
}

// The library gets a collection beforehand so that the test can show the definition call dropping
// it.
TEST(ALSFactoryCommon, initLibraryForAppDefinition_appliesTheDeclaredKind) {
    ALSAppLibrary library("");
    library.addBookCollection("C01");
    ALSFactoryCommon::initLibraryForAppDefinition(library, R"(<app-definition type="WMX"><books/></app-definition>)");
    EXPECT_TRUE(library.getConfig().isWmx());
    EXPECT_EQ(library.getConfig().getFeatures().getValue("history"), "false");
    EXPECT_FALSE(library.hasBookCollection());

    // Text that is no app definition is not refused. The library ends up as Qvt with "history"
    // back to "true", so neither value set by the WMX definition above survives the second call.
    ALSFactoryCommon::initLibraryForAppDefinition(library, "not an app definition");
    EXPECT_TRUE(library.getConfig().isQvt());
    EXPECT_EQ(library.getConfig().getFeatures().getValue("history"), "true");
}

TEST(ALSFactoryCommon, setMappings_makesTheLibraryStringsAnswer) {
    ALSAppLibrary library("");
    // The mapping is put into the configuration before setMappings runs, and the lookups below
    // name no language. The library and its string manager must give the same answer.
    library.getConfig().getTranslationMappings().add("Greeting").addTranslation("en", "Hello");
    ALSFactoryCommon::setMappings(library);
    EXPECT_EQ(library.getString("Greeting"), "Hello");
    EXPECT_EQ(library.getStringManager().getString("Greeting"), "Hello");
}

// Three choices are tried in turn. With books MAT, MRK and JHN, "ACT" is not found, so "JHN.3"
// decides and gives JHN; with "REV.1" that fails as well, and the first book, MAT, is shown. A
// blank id such as " " counts as not found.
TEST(ALSFactoryCommon, getBookToShowFirst_prefersGivenThenStartThenFirstBook) {
    struct Case {
        std::string name;
        std::string bookId;
        std::string startAt;
        std::string shown;
    };
    const Case cases[] = {
        {"given book", "MRK", "JHN.3", "MRK"},
        {"start book when the given one is missing", "ACT", "JHN.3", "JHN"},
        {"start book when none is given", "", "JHN.1", "JHN"},
        {"first book when neither is there", "ACT", "REV.1", "MAT"},
        {"first book without a start reference", " ", "", "MAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSAppLibrary library("");
        ALSBookCollection& collection = library.addBookCollection("C01");
        for (const char* code : {"MAT", "MRK", "JHN"}) {
            collection.addBook(code);
        }
        // The start reference must be in the features before the call. Only its book matters to
        // the result: "JHN.3" and "JHN.1" both lead to JHN.
        library.getConfig().getFeatures().setValue("start-at-reference", c.startAt);
        const ALSBook* book = ALSFactoryCommon::getBookToShowFirst(library, c.bookId);
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->getBookId(), c.shown);
    }
}

TEST(ALSFactoryCommon, getBookToShowFirst_looksInTheCurrentCollection) {
    ALSAppLibrary library("");
    library.addBookCollection("C01").addBook("GEN");
    ALSBookCollection& second = library.addBookCollection("C02");
    second.addBook("MAT");
    // No collection is current yet, so MAT, which stands only in C02, is not found and the
    // library's first book is the answer. Comparing addresses also shows that the helper returns
    // the library's own book and not a copy.
    EXPECT_EQ(ALSFactoryCommon::getBookToShowFirst(library, "MAT"), library.getFirstBook());
    // Making C02 current moves the search there, and the same id now finds its book.
    library.getCurrentBookCollections().push_back(&second);
    EXPECT_EQ(ALSFactoryCommon::getBookToShowFirst(library, "MAT"), second.getBook("MAT"));

    ALSAppLibrary empty("");
    // A library without collections has no book to fall back on, so callers have to be ready for
    // null.
    EXPECT_EQ(ALSFactoryCommon::getBookToShowFirst(empty, "MAT"), nullptr);
}

TEST(ALSFactoryCommon, loadBookFromExternalFile_readsTheBookWithTheLibraryMarkers) {
    ALSAppLibrary library("");
    ALSBook& book = library.addBookCollection("C01").addBook("PHM");
    ASSERT_TRUE(ALSFactoryCommon::loadBookFromExternalFile(vellumry::test::dataPath("usfm/PHM.usfm").string(), book,
                                                           library));
    ASSERT_NE(book.getChapter(1), nullptr);
    EXPECT_EQ(book.getLastChapterNumber(), 1);
    EXPECT_TRUE(book.hasVerseNumbers());
    // Only the builder records what the text holds.
    EXPECT_FALSE(library.getConfig().hasTrait(ALSConfig::TRAIT_VERSE_NUMBERS));

    ALSAppLibrary builder("");
    // The flag has to be on before the load. It is the one difference from the first half, which
    // reads the same file and leaves the trait unset.
    builder.setIsFolvane(true);
    ALSBook& builderBook = builder.addBookCollection("C01").addBook("PHM");
    ASSERT_TRUE(ALSFactoryCommon::loadBookFromExternalFile(vellumry::test::dataPath("usfm/PHM.usfm").string(),
                                                           builderBook, builder));
    EXPECT_TRUE(builder.getConfig().hasTrait(ALSConfig::TRAIT_VERSE_NUMBERS));
}

TEST(ALSFactoryCommon, loadBookFromExternalFile_missingFileFailsAndKeepsTheBook) {
    ALSAppLibrary library("");
    ALSBook& book = library.addBookCollection("C01").addBook("PHM");
    // Gives the book some content to lose, so that the last check can tell a kept book from an
    // emptied one.
    book.getOrAddChapter(1).addElement("v", "1", "kept");
    vellumry::test::TemporaryFolder folder;
    vellumry::log::Capture log;
    // The first path does not exist. The second exists but is a folder, and it has to fail in the
    // same way.
    for (const std::filesystem::path& path : {folder.path() / "nowhere.usfm", folder.path()}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(ALSFactoryCommon::loadBookFromExternalFile(path.string(), book, library));
    }
    EXPECT_TRUE(log.contains("Book file not found: "));
    EXPECT_FALSE(book.getChapter(1)->isEmpty());
}

TEST_F(ContentsLoading, noContentsFile_succeedsAndLeavesTheMenu) {
    // An empty file name means that there is no contents menu, which counts as success. The
    // compression flag makes no difference then.
    const ALSLoadContentsResult result = load("", true);
    EXPECT_TRUE(result.getSuccess());
    EXPECT_EQ(result.getErrorMessage(), std::nullopt);
    EXPECT_TRUE(library.getContents().getItems().isEmpty());
}

TEST_F(ContentsLoading, plainAndCompressedFiles_fillTheMenu) {
    struct Case {
        std::string filename;
        bool compressed;
    };
    const Case cases[] = {{"contents.xml", false}, {"contents.xml.gz", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filename);
        // Both passes use the fixture's one library, so it is reset first and the count of 3 comes
        // from this file alone. The reset has to precede load(), which stores the name and the
        // flag.
        library.init("");
        const ALSLoadContentsResult result = load(c.filename, c.compressed);
        EXPECT_TRUE(result.getSuccess());
        EXPECT_EQ(result.getErrorMessage(), std::nullopt);
        EXPECT_EQ(library.getContents().getItems().size(), 3U);
        EXPECT_TRUE(library.hasContentsScreen());
        EXPECT_EQ(library.getContents().getFirstScreen()->getId(), "home");
    }
}

TEST_F(ContentsLoading, missingEmptyOrUnreadableFile_failsWithoutMessage) {
    struct Case {
        std::string filename;
        bool compressed;
    };
    // The last path leads back to the existing contents.xml once its dots are resolved, so it
    // fails for the form of the path and not for want of a file.
    const Case cases[] = {
        {"nowhere.xml", false},
        {"contents-blank.xml", false},
        {"contents.xml", true}, // not gzip data
        {"../contents/../../scripture/contents/contents.xml", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filename);
        vellumry::log::Capture log;
        const ALSLoadContentsResult result = load(c.filename, c.compressed);
        EXPECT_FALSE(result.getSuccess());
        // These failures carry no message; the only sign a caller gets is the success flag. A file
        // that opens but cannot be parsed does give a reason, as the next test shows.
        EXPECT_EQ(result.getErrorMessage(), std::nullopt);
        EXPECT_TRUE(library.getContents().getItems().isEmpty());
    }
}

TEST_F(ContentsLoading, malformedFile_failsWithTheReasonAndKeepsWhatWasRead) {
    vellumry::log::Capture log;
    const ALSLoadContentsResult result = load("contents-truncated.xml", false);
    EXPECT_FALSE(result.getSuccess());
    const std::string message = result.getErrorMessage().value_or("");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The line number and the parser's wording after it are left open.
    EXPECT_EQ(message.rfind("Could not process contents file: contents-truncated.xml: Line ", 0), 0U) << message;
    EXPECT_TRUE(log.contains("Could not process contents file: contents-truncated.xml"));
    // The two items and the launch action read before the break stay in the library, so a failed
    // load does not imply an empty menu.
    EXPECT_EQ(library.getContents().getItems().size(), 2U);
    EXPECT_EQ(library.getContents().getLaunchAction(), ALSContentsLaunchAction::GO_TO_PREVIOUS_REFERENCE);
}
