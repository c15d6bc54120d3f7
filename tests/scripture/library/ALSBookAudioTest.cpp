/*
 * Checks how a book keeps its audio entries, links them to chapters and works out a timeline from
 * them. Entries are filed by chapter number and may exist before their chapter does; the link is
 * made when the second of the two appears. Removing an entry has to undo the links, while a reload
 * drops the chapters and keeps the entries. The timeline tests add up durations or timings with a
 * gap of 1000 ms between pages, and check which results are stored between calls.
 */
#include "scripture/library/ALSBook.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Reads the entries in list order and keeps duplicates, so tests can see both the sorting and two
// entries for one chapter.
std::vector<int32_t> entryNumbersOf(ALSBook& book) {
    std::vector<int32_t> numbers;
    for (const ALSAudioInfo& entry : book.getAudioInfoList()) {
        numbers.push_back(entry.getChapterNumber());
    }
    return numbers;
}

// An entry whose main file has a name (and so counts as audio).
ALSAudioInfo& addPlayableAudio(ALSBook& book, int32_t chapter, int32_t durationMs = 0) {
    // Needs no chapter of that number. The file name is what matters: an entry with only a source
    // id is not played.
    ALSAudioInfo& entry = book.addAudio(chapter, "a1");
    entry.getAudioFile().setFilename("B-" + std::to_string(chapter) + ".mp3");
    entry.getAudioFile().setDuration(durationMs);
    return entry;
}

// Makes the book a picture book of pages 1 to `pages`.
void makePictureBook(ALSBook& book, int32_t pages, bool singleFile) {
    // The pages are ordinary chapters without audio; tests add entries separately. When no single
    // file is asked for, the mode is left as it is in a new book, in which each page has its own
    // file.
    book.setBookType(ALSBookType::PICTURE_STORY);
    if (singleFile) {
        book.setStoryBookAudioMode(ALSStoryBookAudioMode::SINGLE_FILE);
    }
    for (int32_t page = 1; page <= pages; ++page) {
        book.getOrAddChapter(page);
    }
}

} // namespace

