/*
 * Checks how the Book wrapper answers for the core book behind it: pages, current chapter, names,
 * colours, annotations, pictures and audio. The fixture builds two small books inside a library
 * and wraps them through the scripture object, so a test can change the core book, the features or
 * the styles and then ask the wrapper. The current chapter is state shared by the wrapper and the
 * library, and many answers depend on it, so tests set it before they ask. The last three tests
 * work on the sample edition instead, where a book must be loaded before its chapters are used.
 */
#include "app/model/Book.h"

#include "ModelBooks.h"
#include "TestScripture.h"
#include "app/model/BookCollection.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSSelectedTextItems.h"

#include <gtest/gtest.h>

namespace vellumry::model::test {
namespace {

// Two books of collection C01 made in memory: GEN (3 chapters and an
// introduction) and RUT (4 chapters, no introduction, no abbreviation).
class MemoryBooks : public ::testing::Test {
protected:
    // The features are set and the interface strings installed before loadBookCollections makes
    // the wrappers, so the wrappers start from the finished configuration.
    MemoryBooks()
        : collection(library.addBookCollection("C01")),
          genesis(addBook(collection, "GEN", "Genesis", "Gen", 3, true)),
          ruth(addBook(collection, "RUT", "Ruth", "", 4, false)), scripture(library) {
        // The defaults of a new configuration are a list picker and chapter
        // numbers on the bar; the tests start from a grid and no numbers.
        library.getConfig().getFeatures().setValue("book-select", "grid");
        library.getConfig().getFeatures().setValue("show-chapter-number-on-app-bar", "false");
        library.installInterfaceStrings();
        scripture.loadBookCollections();
    }

    // Finds the wrapper by id through its index in the first collection. Neither the index nor the
    // pointer is checked, so the id must be one of the two books added above.
    Book& wrapped(std::string_view id) {
        BookCollection& wrapper = *scripture.collections.front();
        return *wrapper.flattenedBook(wrapper.bookIndex(id));
    }

    // The order of these members matters, because they are initialised in this order: the
    // collection comes from the library, the books are added to the collection, and scripture is
    // built on the library. The library is therefore also destroyed last.
    ALSAppLibrary library{""};
    ALSBookCollection& collection;
    ALSBook& genesis;
    ALSBook& ruth;
    TestScripture scripture;
};

TEST_F(MemoryBooks, ChapterPagesOnlyForChaptersOfTheBook) {
    Book& book = wrapped("GEN");
    struct Case {
        int32_t number;
        bool flag;
    };
    // The numbers sit on both sides of the limits of a three-chapter book. Chapter 0 is refused
    // here although GEN has an introduction, which has its own call, introductionHtml.
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.number);
        const auto [flag, page] = book.chapterHtml(c.number);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(page.has_value(), c.flag);
    }
    EXPECT_EQ(book.lastChapterRequested(), 0) << "asking for a page does not make it current";
    EXPECT_EQ(book.currentChapterWithoutIntroduction(), nullptr);
}

// With an introduction, chapter 1 has chapter 0 before it; without one, chapter 1 is the start. In
// both books the last chapter has no next.
TEST_F(MemoryBooks, PreviousAndNextDependOnTheIntroduction) {
    struct Case {
        const char* id;
        int32_t current;
        bool hasPrevious;
        // Zero cannot mean "none" here, because it is the number of the introduction.
        int32_t previousNumber; // -1: none
        bool hasNext;
    };
    const Case cases[] = {
        {"GEN", 1, true, 0, true}, // the introduction comes before chapter 1
        {"RUT", 1, false, -1, true},
        {"GEN", 3, true, 2, false},
        {"GEN", 0, false, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.current));
        Book& book = wrapped(c.id);
        // The wrapper keeps its current chapter from one case to the next, so it is set anew
        // before the questions.
        book.setCurrentChapter(c.current);
        EXPECT_EQ(book.hasPreviousChapter(), c.hasPrevious);
        EXPECT_EQ(book.hasNextChapter(), c.hasNext);
        ALSChapter* previous = book.previousChapter();
        if (c.previousNumber < 0) {
            EXPECT_EQ(previous, nullptr);
        } else {
            ASSERT_NE(previous, nullptr);
            EXPECT_EQ(previous->getChapterNumber(), c.previousNumber);
        }
    }
}

