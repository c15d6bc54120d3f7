/*
 * Runs the scripture factory against two sorts of storage: the opened sample edition, and a
 * temporary folder holding a small two-collection library with one file per chapter. Tests ask the
 * factory to load books, chapters or introductions, then read the outcome from the book, the
 * library or the page made through a display writer. Both fixtures wire the factory to its helpers
 * before a test body runs. googletest builds a new fixture object for each test, so loaded text
 * and changed settings in the fixture's library do not carry over between tests.
 */
#include "platform/scripture/AISScriptureFactoryIOS.h"

#include "common/config/ALCBorderImage.h"
#include "common/config/ALCBorderImages.h"
#include "common/config/ALCFileInfo.h"
#include "common/config/ALCFileInfoList.h"
#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/AISAppLibraryIOS.h"
#include "platform/scripture/AISAudioFileManagerIOS.h"
#include "platform/scripture/AISDisplayWriterIOS.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElements.h"
#include "scripture/library/ALSIntroduction.h"
#include "support/OpenedSampleEdition.h"
#include "support/TestData.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The chapters of the book whose page the writer has cached.
std::vector<int32_t> preparedChapters(ALSBook& book) {
    // Numbers follow the book's own chapter order, not the order of preparation, so expected lists
    // are ascending even where the shown chapter is prepared first.
    std::vector<int32_t> numbers;
    for (ALSChapter& chapter : book.getChapters()) {
        if (chapter.hasBodyHtml()) {
            numbers.push_back(chapter.getChapterNumber());
        }
    }
    return numbers;
}

// The sample edition (gzip books) opened as the application opens it, with a
// factory over it.
class SampleEditionFactory : public ::testing::Test, protected vellumry::test::OpenedSampleEdition {
protected:
    // A failed opening returns early, before library is dereferenced for its configuration, and
    // leaves audio null.
    SampleEditionFactory() : OpenedSampleEdition(VELLUMRY_SAMPLE_ASSETS) {
        if (!edition) {
            return;
        }
        audio =
            std::make_unique<AISAudioFileManagerIOS>(library, &files, VELLUMRY_SAMPLE_ASSETS, &library->getConfig());
        // The factory gets a bare pointer while the fixture keeps ownership, so audio must stay
        // set as long as a test calls the factory.
        factory.setAudioManager(audio.get());
    }

    std::unique_ptr<AISAudioFileManagerIOS> audio;
};

TEST_F(SampleEditionFactory, loadsACompressedBookOnDemandAndPreparesTheStartChapterAndItsNeighbours) {
    ASSERT_NE(john, nullptr);
    // Opening the edition only lists the book. This check gives the load below its meaning, since
    // a book loaded from the start would pass the later ones anyway.
    EXPECT_FALSE(john->isLoaded());
    factory.loadBookIfNotAlready(collection, john);
    ASSERT_TRUE(john->isLoaded());
    ASSERT_NE(john->getChapter(3), nullptr);
    EXPECT_FALSE(john->getChapter(3)->isEmpty());
    EXPECT_EQ(john->getLastChapterNumber(), 21);

    struct Case {
        const char* startAt; // the feature "start-at-reference"
        std::vector<int32_t> prepared;
    };
    // The expected window is the start chapter and its neighbours, cut to chapters 1 to 21. JHN.21
    // would span 20 to 22 and keeps 20 and 21; JHN.22 would span 21 to 23 and keeps 21.
    const Case cases[] = {
        {"", {1, 2}},         // no start reference: the first two chapters
        {"JHN.1", {1, 2}},    // no previous chapter
        {"JHN.3", {2, 3, 4}}, // shown, next, previous
        {"JHN.21", {20, 21}}, // the last chapter and the one before
        {"JHN.22", {21}},     // beyond the last: only the one before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startAt);
        library->getConfig().getFeatures().setValue("start-at-reference", c.startAt);
        // Pages cached by the previous case would be counted again: without the flush, JHN.21
        // would still show 2, 3 and 4 beside 20 and 21.
        john->flushCachedHtml();
        AISDisplayWriterIOS writer(*library, ALCExportType::APP);
        factory.prepareChapters(writer, john, collection);
        EXPECT_EQ(preparedChapters(*john), c.prepared);
    }
}

