/*
 * Checks what a book derives from sources other than its verse text: strings of audio-only chapter
 * numbers, headings and index lists of songs, and file names of pictures. A test fills an ALSBook
 * in memory through its setters and compares what the getters work out. Order matters in places:
 * chapter settings and number strings go in before loadChaptersForAudioOnlyBook runs, and a list
 * the book has kept must be cleared or replaced before a later change shows. Chapters are compared
 * by address where a test must prove that one was kept and not made again.
 */
#include "scripture/library/ALSBook.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Keeps the order of the book's own list, so a comparison also checks where a chapter was placed.
std::vector<int32_t> numbersOf(ALSBook& book) {
    std::vector<int32_t> numbers;
    for (const ALSChapter& chapter : book.getChapters()) {
        numbers.push_back(chapter.getChapterNumber());
    }
    return numbers;
}

struct Heading {
    int32_t chapter;
    std::string marker;
    std::string content;
};

} // namespace

TEST(ALSBookAudioOnly, getAudioOnlyChapterNumbers_readsNumbersAndRuns) {
    struct Case {
        std::string chapters;
        std::vector<int32_t> expected;
    };
    // Ranges include both ends, and a space, comma or semicolon separates entries. Duplicates are
    // kept, so "3 3" counts as two. A reversed range, a range with a huge end and a number too big
    // for int32_t add nothing, yet reading goes on: the 7 after 99999999999 is still found.
    const std::vector<Case> cases = {
        {"1-3 5", {1, 2, 3, 5}},
        {"5-3", {}},
        {"2,4;6", {2, 4, 6}},
        {"3 3", {3, 3}},
        {"1-2000000000", {}},
        {"99999999999 7", {7}},
        {" ", {}},
        {"none", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapters);
        ALSBook book;
        book.setAudioOnlyChapters(c.chapters);
        EXPECT_EQ(book.getAudioOnlyChapterNumbers(), c.expected);
        EXPECT_EQ(book.getChapterCount(), static_cast<int32_t>(c.expected.size()));
    }
}

TEST(ALSBookAudioOnly, getAudioOnlyChapterNumbers_holdsNoMoreThanABooksChaptersWhateverTheRanges) {
    std::string repeated;
    // Each repeat asks for 99999 + 1 numbers, so the whole string asks for 100,000,000. The first
    // range alone fills the list to its limit of 99999; the 7 and the later repeats add nothing,
    // which leaves 1 in front and 99999 at the back.
    for (int i = 0; i < 1000; ++i) {
        repeated += "1-99999 7 ";
    }
    ALSBook book;
    book.setAudioOnlyChapters(repeated);
    const std::vector<int32_t> numbers = book.getAudioOnlyChapterNumbers();
    ASSERT_EQ(numbers.size(), 99999u);
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), 99999);
}

TEST(ALSBookAudioOnly, loadChaptersForAudioOnlyBook_makesTheListMatchTheNumbers) {
    ALSBook book;
    book.setBookType(ALSBookType::AUDIO_ONLY);
    book.getOrAddChapter(2);
    // Chapter 4 is both present and wanted. Its address must survive the removal of its neighbours
    // 2 and 9, because the current list holds plain pointers.
    ALSChapter& kept = book.getOrAddChapter(4);
    book.getOrAddChapter(9);
    // Two of these three pointers would dangle after the load if it did not also take the dropped
    // chapters out of this list.
    book.setCurrentChapterList({book.getChapter(2), &kept, book.getChapter(9)});
    // The setting exists before chapter 1 does; the load makes the chapter and gives it this
    // picture.
    book.getOrAddChapterConfig(1).setImageFilename("one.jpg");
    book.setAudioOnlyChapters("1 4-5");

    book.loadChaptersForAudioOnlyBook();

    // Chapters that stay keep their place; new ones come after them.
    EXPECT_EQ(numbersOf(book), (std::vector<int32_t>{4, 1, 5}));
    EXPECT_EQ(book.getChapter(4), &kept);
    EXPECT_EQ(book.getChapter(9), nullptr);
    EXPECT_EQ(book.getChapter(1)->getImageFilename(), "one.jpg");
    EXPECT_EQ(book.getCurrentChapterList(), std::vector<ALSChapter*>{&kept});
    // An audio-only chapter counts by its audio, not its text.
    book.getChapter(5)->addElement("v", "1", "text");
    EXPECT_TRUE(book.getNonEmptyChapters().empty());
    // The empty answer above was kept, so the audio added next would go unnoticed without this
    // call.
    book.clearNonEmptyChapters();
    book.addAudio(4).getAudioFile().setFilename("B04.mp3");
    book.addAudio(1); // an entry that names no file is no audio
    EXPECT_EQ(book.getNonEmptyChapters(), std::vector<ALSChapter*>{&kept});
}

