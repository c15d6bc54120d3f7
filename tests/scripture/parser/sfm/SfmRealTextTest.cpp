// Books of the World English Bible (public domain) read as the application
// reads them: every chapter, verse and word where the file has it.
#include "scripture/parser/sfm/ALSSfmParser.h"

#include "SfmTestSupport.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using vellumry::test::dumpBook;
using vellumry::test::usfmFileLines;
using vellumry::test::usfmMarkers;
using Lines = std::vector<std::string>;

// An epistle with a note line; a psalm with a published chapter character
// and a heading note; additions with verse marks and character styles that
// start lines; a glossary that is all introduction; four psalms with a
// chapter label, a major section and "Selah" marks.
const std::vector<std::string> kBooks = {"PHM.usfm", "PS2.usfm", "S3Y.usfm", "GLO.usfm", "PSA-1-4.usfm"};

// Returns the content of the first verse element whose index is exactly the given text, so a
// bridge such as "1-2" is not found by "1". The chapter has to exist, because its pointer is used
// at once. A missing verse gives a readable message in place of the content, which makes the
// caller's check fail and say why.
std::string contentOf(ALSBook& book, int32_t chapter, const std::string& verse) {
    for (const ALSElement& element : book.getChapter(chapter)->getElements()) {
        if (element.getMarker() == "v" && element.getIndex() == verse) {
            return element.getContent();
        }
    }
    return "(no verse " + verse + ")";
}

} // namespace

TEST(SfmRealText, loadBookFromStringList_keepsEveryChapterVerseAndWordOfTheFile) {
    for (const std::string& name : kBooks) {
        SCOPED_TRACE(name);
        const Lines lines = usfmFileLines(name);
        // One paragraph-level marker per line already: nothing to rewrite.
        EXPECT_EQ(ALSSfmParser::reformatWithLineBreaks(lines, usfmMarkers()), lines);

        ALSBook book;
        ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, book);
        const vellumry::test::BookCount fileCount = vellumry::test::countFileLines(lines);
        // Holds in both directions: the glossary has no verses and so must end without a chapter,
        // while a file with verses must have one.
        EXPECT_EQ(fileCount.verses.empty(), !book.hasChapter());
        vellumry::test::expectSameCount(fileCount, vellumry::test::countModel(book));
        vellumry::test::expectConsistentBook(book, usfmMarkers());
        const std::vector<std::string> unknown = vellumry::test::unknownMarkers(book, usfmMarkers());
        // The one marker tolerated is "cl", and only when it is the single entry of the list; the
        // psalms file has it as a chapter label. The front element is read only on failure, when
        // the list can't be empty.
        EXPECT_TRUE(unknown.empty() || unknown == std::vector<std::string>{"cl"}) << unknown.front();
    }
}

// Checks the checker. No word is lost here, a note only changes its element, so a comparison of
// the whole text alone would pass; the failure has to come from comparing verse by verse.
TEST(SfmRealText, expectSameCount_noticesTextThatMoved) {
    const Lines lines = usfmFileLines("PHM.usfm");
    ALSBook book;
    ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, book);
    const vellumry::test::BookCount fileCount = vellumry::test::countFileLines(lines);
    ALSElements& elements = book.getChapter(1)->getElements();
    ALSElement* verse10 = nullptr;
    for (ALSElement& element : elements) {
        if (element.getIndex() == "10") {
            verse10 = &element;
        }
    }
    // Stops the test here when the verse is missing, because the pointer is used from the next
    // step on.
    ASSERT_NE(verse10, nullptr);
    // The note moved out of its verse into an element of its own.
    const std::string content = verse10->getContent();
    // The verse must hold a note: without one the position would be npos, and cutting the second
    // half from there would throw.
    const std::size_t note = content.find("\\f ");
    // The verse is shortened before the new element is added, and the pointer is not used after
    // that, so it does not matter whether adding moves the elements in memory.
    verse10->setContent(content.substr(0, note));
    elements.add(ALSElement("zz", "", content.substr(note)));
    // This passes only if the inner check reports exactly one failure and its message contains the
    // text given. A second verse reported as different would fail it too.
    EXPECT_NONFATAL_FAILURE(vellumry::test::expectSameCount(fileCount, vellumry::test::countModel(book)),
                            "verse 1:10 differs");
}