TEST_F(SampleEditionFactory, preparingAChapterWithAudioLoadsItsTimingsAndTheSecondRequestReusesThePage) {
    factory.loadBookIfNotAlready(collection, john);
    ALSChapter* chapter = john->getChapter(3);
    ASSERT_NE(chapter, nullptr);
    ASSERT_NE(chapter->getAudioInfo(), nullptr);
    // Checked before and after the page is made, because loading the timings is a side effect of
    // getChapter and not of loading the book.
    EXPECT_FALSE(chapter->getAudioInfo()->hasTimings());
    EXPECT_TRUE(factory.hasAudio(john, chapter));
    // Audio is answered per chapter: chapter 3 has it while chapter 4 of the same book does not.
    EXPECT_FALSE(factory.hasAudio(john, john->getChapter(4)));

    AISDisplayWriterIOS writer(*library, ALCExportType::APP);
    const std::string page = factory.getChapter(writer, john, 3, collection);
    EXPECT_TRUE(chapter->getAudioInfo()->hasTimings());
    EXPECT_NE(page.find("For God so loved the world"), std::string::npos);
    EXPECT_EQ(factory.getChapter(writer, john, 3, collection), page);
    // A chapter number the book lacks, like an introduction it lacks, gives an empty page and no
    // error.
    EXPECT_EQ(factory.getChapter(writer, john, 99, collection), "");
    EXPECT_EQ(factory.getIntroduction(writer, john), "");
}

TEST_F(SampleEditionFactory, movingToAnotherBookEmptiesThePreviousOne) {
    ALSBook* romans = collection->getBook("ROM");
    factory.loadBookIfNotAlready(collection, john);
    factory.updateCurrentBook(john, false);
    factory.loadBookIfNotAlready(collection, romans);
    factory.updateCurrentBook(romans, false);
    EXPECT_FALSE(john->isLoaded());
    EXPECT_TRUE(romans->isLoaded());
    EXPECT_EQ(library->getCurrentBook(), romans);
    // Reload empties even the same book.
    factory.updateCurrentBook(romans, true);
    // After a forced update the book is left unloaded although it is still the one passed in, so
    // its text has to be loaded again before use.
    EXPECT_FALSE(romans->isLoaded());
}

// Each rejected number returns null, but the effect on the library differs: -2 and 0 keep chapter
// 3 current, while 40 leaves no current chapter. The return value alone does not tell a caller
// which of these happened.
TEST_F(SampleEditionFactory, currentChapterFollowsTheNumberAndAnInvalidOneChangesNothingOrEmptiesIt) {
    factory.loadBookIfNotAlready(collection, john);
    EXPECT_EQ(factory.setCurrentChapter(john, 3), john->getChapter(3));
    EXPECT_EQ(library->getCurrentChapter(), john->getChapter(3));
    // Negative: nothing changes.
    EXPECT_EQ(factory.setCurrentChapter(john, -2), nullptr);
    EXPECT_EQ(library->getCurrentChapter(), john->getChapter(3));
    // No introduction: 0 changes nothing.
    EXPECT_EQ(factory.setCurrentChapter(john, 0), nullptr);
    EXPECT_EQ(library->getCurrentChapter(), john->getChapter(3));
    // A chapter the book lacks: none is current.
    EXPECT_EQ(factory.setCurrentChapter(john, 40), nullptr);
    EXPECT_EQ(library->getCurrentChapter(), nullptr);
    // Still -1 after the calls above, even though chapter 3 was accepted on the way.
    EXPECT_EQ(AISScriptureFactoryIOS::getSavedChapterNumber(), -1);
}