// Entries arrive as 3, 1, 2 to prove that insertion sorts them. The references taken earlier are
// compared by address after later insertions, so entries must not move in memory when the list
// grows.
TEST(ALSBookAudio, addAudio_keepsChapterOrderAndLinksTheChapter) {
    ALSBook book;
    ALSChapter& two = book.getOrAddChapter(2);
    book.addAudio(3);
    ALSAudioInfo& first = book.addAudio(1, "d1");
    ALSAudioInfo& firstOfTwo = book.addAudio(2);
    EXPECT_EQ(entryNumbersOf(book), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(first.getAudioFile().getAudioSourceId(), "d1");
    EXPECT_EQ(book.getAudioInfoList().get(2)->getAudioFile().getAudioSourceId(), "");
    EXPECT_EQ(two.getAudioInfo(), &firstOfTwo);

    // A second entry for the same chapter goes behind the first, at index 2. Lookup by chapter
    // still answers with the earlier one, so a later addition doesn't replace what is played.
    ALSAudioInfo& secondOfTwo = book.addAudio(2);
    EXPECT_EQ(entryNumbersOf(book), (std::vector<int32_t>{1, 2, 2, 3}));
    EXPECT_EQ(book.getAudioInfoList().get(2), &secondOfTwo);
    EXPECT_EQ(book.getAudioForChapter(2), &firstOfTwo);
    EXPECT_EQ(book.getAudioForChapter(9), nullptr);
    EXPECT_EQ(book.getFirstAudioInfo(), &first);

    // Chapters made later find their entry.
    EXPECT_EQ(book.getOrAddChapter(3).getAudioInfo(), book.getAudioForChapter(3));
    EXPECT_EQ(book.getOrAddChapter(4).getAudioInfo(), nullptr);
}

// The introduction counts as chapter 0. The link must come about in either order: an introduction
// made first receives the entry when it is added, and one made later finds the waiting entry.
TEST(ALSBookAudio, introduction_getsTheEntryOfChapterZero) {
    ALSBook earlier;
    ALSIntroduction& introduction = earlier.getIntroduction();
    ALSAudioInfo& entry = earlier.addAudio(0);
    EXPECT_EQ(introduction.getAudioInfo(), &entry);

    ALSBook later;
    ALSAudioInfo& laterEntry = later.addAudio(0);
    EXPECT_EQ(later.getIntroduction().getAudioInfo(), &laterEntry);
}

TEST(ALSBookAudio, newBook_answersNoAudio) {
    ALSBook book;
    EXPECT_EQ(book.getFirstAudioInfo(), nullptr);
    EXPECT_EQ(book.getAudioForChapter(1), nullptr);
    EXPECT_EQ(book.getAudioInfo(nullptr), nullptr);
    EXPECT_FALSE(book.isAudioSourceUsed("a1"));
    EXPECT_FALSE(book.hasAudioSourceType(ALCAudioSourceType::NONE));
    EXPECT_FALSE(book.hasAudioTimings());
    EXPECT_EQ(book.getAudioFileCount(), 0);
    EXPECT_FALSE(book.hasAudioFiles());
    EXPECT_FALSE(book.hasBackgroundAudioFiles());
    EXPECT_FALSE(book.hasAudio());
    // Removing null or an unknown file name, and renaming an unused source, must do nothing rather
    // than fail.
    book.removeAudio(nullptr);
    book.removeAudioFileInfoForFilename("x.mp3");
    book.updateAudioSourceId("a1", "a2");
    EXPECT_EQ(book.getTotalAudioDuration(), 0);
    // Page numbers start at 1, so 0 means that no page was found.
    EXPECT_EQ(book.getPageNumberFromAudioPosition(0), 0);
}

// Two lookups are compared in both modes. One finds the audio to play for a chapter; the other
// finds the entry that holds the file and the timings. With a file per page they agree here, and
// in single-file mode they can differ.
TEST(ALSBookAudio, getAudioInfo_fallsBackToTheFirstEntryOfASingleFilePictureBook) {
    ALSBook book;
    makePictureBook(book, 2, false);
    ALSAudioInfo& pageOne = addPlayableAudio(book, 1);
    ALSAudioInfo& silent = book.addAudio(2); // names no file
    ALSChapter* one = book.getChapter(1);
    ALSChapter* two = book.getChapter(2);

    EXPECT_EQ(book.getAudioInfo(one), &pageOne);
    EXPECT_EQ(book.getAudioInfo(two), nullptr) << "an entry without a file is no audio";
    EXPECT_EQ(book.getAudioInfo(nullptr), nullptr);
    EXPECT_EQ(book.getAudioInfoForAudioFileAndTimings(one), &pageOne);
    EXPECT_EQ(book.getAudioInfoForAudioFileAndTimings(two), nullptr);

    // Page 2 has an entry but no file name, so it now falls back to the book's first entry, and so
    // does a null chapter. Once page 2 gets a file name, playing uses its own entry, but the
    // timings lookup stays with the first.
    book.setStoryBookAudioMode(ALSStoryBookAudioMode::SINGLE_FILE);
    EXPECT_EQ(book.getAudioInfo(one), &pageOne);
    EXPECT_EQ(book.getAudioInfo(two), &pageOne);
    EXPECT_EQ(book.getAudioInfo(nullptr), &pageOne);
    silent.getAudioFile().setFilename("page2.mp3");
    EXPECT_EQ(book.getAudioInfo(two), &silent) << "a chapter with audio plays its own";
    EXPECT_EQ(book.getAudioInfoForAudioFileAndTimings(two), &pageOne) << "but the book's file holds the timings";
}

// Chapters hold plain pointers to entries owned by the book. Any pointer left behind after removal
// would point at a destroyed entry.
TEST(ALSBookAudio, removeAudio_unlinksEveryChapterThatPointsAtTheEntry) {
    ALSBook book;
    ALSChapter& five = book.getOrAddChapter(5);
    ALSAudioInfo& entry = addPlayableAudio(book, 5);
    ALSAudioInfo& other = addPlayableAudio(book, 6);
    book.removeAudio(&entry);
    EXPECT_EQ(five.getAudioInfo(), nullptr);
    EXPECT_EQ(entryNumbersOf(book), (std::vector<int32_t>{6}));
    EXPECT_EQ(book.getFirstAudioInfo(), &other);

    // A chapter numbered 0 made before the introduction and the introduction
    // both point at the entry of chapter 0; neither may keep it.
    ALSBook withIntroduction;
    ALSChapter& zero = withIntroduction.getOrAddChapter(0);
    ALSAudioInfo& intro = addPlayableAudio(withIntroduction, 0);
    ALSIntroduction& introduction = withIntroduction.getIntroduction();
    // Both links must exist before the removal, or the null checks after it would pass without
    // proving anything. Hence the asserts, which stop the test.
    ASSERT_EQ(zero.getAudioInfo(), &intro);
    ASSERT_EQ(introduction.getAudioInfo(), &intro);
    withIntroduction.removeAudio(&intro);
    EXPECT_EQ(zero.getAudioInfo(), nullptr);
    EXPECT_EQ(introduction.getAudioInfo(), nullptr);
    EXPECT_TRUE(withIntroduction.getAudioInfoList().empty());
}

// An entry with a list of files loses each match in that list, here both copies of "a.mp3". An
// entry without a list has the name of its main file cleared instead, but keeps the file record,
// so hasAudioFile is still true. Names are compared with case, so "A.mp3" stays.
TEST(ALSBookAudio, removeAudioFileInfoForFilename_dropsTheFileFromEveryEntry) {
    ALSBook book;
    ALSAudioInfo& split = book.addAudio(1);
    split.addAudioFile("a.mp3");
    split.addAudioFile("b.mp3");
    split.addAudioFile("a.mp3");
    split.getAudioFile().setFilename("a.mp3");
    ALSAudioInfo& single = book.addAudio(2);
    single.getAudioFile().setFilename("a.mp3");
    ALSAudioInfo& otherName = book.addAudio(3);
    otherName.getAudioFile().setFilename("A.mp3");

    book.removeAudioFileInfoForFilename("a.mp3");

    ASSERT_EQ(split.getAudioFiles().size(), 1U);
    EXPECT_EQ(split.getAudioFiles().get(0)->getFilename(), "b.mp3");
    EXPECT_EQ(split.getAudioFile().getFilename(), "a.mp3") << "a split chapter's main file is not looked at";
    EXPECT_EQ(single.getAudioFile().getFilename(), std::nullopt);
    EXPECT_TRUE(single.hasAudioFile());
    EXPECT_EQ(otherName.getAudioFile().getFilename(), "A.mp3");
}

TEST(ALSBookAudio, bookQueries_lookAtEveryEntry) {
    ALSBook book;
    ALSAudioInfo& one = book.addAudio(1, "a1");
    ALSAudioInfo& two = book.addAudio(2, "d1");
    struct Expected {
        bool sourceA1;
        bool typeDownload;
        bool timings;
        int32_t fileCount;
        bool background;
    };
    // The book is captured by reference, so each call sees the changes made since the step before.
    const auto expect = [&book](const char* step, const Expected& expected) {
        SCOPED_TRACE(step);
        EXPECT_EQ(book.isAudioSourceUsed("a1"), expected.sourceA1);
        EXPECT_EQ(book.hasAudioSourceType(ALCAudioSourceType::DOWNLOAD), expected.typeDownload);
        EXPECT_EQ(book.hasAudioTimings(), expected.timings);
        EXPECT_EQ(book.getAudioFileCount(), expected.fileCount);
        EXPECT_EQ(book.hasAudioFiles(), expected.fileCount > 0);
        EXPECT_EQ(book.hasBackgroundAudioFiles(), expected.background);
    };
    // Source ids and types count as soon as an entry exists. Files count only once they have a
    // name, so the count is still 0.
    expect("entries without files", {true, true, false, 0, false});
    one.getAudioFile().setFilename("1.mp3");
    two.getAudioFile().setFilename("2.mp3");
    two.addTiming("0", "2");
    expect("files and timings", {true, true, true, 2, false});
    // A background file has its own query and doesn't raise the file count, which stays at 2.
    two.getBackgroundAudioFile().setFilename("rain.mp3");
    // The type follows from the source id. After "d1" becomes "h1" the book no longer has a
    // download source but an FCBH one, with no other change to the entry.
    book.updateAudioSourceId("a1", "f1");
    book.updateAudioSourceId("d1", "h1");
    expect("sources renamed", {false, false, true, 2, true});
    EXPECT_TRUE(book.hasAudioSourceType(ALCAudioSourceType::FCBH));
}

// This asks what a reader can open, not what the entry list holds. An entry without its chapter
// doesn't count, and an introduction counts only once it has both text and audio.
TEST(ALSBookAudio, hasAudio_asksTheChaptersThenTheIntroduction) {
    ALSBook book;
    book.getOrAddChapter(1);
    addPlayableAudio(book, 0);
    EXPECT_FALSE(book.hasAudio());
    book.getIntroduction();
    EXPECT_FALSE(book.hasAudio()) << "an introduction without text does not count";
    book.getIntroduction().addElement("ip", "", "About this book");
    EXPECT_TRUE(book.hasAudio());

    ALSBook chapters;
    chapters.getOrAddChapter(1);
    addPlayableAudio(chapters, 2);
    EXPECT_FALSE(chapters.hasAudio());
    chapters.getOrAddChapter(2);
    EXPECT_TRUE(chapters.hasAudio());
}

// The entry must keep its address through the reload, since the chapter made afterwards is linked
// to that same object.
TEST(ALSBookAudio, audioEntries_surviveAReloadAndReturnToTheNewChapters) {
    ALSBook book;
    ALSAudioInfo& entry = addPlayableAudio(book, 1);
    book.getOrAddChapter(1);
    book.clearForReload();
    EXPECT_EQ(book.getFirstAudioInfo(), &entry);
    EXPECT_EQ(book.getOrAddChapter(1).getAudioInfo(), &entry);
}

// Page 2 starts at 10000 + 1000 = 11000, and page 3 at 11000 + 20000 + 1000 = 32000. No gap
// follows the last page, so the total is 32000 + 5000 = 37000. A page that doesn't exist starts at
// 0.
TEST(ALSBookTimeline, pagesNarratedOneFileEach_startAfterEarlierPagesAndGaps) {
    ALSBook book;
    makePictureBook(book, 3, false);
    addPlayableAudio(book, 1, 10000);
    addPlayableAudio(book, 2, 20000);
    addPlayableAudio(book, 3, 5000);

    EXPECT_EQ(book.getTotalAudioDuration(), 37000);
    struct Page {
        int32_t page;
        int64_t start;
    };
    for (const Page& c : std::vector<Page>{{1, 0}, {2, 11000}, {3, 32000}, {4, 0}}) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(book.getAudioPagePosition(c.page), c.start);
    }
    struct Position {
        int64_t position;
        int32_t page;
    };
    // A gap belongs to the page before it: 10999 is still page 1 although its file ended at 10000.
    // A position past the end, such as 40000, gives the last page.
    for (const Position& c : std::vector<Position>{{0, 1}, {10999, 1}, {11000, 2}, {40000, 3}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(book.getPageNumberFromAudioPosition(c.position), c.page);
    }
    // Results are stored as text in the book's runtime values, with one key for the total and one
    // for each page.
    EXPECT_EQ(book.getRuntimeValues().get("total-duration"), "37000");
    EXPECT_EQ(book.getRuntimeValues().get("page-2"), "11000");
}

// The verse of a timing names the page. A page starts at its first timing plus 1000 for each page
// before it: page 2 at 8000 + 1000 = 9000, page 3 at 15000 + 2000 = 17000. Page 1 has two timings,
// and the earlier one counts. The total is 20000 plus two gaps.
TEST(ALSBookTimeline, singleFilePictureBook_placesPagesByTheirTimings) {
    ALSBook book;
    makePictureBook(book, 3, true);
    ALSAudioInfo& narration = addPlayableAudio(book, 1, 20000);
    narration.getTimings().add(0, 4000).setVerse("1");
    narration.getTimings().add(4000, 8000).setVerse("1");
    narration.getTimings().add(8000, 15000).setVerse("2");
    narration.getTimings().add(15000, 20000).setVerse("3");

    EXPECT_EQ(book.getTotalAudioDuration(), 22000);
    EXPECT_EQ(book.getAudioPagePosition(1), 0);
    EXPECT_EQ(book.getAudioPagePosition(2), 9000);
    EXPECT_EQ(book.getAudioPagePosition(3), 17000);
    EXPECT_EQ(book.getAudioPagePosition(4), 3000) << "no timing: only the gaps before it";
    EXPECT_EQ(book.getPageNumberFromAudioPosition(16999), 2);

    // Without any entry the gaps aren't counted either, so both answers are 0 although the book
    // has two pages.
    ALSBook silent;
    makePictureBook(silent, 2, true);
    EXPECT_EQ(silent.getTotalAudioDuration(), 0);
    EXPECT_EQ(silent.getAudioPagePosition(2), 0) << "no audio entry";
}

// The getters return a stored result if there is one, and the calculate methods work it out from
// the current durations. Code that changes a duration must therefore recalculate or reload before
// it trusts a getter.
TEST(ALSBookTimeline, cachedValues_lastUntilReloadButZeroIsWorkedOutAgain) {
    ALSBook book;
    makePictureBook(book, 2, false);
    EXPECT_EQ(book.getTotalAudioDuration(), 0);
    ALSAudioInfo& one = addPlayableAudio(book, 1, 3000);
    // One file of 3000 and one gap between two pages.
    EXPECT_EQ(book.getTotalAudioDuration(), 4000) << "a stored 0 counts as not worked out";

    one.getAudioFile().setDuration(5000);
    EXPECT_EQ(book.getTotalAudioDuration(), 4000);
    EXPECT_EQ(book.calculateTotalAudioDuration(), 6000);
    // This is the first request for page 2, so it uses the new duration: 5000 + 1000. That result
    // is stored, which is why the next getter call still says 6000 after the duration drops to
    // 1000.
    EXPECT_EQ(book.getAudioPagePosition(2), 6000);
    one.getAudioFile().setDuration(1000);
    EXPECT_EQ(book.getAudioPagePosition(2), 6000);
    EXPECT_EQ(book.calculateAudioPagePosition(2), 2000);

    // Reloading forgets the stored results and the chapters, so the pages are made again. The
    // entry keeps its duration of 1000, which with one gap gives 2000 for both answers.
    book.clearForReload();
    book.getOrAddChapter(1);
    book.getOrAddChapter(2);
    EXPECT_EQ(book.getTotalAudioDuration(), 2000);
    EXPECT_EQ(book.getAudioPagePosition(2), 2000);
}