// One parser loads the five books one after the other, each into a book of its own, so anything it
// kept from an earlier load would show in a later one.
TEST(SfmRealText, loadBookFromStringList_placesTheSubtleLinesOfRealBooks) {
    ALSSfmParser parser(usfmMarkers());

    ALSBook philemon;
    parser.loadBookFromStringList(usfmFileLines("PHM.usfm"), philemon);
    EXPECT_EQ(philemon.getBookId(), "PHM");
    EXPECT_EQ(philemon.getHeaders().size(), 4u);
    EXPECT_EQ(philemon.getTitles().size(), 1u);
    // The note stays inside the verse's content with its markers, and the blank at the end is part
    // of the content too.
    EXPECT_EQ(contentOf(philemon, 1, "10"),
              "I beg you for my child, whom I have become the father of in my chains, Onesimus, "
              "\\f + Onesimus means “useful”.\\f* ");

    ALSBook psalm151;
    parser.loadBookFromStringList(usfmFileLines("PS2.usfm"), psalm151);
    // Chapters are found by their number and not by their place: the file's psalm is 151, though
    // no psalms come before it. The check guards the uses below.
    ASSERT_NE(psalm151.getChapter(151), nullptr);
    EXPECT_EQ(psalm151.getChapter(151)->getPublishedChapterCharacter(), "151");
    EXPECT_EQ(psalm151.getChapter(151)->getElements().get(1)->getMarker(), "d");

    ALSBook song;
    parser.loadBookFromStringList(usfmFileLines("S3Y.usfm"), song);
    EXPECT_EQ(song.getIntroduction().getElements().size(), 1u); // the italic lines go on with it
    // The published number 56 does not start a verse of its own; it stays as markup in the text of
    // verse 55.
    EXPECT_NE(contentOf(song, 1, "55").find("\\vp 56\\vp*"), std::string::npos);

    ALSBook glossary;
    parser.loadBookFromStringList(usfmFileLines("GLO.usfm"), glossary);
    EXPECT_FALSE(glossary.hasChapter());
    EXPECT_EQ(glossary.getIntroduction().getElements().get(1)->getContent(), "\\k Abaddon\\k* ");
    EXPECT_EQ(glossary.getIntroduction().getElements().get(2)->getMarker(), "ili2");

    ALSBook psalms;
    parser.loadBookFromStringList(usfmFileLines("PSA-1-4.usfm"), psalms);
    const ALSElements& psalm1 = psalms.getChapter(1)->getElements();
    // Positions count from 0. The label stands before the chapter marker and the major section
    // after it, which is the order the elements must keep for the book to be written back
    // correctly.
    EXPECT_EQ(psalm1.get(0)->getMarker(), "cl");
    EXPECT_EQ(psalm1.get(1)->getMarker(), "c");
    EXPECT_EQ(psalm1.get(2)->getMarker(), "ms");
    EXPECT_EQ(psalms.getChapters().size(), 4u);
}

// The two models are compared and not the written lines with the file, so the writer may lay out
// lines in its own way as long as reading them gives the same book.
TEST(SfmRealText, getUsfmForBook_readsBackToTheSameBook) {
    ALSSfmParser parser(usfmMarkers());
    for (const std::string& name : kBooks) {
        SCOPED_TRACE(name);
        ALSBook book;
        parser.loadBookFromStringList(usfmFileLines(name), book);
        ALSBook again;
        parser.loadBookFromStringList(ALSSfmParser::getUsfmForBook(book), again);
        EXPECT_EQ(dumpBook(again), dumpBook(book));
    }
}