// Verse by verse, loading a book loads it in the second translation too, and
// the writer, given the factory as its loader, interleaves the two.
TEST_F(SampleEditionFactory, verseByVersePagesReadTheOtherTranslationThroughTheFactory) {
    ALSBookCollection* bsb = library->getBookCollection("C02");
    ASSERT_NE(bsb, nullptr);
    // The second translation has to start unloaded, or the last check of the test would prove
    // nothing about who loaded it.
    ASSERT_FALSE(bsb->getBook("JHN")->isLoaded());
    library->getConfig().setLayoutMode(ALSLayoutMode::VERSE_BY_VERSE);
    // Both collections must be shown for their verses to share a page; the WEB is listed first and
    // its verses are expected first.
    library->getCurrentBookCollections() = {collection, bsb};
    ASSERT_TRUE(factory.loadBookFromBookCollection(collection, john));

    AISDisplayWriterIOS writer(*library, ALCExportType::APP);
    // Has to precede getChapter, which is where the writer needs the other translation's text.
    writer.setCallback(&factory);
    const std::string page = factory.getChapter(writer, john, 3, collection);
    // The two phrases differ in the comma and in the capitals of "He" and "His". The search is
    // case-sensitive, so neither phrase can match the other translation's verse.
    const std::size_t web = page.find("For God so loved the world, that he gave his one and only Son");
    const std::size_t berean = page.find("For God so loved the world that He gave His one and only");
    ASSERT_NE(web, std::string::npos);
    ASSERT_NE(berean, std::string::npos);
    EXPECT_LT(web, berean) << "each WEB verse comes before its BSB verse";
    EXPECT_TRUE(bsb->getBook("JHN")->isLoaded());
}

TEST_F(SampleEditionFactory, answersQuestionsAboutTheEdition) {
    EXPECT_EQ(factory.getChapterNumberToShowFirst(), 1);
    EXPECT_EQ(factory.getNumberOfBookCollections(), 2) << "the WEB and the BSB";
    EXPECT_FALSE(factory.hasBorder(john, nullptr)) << "the sample has no border images";
    EXPECT_EQ(factory.getIllustrationFilenamesFromAssets(), std::nullopt);
    EXPECT_GE(factory.getSplashScreenDuration(), 0);
    EXPECT_EQ(AISScriptureFactoryIOS::stringToCharSequence("3b"), "3b");
    // Asserted first because two null pointers would also satisfy the equality below, which
    // expects the same writer object on each call.
    ASSERT_NE(factory.getContentsDisplayWriter(), nullptr);
    EXPECT_EQ(factory.getContentsDisplayWriter(), factory.getContentsDisplayWriter());
}

TEST_F(SampleEditionFactory, borderCodesPickThePositionAndUnknownCodesTheTop) {
    ALCBorderImages& borders = library->getConfig().getBorderImages();
    const struct {
        ALCBorderPosition position;
        const char* code;
    } positions[] = {
        {ALCBorderPosition::TOP_LEFT, "TL"},  {ALCBorderPosition::TOP, "TP"},
        {ALCBorderPosition::TOP_RIGHT, "TR"}, {ALCBorderPosition::LEFT, "L"},
        {ALCBorderPosition::RIGHT, "R"},      {ALCBorderPosition::BOTTOM_LEFT, "BL"},
        {ALCBorderPosition::BOTTOM, "BT"},    {ALCBorderPosition::BOTTOM_RIGHT, "BR"},
    };
    // File names are built from the code, so the expected answer follows from the question: "BL"
    // gives "BL-p.png" in portrait and "BL-l.png" in landscape. All sixteen images are added
    // before the first lookup, so each lookup has to choose among them.
    for (const auto& p : positions) {
        borders.add(std::string(p.code) + "-p.png", p.position, ALCImageOrientation::PORTRAIT, 10, 10);
        borders.add(std::string(p.code) + "-l.png", p.position, ALCImageOrientation::LANDSCAPE, 10, 10);
    }
    for (const auto& p : positions) {
        SCOPED_TRACE(p.code);
        EXPECT_EQ(factory.getBorderImageFilename(p.code, true), std::string(p.code) + "-p.png");
        EXPECT_EQ(factory.getBorderImageFilename(p.code, false), std::string(p.code) + "-l.png");
    }
    EXPECT_EQ(factory.getBorderImageFilename("XX", true), "TP-p.png");
    // Codes are case-sensitive, so "tl" counts as unknown and falls back to the top image. The
    // fallback still honours the orientation: false picks the landscape file.
    EXPECT_EQ(factory.getBorderImageFilename("tl", false), "TP-l.png");
}