TEST_F(MemoryBooks, IntroductionPageMakesItCurrentForTheTitle) {
    Book& book = wrapped("GEN");
    // Starting from chapter 2 makes the change visible: the title goes from "Genesis 2" to the
    // introduction's title, and the last chapter requested from 2 to 0. Unlike chapterHtml,
    // introductionHtml moves the current chapter.
    book.setCurrentChapter(2);
    EXPECT_EQ(book.labels().appBarTitle(), "Genesis 2");
    const auto [flag, page] = book.introductionHtml();
    EXPECT_TRUE(flag);
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find("About the book."), std::string::npos);
    EXPECT_EQ(book.lastChapterRequested(), 0);
    EXPECT_EQ(book.labels().appBarTitle(), "Genesis " + library.getString("Chapter_Introduction_Title"));
    EXPECT_EQ(book.previousChapter(), nullptr);

    const auto [noFlag, noPage] = wrapped("RUT").introductionHtml();
    EXPECT_FALSE(noFlag);
    EXPECT_FALSE(noPage.has_value());
}

TEST_F(MemoryBooks, CurrentChapterFallsBackToTheIntroduction) {
    Book& genesisBook = wrapped("GEN");
    // No chapter has been set yet, so the answer is chapter 0, the introduction. RUT has none, and
    // the same question gives null at the end of the test.
    EXPECT_EQ(genesisBook.currentCoreChapter(), genesis.getChapter(0));
    genesisBook.setCurrentChapter(2);
    EXPECT_EQ(genesisBook.currentCoreChapter(), genesis.getChapter(2));
    // Setting the chapter on the wrapper also sets it in the library, and both must give the same
    // chapter object.
    EXPECT_EQ(library.getCurrentChapter(), genesis.getChapter(2));
    genesisBook.setCurrentChapter(9);
    EXPECT_EQ(genesisBook.currentChapterWithoutIntroduction(), nullptr) << "a chapter the book lacks";
    EXPECT_EQ(wrapped("RUT").currentCoreChapter(), nullptr);
}