TEST(SfmRealText, loadChapterFromStringList_loadsOneChapterFromItsOwnFile) {
    // The psalms cut into one file per chapter, the first with the book's
    // header lines, named as the book names them.
    ALSBook book;
    // The name has to be set before the loop, which asks the book for chapter file names made from
    // it, such as PSA-003.usfm for chapter 3.
    book.setFilename("PSA.usfm");
    std::map<std::string, Lines> files;
    int32_t chapter = 1;
    for (const std::string& line : usfmFileLines("PSA-1-4.usfm")) {
        // The number starts at 1, so the header lines before the first chapter go into the first
        // file, and "\c 1  " must not raise it. The two blanks at its end are matched as the file
        // has them: if they differed, the first psalm would land in the file for chapter 2 and
        // there would be five files, which the size check below catches.
        if (line.starts_with("\\c ") && line != "\\c 1  ") {
            ++chapter;
        }
        files[book.getFilenameForChapter(chapter)].push_back(line);
    }
    ASSERT_EQ(files.size(), 4u);
    ASSERT_TRUE(files.contains("PSA-003.usfm"));

    ALSBook whole;
    ALSSfmParser parser(usfmMarkers());
    parser.loadBookFromStringList(usfmFileLines("PSA-1-4.usfm"), whole);
    const auto elementsOf = [](ALSChapter& loaded) {
        Lines lines;
        loaded.getElements().addToLinesAsSfm(lines);
        return lines;
    };

    // Makes the empty chapters 1 to 4 that the single files are loaded into; the pointers from
    // getChapter rely on them.
    book.setChapterNumbers("1-4");
    book.addChaptersFromChapterNumbers();
    // Chapter 3 is loaded first, before the file with the headers, so a chapter must not depend on
    // those before it.
    parser.loadChapterFromStringList(files.at("PSA-003.usfm"), book, book.getChapter(3));
    EXPECT_EQ(elementsOf(*book.getChapter(3)), elementsOf(*whole.getChapter(3)));
    for (const int32_t other : {1, 2, 4}) {
        EXPECT_FALSE(book.getChapter(other)->isLoaded()) << other;
        EXPECT_TRUE(book.getChapter(other)->getElements().isEmpty()) << other;
    }
    EXPECT_TRUE(book.getHeaders().isEmpty());

    // Loading the same file twice must replace what the first pass put in; headers, titles or
    // elements added a second time would make the comparisons below fail.
    for (int pass = 0; pass < 2; ++pass) {
        parser.loadChapterFromStringList(files.at("PSA-001.usfm"), book, book.getChapter(1));
    }
    EXPECT_EQ(elementsOf(*book.getChapter(1)), elementsOf(*whole.getChapter(1)));
    Lines headers;
    book.getHeaders().addToLinesAsSfm(headers);
    Lines wholeHeaders;
    whole.getHeaders().addToLinesAsSfm(wholeHeaders);
    EXPECT_EQ(headers, wholeHeaders);
    // The titles of the first file are the book's titles; no placeholder
    // chapter takes them and so looks loaded before its own file is read.
    Lines titles;
    book.getTitles().addToLinesAsSfm(titles);
    Lines wholeTitles;
    whole.getTitles().addToLinesAsSfm(wholeTitles);
    EXPECT_EQ(titles, wholeTitles);
    // Without this, two empty lists would count as equal titles and the check above would prove
    // nothing.
    EXPECT_FALSE(wholeTitles.empty());
    // Chapter 3 is left out because it was loaded above; 2 and 4 still wait for their files.
    for (const int32_t other : {2, 4}) {
        EXPECT_FALSE(book.getChapter(other)->isLoaded()) << other;
        EXPECT_TRUE(book.getChapter(other)->getElements().isEmpty()) << other;
    }
}

// Each run makes its own parser and book, so the threads share just the marker table and the input
// lines, which they only read.
TEST(SfmRealText, loadBookFromStringList_runsOnTwoThreadsAtOnce) {
    const Lines psalms = usfmFileLines("PSA-1-4.usfm");
    const Lines song = usfmFileLines("S3Y.usfm");
    const auto dumpOf = [](const Lines& lines) {
        ALSBook book;
        ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, book);
        return dumpBook(book);
    };
    // The expected dumps are made before any thread starts, so they can't be affected by the two
    // running together.
    const Lines expectedPsalms = dumpOf(psalms);
    const Lines expectedSong = dumpOf(song);

    constexpr int kRounds = 20;
    // Each thread writes only its own counter, and the counters are read after both joins, so they
    // need no lock.
    int psalmMismatches = 0;
    int songMismatches = 0;
    std::thread first([&] {
        for (int i = 0; i < kRounds; ++i) {
            psalmMismatches += dumpOf(psalms) != expectedPsalms ? 1 : 0;
        }
    });
    std::thread second([&] {
        for (int i = 0; i < kRounds; ++i) {
            songMismatches += dumpOf(song) != expectedSong ? 1 : 0;
        }
    });
    first.join();
    second.join();
    EXPECT_EQ(psalmMismatches, 0);
    EXPECT_EQ(songMismatches, 0);
}