// A book stored one file per chapter ("XYZ-001.sfm", ...; chapter 2 gzip),
// in two collections shown side by side.
class ChapterFilesFactory : public ::testing::Test {
protected:
    // Each collection gets a book XYZ with three empty chapters for the loads to fill. Files exist
    // only for chapters 1 and 2; the book's own file, such as "C01-XYZ.sfm", and chapter 3 are
    // absent until a test writes them.
    ChapterFilesFactory() : library("") {
        for (const char* id : {"C01", "C02"}) {
            ALSBookCollection& collection = library.addBookCollection(id);
            ALSBook& book = collection.addBook("XYZ");
            book.setFilename(std::string(id) + "-XYZ.sfm");
            for (int32_t number = 1; number <= 3; ++number) {
                book.getOrAddChapter(number);
            }
            library.getCurrentBookCollections().push_back(&collection);
            books.push_back(&book);
        }
        for (const char* id : {"C01", "C02"}) {
            copyChapter(id, 1, "XYZ-001.sfm");
            // The copy is named ".sfm" although its content is gzip, so the file name gives the
            // loader no hint of the compression.
            copyChapter(id, 2, "XYZ-002.sfm.gz");
        }
        files.setAssetsPath(folder.path().string());
        factory.setFileManager(&files);
        factory.setAssetsPath(folder.path().string());
        factory.setLibrary(&library);
    }

    // The target name is the book's file name with a three-digit number, as in "C01-XYZ-002.sfm".
    // The fixed "00" suits numbers 1 to 9 only, and copy_file throws if the target already exists,
    // so each pair is copied once.
    void copyChapter(const std::string& collectionId, int number, const std::string& fixture) const {
        fs::copy_file(vellumry::test::dataPath("factory/" + fixture),
                      folder.path() / (collectionId + "-XYZ-00" + std::to_string(number) + ".sfm"));
    }

    // The collection C01, which holds books[0]; books[1] belongs to C02.
    ALSBookCollection* first() { return library.getBookCollections().get(0); }

    // Members are destroyed in reverse order, so the factory goes before the file manager and
    // library it points to, and the folder goes last. Keep this order.
    vellumry::test::TemporaryFolder folder;
    AISAppLibraryIOS library;
    AICFileManagerIOS files;
    AISScriptureFactoryIOS factory;
    std::vector<ALSBook*> books;
};

TEST_F(ChapterFilesFactory, bookWithoutItsOwnFileStillReadsItsFirstChapterAndLaterOnesOnDemand) {
    ALSBook& book = *books[0];
    // False means the whole-book file could not be loaded, not that nothing was read: chapter 1 is
    // filled from its own file all the same.
    EXPECT_FALSE(factory.loadBook(first(), &book));
    EXPECT_FALSE(book.getChapter(1)->isEmpty());
    EXPECT_TRUE(book.getChapter(2)->isEmpty());

    // Plain and gzip chapter files alike, told apart by their bytes.
    factory.loadChapterIfNotAlready(first(), &book, 2);
    EXPECT_FALSE(book.getChapter(2)->isEmpty());
    EXPECT_NE(book.getChapter(2)->getElements().getLines().back().find("Second chapter"), std::string::npos);

    // No file yet: stays empty and is tried again on the next request.
    EXPECT_FALSE(factory.loadChapterFromAssetsFile(first(), &book, book.getChapter(3)));
    factory.loadChapterIfNotAlready(first(), &book, 3);
    EXPECT_TRUE(book.getChapter(3)->isEmpty());
    folder.write("C01-XYZ-003.sfm", "\\c 3\n\\p\n\\v 1 Third chapter arrived.\n");
    factory.loadChapterIfNotAlready(first(), &book, 3);
    EXPECT_FALSE(book.getChapter(3)->isEmpty());
}