TEST_F(MemoryBooks, NamesForThePickers) {
    struct Case {
        const char* name;
        const char* abbreviation;
        const char* expectedAbbreviation;
    };
    // A given abbreviation wins; otherwise the first three characters of the name are taken, or
    // the whole name if it is shorter. "Éxodo" shows that characters are counted and not bytes: É
    // takes two bytes in UTF-8, so a cut after three bytes would give "Éx".
    const Case cases[] = {{"Ruth", "", "Rut"}, {"Jo", "", "Jo"}, {"Ruth", "Ru", "Ru"}, {"", "", ""},
                          {"Éxodo", "", "Éxo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ruth.setName(c.name);
        ruth.setAbbrevName(c.abbreviation);
        EXPECT_EQ(wrapped("RUT").labels().abbreviation(), c.expectedAbbreviation);
    }

    // The loop leaves the last case's name in the book, so name and abbreviation are put back
    // first.
    ruth.setName("Ruth");
    ruth.setAbbrevName("");
    EXPECT_EQ(wrapped("RUT").labels().name(), "Ruth") << "a grid without an abbreviation shows the name";
    EXPECT_EQ(wrapped("GEN").labels().name(), "Gen");
    // The picker feature decides between the two names: the grid shows "Gen", the list "Genesis".
    library.getConfig().getFeatures().setValue("book-select", "list");
    EXPECT_EQ(wrapped("GEN").labels().name(), "Genesis");
}

TEST_F(MemoryBooks, ButtonColoursFromStylesAndSubGroups) {
    ALCStyle& style = library.getConfig().getStyles().getOrAddStyle("ui.button.book-grid");
    struct Case {
        const char* background;
        const char* subGroupColour; // "" for none
        BookLabels::Colour expected;
    };
    // Expected values are alpha, red, green, blue with full alpha, so "#ff0000" becomes
    // 0xFFFF0000. Without a usable style colour the button is 0xFFE8E8E8. In "#12345g" reading
    // stops at the g, and 12345 becomes 0x012345. A sub-group colour goes before the style's.
    const Case cases[] = {
        {"#ff0000", "", 0xFFFF0000u},
        {"ff0000", "", 0xFFE8E8E8u}, // no hash sign
        {"", "", 0xFFE8E8E8u},
        {"#12345g", "", 0xFF012345u}, // the leading hex digits
        {"#ff0000", "#00ff00", 0xFF00FF00u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        style.addOrModifyDeclaration("background-color", c.background);
        if (*c.subGroupColour != '\0') {
            genesis.setSubGroup("Law");
            ALCColorDefs& colours = library.getConfig().getBookColorDefs();
            // The colour is entered under the theme in use now. It stays in the library after the
            // case, so the cases without a sub-group clear the book's sub-group instead.
            colours.add("Law").addColorMapping(library.getConfig().getCurrentColorTheme(), c.subGroupColour);
        } else {
            genesis.setSubGroup("");
        }
        EXPECT_EQ(wrapped("GEN").labels().buttonColor(), c.expected);
    }

    style.addOrModifyDeclaration("color", "");
    EXPECT_EQ(wrapped("GEN").labels().textColor(), 0xFF000000u) << "no colour is black";
    style.addOrModifyDeclaration("color", "#0000ff");
    EXPECT_EQ(wrapped("GEN").labels().textColor(), 0xFF0000FFu);
}

TEST_F(MemoryBooks, SameBookComparesIds) {
    Book withoutCore("C01", scripture, nullptr, 0, 0, 0, "");
    // A wrapper may have no core book. It then counts -1 chapters, which differs from a book with
    // zero.
    EXPECT_EQ(withoutCore.chapterCount(), -1);
    EXPECT_TRUE(wrapped("GEN").isSameBook(&genesis));
    EXPECT_FALSE(wrapped("GEN").isSameBook(&ruth));
    EXPECT_FALSE(wrapped("GEN").isSameBook(nullptr));

    // Two separate objects, neither given an id, count as the same book, because the ids are
    // compared and not the addresses.
    ALSBook noId;
    ALSBook alsoNoId;
    Book unnamed("C01", scripture, &noId, 0, 0, 0, "");
    EXPECT_TRUE(unnamed.isSameBook(&alsoNoId));
    EXPECT_FALSE(unnamed.isSameBook(&genesis));
}

TEST_F(MemoryBooks, ChapterNumberOnTheBarNeedsTheFeature) {
    Book& book = wrapped("RUT");
    book.setCurrentChapter(1);
    EXPECT_FALSE(book.labels().showChapterNumber());
    library.getConfig().getFeatures().setValue("show-chapter-number-on-app-bar", "true");
    EXPECT_TRUE(book.labels().showChapterNumber());
    // RUT has no chapter 0, so this leaves the book without a current chapter while the feature
    // stays on.
    book.setCurrentChapter(0);
    EXPECT_FALSE(book.labels().showChapterNumber()) << "no current chapter";
}

TEST_F(MemoryBooks, HighlightsBookmarksAndNotesChangeTheCurrentChapter) {
    Book& book = wrapped("RUT");
    ALSSelectedTextItems items;
    items.add("1");
    book.annotations().addHighlight(items, "2"); // no current chapter yet: nothing happens
    book.setCurrentChapter(1);
    ALSChapter& chapter = *ruth.getChapter(1);
    // Shows that the highlight asked for before a chapter was current has not landed in chapter 1.
    EXPECT_FALSE(chapter.hasAnnotations());

    book.annotations().addHighlight(items, "2");
    book.annotations().addHighlight(items, "2");
    book.annotations().addHighlight(items, "pen"); // not a number: nothing added
    const auto highlights = chapter.getAnnotations().getAnnotations(ALSAnnotationType::HIGHLIGHT);
    ASSERT_TRUE(highlights.has_value());
    // Of the three calls just made, the two with the number "2" each add an entry to the same
    // verse.
    ASSERT_EQ(highlights->size(), 2u) << "a second highlight does not replace the first";

    ALSSelectedTextItem item("1");
    const int32_t index = book.annotations().addBookmark(item, items);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(book.annotations().bookmarks("1").has_value());
    book.annotations().removeAnnotation("");
    EXPECT_TRUE(book.annotations().bookmarks("1").has_value()) << "a blank id removes nothing";
    book.annotations().removeAnnotation("1");
    EXPECT_FALSE(book.annotations().bookmarks("1").has_value());
    // The chapter's links hold annotations as well, so a removed bookmark must be gone from there
    // too.
    EXPECT_FALSE(chapter.getLinks().getAnnotations().getBookmarks("1").has_value());

    book.annotations().removeHighlight(items);
    // One call removes both highlights of the verse. With none left the answer is no list at all,
    // not an empty one.
    EXPECT_FALSE(chapter.getAnnotations().getAnnotations(ALSAnnotationType::HIGHLIGHT).has_value());
}

// Zero must pass as a real chapter number here: the note is kept on chapter 0, and its reference
// carries collection, book and chapter.
TEST_F(MemoryBooks, NoteOnTheIntroductionRefersToChapterZero) {
    Book& book = wrapped("GEN");
    book.setCurrentChapter(0);
    ALSSelectedTextItem item("ip1");
    book.annotations().addNote(item, "Read this first");
    const auto notes = genesis.getChapter(0)->getAnnotations().getAnnotations(ALSAnnotationType::NOTE);
    ASSERT_TRUE(notes.has_value());
    ASSERT_EQ(notes->size(), 1u);
    ASSERT_TRUE(notes->get(0)->getReference().has_value());
    const ALSReference& reference = *notes->get(0)->getReference();
    EXPECT_EQ(reference.getBookCollectionId(), "C01");
    EXPECT_EQ(reference.getBookId(), "GEN");
    EXPECT_EQ(reference.getChapterNumber(), 0);
}

TEST_F(MemoryBooks, PictureBookAnswers) {
    struct Case {
        const char* feature; // nullptr: absent
        int32_t expected;
    };
    // The absent case has to come first, since a value set for a later case stays in the book's
    // features. A height of 0 counts like an absent one and gives 45.
    for (const Case& c : {Case{nullptr, 45}, Case{"0", 45}, Case{"120", 120}}) {
        if (c.feature != nullptr) {
            genesis.getFeatures().setValue("story-image-max-height", c.feature);
        }
        EXPECT_EQ(wrapped("GEN").media().featureInteger(), c.expected);
    }
    EXPECT_FALSE(wrapped("RUT").media().hasImage(0)) << "no introduction";
    EXPECT_EQ(wrapped("RUT").media().imageFilename(1), (std::pair<std::string, std::string>{}));
    ruth.getChapter(2)->setImageFilename("pic.jpg");
    EXPECT_TRUE(wrapped("RUT").media().hasImage(2));
    // The pair holds the plain file name and the same name with collection and book ids in front.
    // For a chapter without an image both parts are empty.
    EXPECT_EQ(wrapped("RUT").media().imageFilename(2),
              (std::pair<std::string, std::string>{"pic.jpg", "C01-RUT-pic.jpg"}));
}

// A chapter without audio info must give null, false or zero to these questions, even though a
// current chapter is set.
TEST_F(MemoryBooks, AudioQuestionsNeedTheAudioInfo) {
    Book& book = wrapped("RUT");
    book.setCurrentChapter(1);
    EXPECT_EQ(book.media().currentTiming(1000, 5000), nullptr) << "before any audio info";
    EXPECT_EQ(book.media().timing("1"), nullptr);
    EXPECT_FALSE(book.media().hasAudio());
    const BookMedia::MinutesSeconds none = book.media().audioPagePosition(1);
    EXPECT_EQ(none.totalSeconds, 0);
}

TEST_F(MemoryBooks, BackgroundSoundCarriesOnFromEarlierChapters) {
    using Mode = ALSBackgroundAudioMode;
    struct Case {
        Mode first, second, third;
        bool found;
        int32_t fromChapter;
    };
    // The search starts at the current chapter 3 and goes back while a chapter continues from the
    // previous one. In the first row 3 and 2 pass it on and chapter 1's file is found; in the last
    // row chapter 3 plays its own.
    const Case cases[] = {
        {Mode::PLAY_FILE, Mode::CONTINUE_FROM_PREVIOUS, Mode::CONTINUE_FROM_PREVIOUS, true, 1},
        {Mode::CONTINUE_FROM_PREVIOUS, Mode::CONTINUE_FROM_PREVIOUS, Mode::CONTINUE_FROM_PREVIOUS, false, 0},
        {Mode::PLAY_FILE, Mode::PLAY_FILE, Mode::PLAY_FILE, true, 3},
    };
    for (const Case& c : cases) {
        const Mode modes[] = {c.first, c.second, c.third};
        std::vector<std::unique_ptr<ALSAudioInfo>> records;
        for (int32_t number = 1; number <= 3; ++number) {
            auto record = std::make_unique<ALSAudioInfo>();
            record->setBackgroundAudioMode(modes[number - 1]);
            record->getBackgroundAudioFile().setFilename("bg" + std::to_string(number) + ".mp3");
            // The chapter gets a plain pointer while the vector keeps ownership. Moving the
            // unique_ptr afterwards does not move the record, so the pointer stays good.
            ruth.getChapter(number)->setAudioInfo(record.get());
            records.push_back(std::move(record));
        }
        Book& book = wrapped("RUT");
        book.setCurrentChapter(3);
        auto [audio, earlier] = book.media().backgroundAudioInfo();
        EXPECT_EQ(audio != nullptr, c.found);
        // The second value is true whenever chapter 3 did not supply the sound itself. That
        // includes the middle row, where nothing is found and fromChapter is 0.
        EXPECT_EQ(earlier, c.fromChapter != 3);
        if (audio) {
            auto& testAudio = static_cast<TestChapterAudio&>(*audio);
            EXPECT_EQ(&testAudio.record, records[static_cast<std::size_t>(c.fromChapter - 1)].get());
            EXPECT_TRUE(testAudio.isBackground);
        }
        for (int32_t number = 1; number <= 3; ++number) {
            // The records are destroyed at the end of this pass, so the chapters must let go of
            // them first.
            ruth.getChapter(number)->removeAudioInfo();
        }
    }
}

// The sample edition through the model: collection, John, chapter 1.
TEST(SampleEdition, OpensJohnOneThroughTheModel) {
    TestScripture scripture;
    scripture.loadBookCollections();
    BookCollection* collection = scripture.bookCollection("C01");
    ASSERT_NE(collection, nullptr);
    const int32_t index = collection->bookIndex("JHN");
    ASSERT_GE(index, 0);
    EXPECT_EQ(collection->firstBookIndex(), index) << "the edition starts at John";
    Book* john = collection->flattenedBook(index);
    ASSERT_NE(john, nullptr);
    collection->setCurrentBook(john);
    // The text is loaded before the chapter and its page are asked for.
    collection->loading().ensureBookLoaded(*john);

    ASSERT_NE(john->chapter(1), nullptr);
    const auto [flag, page] = john->chapterHtml(1);
    ASSERT_TRUE(flag);
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find("In the beginning was the Word"), std::string::npos);
    john->setCurrentChapter(1);
    EXPECT_EQ(john->labels().appBarTitle(), "John 1");
    EXPECT_EQ(john->chapters().size(), 21u);
    EXPECT_EQ(collection->name(), "World English Bible");
}

TEST(SampleEdition, HighlightReachesTheFileAndThePageAfterAReload) {
    TestScripture scripture;
    scripture.loadBookCollections();
    BookCollection& collection = *scripture.bookCollection("C01");
    Book& john = *collection.flattenedBook(collection.bookIndex("JHN"));
    collection.loading().ensureBookLoaded(john);
    john.chapter(3);
    john.setCurrentChapter(3);
    const std::string plainVerse = R"(<div id="16" class="txs seltxt">)";
    const std::string highlightedVerse = R"(<div id="16" class="txs seltxt hlp2">)";
    // The verse must be plain at first, so that the class hlp2 found later can come from nothing
    // but the highlight of number "2".
    ASSERT_NE(john.chapterHtml(3).second->find(plainVerse), std::string::npos);

    ALSSelectedTextItems items;
    items.add("16");
    john.annotations().addHighlight(items, "2");
    ALSChapter& chapter = *john.currentCoreChapter();
    // Saving has to come before the reload, which reads the highlight back from the saved file.
    // The chapter reference belongs to the book as loaded now and is not used after
    // clearForReload.
    ASSERT_TRUE(scripture.annotationsManager()->saveAnnotationsForChapter(*collection.alsBookCollection(),
                                                                         *john.getBook(), chapter));
    // The name is made of the collection id, the book id and the chapter number filled up to three
    // digits, so chapter 3 is 003.
    EXPECT_TRUE(std::filesystem::exists(scripture.annotationsFolder() / "a-C01-JHN-003.xml"));

    // Read the book again from its file: the highlight comes from the annotation file.
    john.getBook()->clearForReload();
    collection.loading().ensureBookLoaded(john);
    john.chapter(3);
    const auto [flag, page] = john.chapterHtml(3);
    ASSERT_TRUE(flag);
    EXPECT_NE(page->find(highlightedVerse), std::string::npos);
}

TEST(SampleEdition, CurrentChapterIsTheNewChapterAfterTheBookIsLoadedAgain) {
    TestScripture scripture;
    scripture.loadBookCollections();
    BookCollection& collection = *scripture.bookCollection("C01");
    Book& john = *collection.flattenedBook(collection.bookIndex("JHN"));
    ASSERT_TRUE(collection.loading().loadBook(&john));
    john.chapter(3);
    john.setCurrentChapter(3);
    ASSERT_NE(john.currentCoreChapter(), nullptr);

    // Loading the book again destroys the chapters the book and the library
    // made current; both must answer the new chapter 3.
    ASSERT_TRUE(collection.loading().loadBook(&john));
    john.chapter(3);
    ALSChapter* current = john.currentCoreChapter();
    ASSERT_NE(current, nullptr);
    // The comparison is with the chapter the book holds now. The old address is no use for a
    // check, since a new chapter could be placed at the same one.
    EXPECT_EQ(current, john.getBook()->getChapter(3));
    EXPECT_EQ(current->getChapterNumber(), 3);
    EXPECT_EQ(john.currentChapterWithoutIntroduction(), current);
    // setCurrentBook was not called in this test, so the collection has no current chapter, while
    // the book and the library do.
    EXPECT_EQ(collection.currentChapter(), nullptr) << "John is not the collection's current book";
    EXPECT_EQ(scripture.library().getCurrentChapter(), current);
    ASSERT_NE(john.links(), nullptr);
    const auto [flag, page] = john.chapterHtml(3);
    ASSERT_TRUE(flag);
    EXPECT_NE(page->find("For God so loved the world"), std::string::npos);
}

} // namespace
} // namespace vellumry::model::test