TEST(ALSBookAudioOnly, loadChaptersForAudioOnlyBook_dropsManyChapters) {
    // All but one of the chapters go, and the current list shows them all; a
    // search of the list per chapter would take minutes here.
    const auto drop = [](int32_t chapters) {
        ALSBook book;
        book.setBookType(ALSBookType::AUDIO_ONLY);
        std::vector<ALSChapter*> shown;
        for (int32_t number = 1; number <= chapters; ++number) {
            shown.push_back(&book.getOrAddChapter(number));
        }
        book.setCurrentChapterList(shown);
        book.setAudioOnlyChapters("1");
        book.loadChaptersForAudioOnlyBook();
        EXPECT_EQ(numbersOf(book), std::vector<int32_t>{1});
        // Apart from the first, the pointers in shown now refer to chapters that are gone and must
        // not be followed.
        EXPECT_EQ(book.getCurrentChapterList(), std::vector<ALSChapter*>{shown.front()});
    };
    // The small run checks the result itself; the large one checks the cost, since 100000 searches
    // of a list that long could take up to 10,000,000,000 steps.
    drop(3);
    drop(100000);
}

TEST(ALSBookAudioOnly, audioOnlyImage_isTestedForBlankness) {
    ALSBook book;
    EXPECT_FALSE(book.hasAudioOnlyImage());
    // A name made of blanks counts as no image, although the string is not empty.
    book.setAudioOnlyImageFilename(" ");
    EXPECT_FALSE(book.hasAudioOnlyImage());
    book.setAudioOnlyImageFilename("cover.png");
    EXPECT_TRUE(book.hasAudioOnlyImage());
}

TEST(ALSBookSongs, getSongItems_numbersHeadingsByChapter) {
    ALSBook book;
    const std::vector<Heading> headings = {
        {1, "s", "Amazing Grace"}, {1, "s", "Second heading"}, {2, "zs", "Be Thou My Vision"},
        {3, "s", " "},             {3, "s", "After a blank"},  {4, "p", "no heading"},
    };
    for (const Heading& heading : headings) {
        book.getOrAddChapter(heading.chapter).addElement(heading.marker, "", heading.content);
    }

    struct Expected {
        int32_t number;
        std::string title;
    };
    // A wrong size leaves the lambda at once, so get(i) is not asked for an item past the end.
    const auto expectItems = [](const ALSSongItems& items, const std::vector<Expected>& expected) {
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].title);
            EXPECT_EQ(items.get(i)->getNumber(), expected[i].number);
            EXPECT_EQ(items.get(i)->getTitle(), expected[i].title);
        }
    };
    {
        SCOPED_TRACE("first heading of each chapter");
        // Only the first heading of a chapter is considered. In chapter 3 it is blank, so that
        // chapter gives no song and "After a blank" does not take its place.
        expectItems(book.getSongItems(false), {{1, "Amazing Grace"}, {2, "Be Thou My Vision"}});
    }
    {
        SCOPED_TRACE("all headings");
        // Here a blank heading is passed over on its own, and an item's number is its chapter's,
        // so 1 occurs twice.
        expectItems(book.getSongItems(true), {{1, "Amazing Grace"},
                                              {1, "Second heading"},
                                              {2, "Be Thou My Vision"},
                                              {3, "After a blank"}});
    }
}