TEST_F(ChapterFilesFactory, openingAChapterReadsTheSameChapterOfTheOtherShownCollectionUnlessTheSearchAsksNot) {
    struct Case {
        bool otherCollections;
        bool otherRead;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.otherCollections);
        for (ALSBook* book : books) {
            // Both copies are emptied for each case; otherwise the text read in the first case
            // would make the second look as if the other collection had been read.
            book->getChapter(2)->clear();
        }
        factory.loadChapterIfNotAlready(first(), books[0], books[0]->getChapter(2), c.otherCollections);
        EXPECT_FALSE(books[0]->getChapter(2)->isEmpty());
        EXPECT_EQ(!books[1]->getChapter(2)->isEmpty(), c.otherRead);
    }

    // A chapter already read is not read again: its text stays as it is.
    books[1]->getChapter(2)->getElements().clear();
    // The last case left this chapter empty, so it now holds one line that stands in no file.
    // Reading the file again would change the last line.
    books[1]->getChapter(2)->addElement("p", "", "kept");
    factory.loadChapterIfNotAlready(first(), books[0], 2);
    EXPECT_EQ(books[1]->getChapter(2)->getElements().getLines().back(), "\\p kept");
}

TEST_F(ChapterFilesFactory, introductionInItsOwnFileIsParsedOnceLikeAChapter) {
    ALSBook& book = *books[0];
    folder.write("C01-XYZ.sfm", "\\id XYZ\n\\mt Book of Tests\n\\ip An introduction.\n");
    ALSIntroduction& introduction = book.getIntroduction();
    factory.loadChapterIfNotAlready(first(), &book, &introduction);
    EXPECT_FALSE(introduction.isEmpty());
    EXPECT_EQ(introduction.getElements().getLines().back(), "\\ip An introduction.");
    EXPECT_TRUE(book.getChapter(1)->isEmpty()) << "the introduction's file fills no chapter";

    // An introduction without text is read once, not on every request.
    folder.write("C01-XYZ.sfm", "\\id XYZ\n\\mt Book of Tests\n");
    introduction.clear();
    factory.loadChapterIfNotAlready(first(), &book, &introduction);
    EXPECT_TRUE(introduction.isEmpty());
    folder.write("C01-XYZ.sfm", "\\id XYZ\n\\ip Changed later.\n");
    // The file has text by now, so a still empty introduction shows that the earlier read was
    // remembered. A chapter whose file is missing is treated differently and is tried again.
    factory.loadChapterIfNotAlready(first(), &book, &introduction);
    EXPECT_TRUE(introduction.isEmpty());
}

TEST_F(ChapterFilesFactory, wholeBookFileGivesItsIntroductionWithoutRepeatingItsChapters) {
    ALSBook& book = *books[0];
    folder.write("C01-XYZ.sfm", "\\id XYZ\n\\ip Intro.\n\\c 1\n\\p\n\\v 1 Whole book text.\n");
    ASSERT_TRUE(factory.loadBook(first(), &book));
    // Copied by value before the second read, so that chapter lines added twice would show up as a
    // difference.
    const std::vector<std::string> chapterLines = book.getChapter(1)->getElements().getLines();
    ALSIntroduction& introduction = book.getIntroduction();
    // The whole-book load has already taken in this file, so the introduction is emptied to give
    // the next request something to read.
    introduction.clear();
    factory.loadChapterIfNotAlready(first(), &book, &introduction, false);
    EXPECT_EQ(introduction.getElements().getLines().back(), "\\ip Intro.");
    EXPECT_EQ(book.getChapter(1)->getElements().getLines(), chapterLines);
}

} // namespace

