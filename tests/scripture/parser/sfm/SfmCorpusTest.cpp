// The whole World English Bible, when the machine has it (the build's
// VELLUMRY_CORPUS_DIR, or the environment variable of that name). The unit
// tests check the same on books copied into tests/data.
#include "scripture/parser/sfm/ALSSfmParser.h"

#include "SfmTestSupport.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "support/TestData.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::corpusFolder;
using vellumry::test::usfmMarkers;
using Lines = std::vector<std::string>;

// Only names ending in exactly ".usfm" are taken. A folder that can't be opened sets the error
// code and gives no entries, so the test is skipped and nothing is thrown. Sorting is needed
// because a directory is walked in no set order.
std::vector<std::filesystem::path> corpusBooks() {
    std::vector<std::filesystem::path> books;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(corpusFolder(), error)) {
        if (entry.path().extension() == ".usfm") {
            books.push_back(entry.path());
        }
    }
    std::sort(books.begin(), books.end());
    return books;
}

} // namespace

TEST(SfmCorpus, everyBook_loadsWithEveryChapterVerseAndWordOfItsFile) {
    const std::vector<std::filesystem::path> books = corpusBooks();
    if (books.empty()) {
        GTEST_SKIP() << "no USFM files in " << corpusFolder();
    }
    ALSSfmParser parser(usfmMarkers());
    int chapters = 0;
    int verses = 0;
    for (const std::filesystem::path& path : books) {
        SCOPED_TRACE(path.filename().string());
        Lines lines = vellumry::splitSfmLines(vellumry::test::readFile(path));
        // Lines that hold more than one paragraph marker are cut first.
        Lines reformatted = ALSSfmParser::reformatWithLineBreaks(lines, usfmMarkers());
        // The counts below are made from the same lines the parser gets, so both have to see the
        // cut form.
        if (reformatted != lines) {
            lines = std::move(reformatted);
        }
        ALSBook book;
        parser.loadBookFromStringList(lines, book);

        // The expected numbers come from the lines themselves and not from the loaded book, so
        // text lost in loading shows up as a difference.
        const vellumry::test::BookCount fileCount = vellumry::test::countFileLines(lines);
        vellumry::test::expectSameCount(fileCount, vellumry::test::countModel(book));
        vellumry::test::expectConsistentBook(book, usfmMarkers());
        const std::vector<std::string> unknown = vellumry::test::unknownMarkers(book, usfmMarkers());
        // The message is built only when the check fails. By then the list holds something, so
        // taking its front element is valid.
        EXPECT_TRUE(unknown.empty() || unknown == std::vector<std::string>{"cl"}) << unknown.front();

        // Writing the book out and reading it again has to give the same model.
        ALSBook again;
        parser.loadBookFromStringList(ALSSfmParser::getUsfmForBook(book), again);
        EXPECT_EQ(vellumry::test::dumpBook(again), vellumry::test::dumpBook(book));

        chapters += static_cast<int>(fileCount.chapters.size());
        verses += static_cast<int>(fileCount.verses.size());
    }
    RecordProperty("books", static_cast<int>(books.size()));
    RecordProperty("chapters", chapters);
    RecordProperty("verses", verses);
    std::cout << books.size() << " books, " << chapters << " chapters, " << verses << " verses\n";
}