TEST(ALSBookSongs, getSongItemsByNumber_prefersTheSongIndex) {
    ALSBook book;
    book.getOrAddChapter(1).addElement("s", "", "From the text");
    EXPECT_FALSE(book.hasSongItemsByNumber());
    // With no index set, the list is built from the headings and then kept.
    EXPECT_EQ(book.getSongItemsByNumber().get(0)->getTitle(), "From the text");
    EXPECT_TRUE(book.hasSongItemsByNumber()); // kept

    ALSSongItems index;
    index.addFromStringList({"7\tFrom the index"});
    // Replaces the list already kept from the text, so the index wins even when it arrives late.
    book.setSongItemsByNumber(index);
    EXPECT_EQ(book.getSongItemsByNumber().get(0)->getTitle(), "From the index");

    // The list by title has no such fallback: it is null until set. An empty list, once set, gives
    // a pointer while hasSongItemsByTitle still answers false.
    EXPECT_EQ(book.getSongItemsByTitle(), nullptr);
    book.setSongItemsByTitle(ALSSongItems());
    EXPECT_FALSE(book.hasSongItemsByTitle());
    ASSERT_NE(book.getSongItemsByTitle(), nullptr);
}

TEST(ALSBookSongs, songIndexFilenames_takeThePlatformSeparator) {
    ALSBook book;
    book.setSongIndexByNumberFilename("songs\\by-number.txt");
    book.setSongIndexByTitleFilename("songs/by-title.txt");
    // Both spellings come back with a forward slash, the separator these expectations rely on.
    EXPECT_EQ(book.getSongIndexByNumberFilename(), "songs/by-number.txt");
    EXPECT_EQ(book.getSongIndexByTitleFilename(), "songs/by-title.txt");
}

TEST(ALSBookPictures, getChapterFromImageFilename_dropsFoldersAndIgnoresCase) {
    ALSBook book;
    book.getOrAddChapter(1);
    book.getOrAddChapter(2).setImageFilename("Page2.JPG");
    book.getOrAddChapter(3).setImageFilename("page2.jpg");
    // Chapters 2 and 3 both match once case is ignored; the earlier one in the list is returned.
    EXPECT_EQ(book.getChapterFromImageFilename("images/page2.jpg"), book.getChapter(2));
    EXPECT_EQ(book.getChapterFromImageFilename("images\\PAGE2.jpg"), book.getChapter(2));
    EXPECT_EQ(book.getChapterFromImageFilename("page3.jpg"), nullptr);
    EXPECT_FALSE(book.hasImageMotion());
    // One chapter with motion is enough for the whole book, and even a default-constructed motion
    // counts.
    book.getChapter(3)->setImageMotion(ALCImageMotion());
    EXPECT_TRUE(book.hasImageMotion());
}

TEST(ALSBookPictures, getDefaultContentsImage_skipsTheLicenceImage) {
    struct Case {
        std::string name;
        std::vector<std::string> images;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"licence images first", {"license.png", "LICENSE.PNG", "cover.jpg"}, "cover.jpg"},
        {"only the licence", {"license.png"}, "license.png"},
        {"no images", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSBook book;
        for (const std::string& image : c.images) {
            book.getImages().add(image, 10, 10);
        }
        EXPECT_EQ(book.getDefaultContentsImage(), c.expected);
    }
}

TEST(ALSBookPictures, getDefaultContentsImage_prefersAPictureBooksFirstPage) {
    ALSBook book;
    book.getImages().add("cover.jpg", 10, 10);
    book.getOrAddChapter(1);
    book.getOrAddChapter(2).setImageFilename("page2.jpg");
    EXPECT_EQ(book.getDefaultContentsImage(), "cover.jpg"); // not a picture book
    book.setBookType(ALSBookType::PICTURE_STORY);
    // The book type now puts page pictures before the image list. Chapter 1 has no picture, so the
    // search goes on to chapter 2.
    EXPECT_EQ(book.getDefaultContentsImage(), "page2.jpg");
}