namespace {

TEST_F(ChapterFilesFactory, wholeBookLoadTakesTheSameBookOfEveryCollectionUnlessOnePaneIsShown) {
    for (const char* id : {"C01", "C02"}) {
        folder.write(std::string(id) + "-XYZ.sfm",
                     "\\id XYZ\n\\c 1\n\\p\n\\v 1 Whole book of " + std::string(id) + ".\n");
    }
    struct Case {
        ALSLayoutMode mode;
        bool otherLoaded;
    };
    for (const Case c : {Case{ALSLayoutMode::SINGLE_PANE, false}, Case{ALSLayoutMode::TWO_PANE, true}}) {
        SCOPED_TRACE(c.mode.getText());
        for (ALSBook* book : books) {
            // Books loaded in one case would stay loaded in the next and hide what the layout mode
            // decides.
            book->clearForReload();
        }
        // With no collection listed as shown, the layout mode is the only thing that differs
        // between the cases: two panes load the book of C02 too, a single pane does not.
        library.getCurrentBookCollections().clear();
        library.getConfig().setLayoutMode(c.mode);
        EXPECT_TRUE(factory.loadBookFromBookCollection(first(), books[0]));
        EXPECT_TRUE(books[0]->isLoaded());
        EXPECT_EQ(books[1]->isLoaded(), c.otherLoaded);
    }
    // A null book is answered with false.
    EXPECT_FALSE(factory.loadBookFromBookCollection(first(), nullptr));
}

TEST_F(ChapterFilesFactory, songBookGetsItsIndexesAndAnHtmlBookItsTextFiles) {
    ALSBook& songs = *books[0];
    songs.setBookType(ALSBookType::SONG_BOOK);
    songs.setSongIndexByNumberFilename("by-number.txt");
    songs.setSongIndexByTitleFilename("missing.txt");
    folder.write("by-number.txt", "1\tAmazing Grace\n2\tBe Thou My Vision\n");
    // The result is left unchecked because this book has no text file here; the indexes are read
    // regardless.
    factory.loadBook(first(), &songs);
    EXPECT_TRUE(songs.hasSongItemsByNumber());
    // One item per line of the index file, number and title being separated by a tab.
    EXPECT_EQ(songs.getSongItemsByNumber().size(), 2U);
    EXPECT_FALSE(songs.hasSongItemsByTitle()) << "a missing index stays empty";

    ALSBook& pagesBook = *books[1];
    pagesBook.setContentFormat(ALSBookContentFormat::HTML);
    ALCFileInfoList& associated = pagesBook.getAssociatedHtmlFiles();
    associated.add("page.html");
    associated.add("style.css");
    associated.add("picture.png");
    associated.add("absent.js");
    folder.write("page.html", "<p>Page</p>\n");
    folder.write("style.css", "p { color: red; }\n");
    folder.write("picture.png", "not text");
    // Succeeds without a "C02-XYZ.sfm" in the folder, since an HTML book takes its text from its
    // associated files.
    EXPECT_TRUE(factory.loadBook(library.getBookCollections().get(1), &pagesBook));
    // The picture exists but is not read as text, and the script does not exist; both end up
    // without contents, so a reader of the list cannot tell the two apart.
    const std::vector<std::optional<std::string>> contents = {
        associated.get(0)->getContents(), associated.get(1)->getContents(), associated.get(2)->getContents(),
        associated.get(3)->getContents()};
    EXPECT_EQ(contents, (std::vector<std::optional<std::string>>{"<p>Page</p>\n", "p { color: red; }\n", std::nullopt,
                                                                 std::nullopt}));
}

} // namespace
