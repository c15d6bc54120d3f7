#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class ALSBook;
class ALSMarkers;

namespace vellumry::test {

// The default USFM marker table, built once and only read.
const ALSMarkers& usfmMarkers();

// The lines of a file under tests/data/usfm, split as the book loader splits them.
std::vector<std::string> usfmFileLines(const std::string& name);

// Everything the reader put into the book, one line per fact, in order:
// "id GEN", "header \h||Genesis", "title ...", "intro ...", then for each
// chapter "chapter 3" (with " cp=..." and " img=..." when set) and its
// elements as "\marker|index|content".
std::vector<std::string> dumpBook(ALSBook& book);

// Checks what must hold after any load, whatever the input: chapters in
// ascending order, each found by its number; headers, titles and the
// introduction hold only markers of their roles; an element has a marker
// without blanks, and an index only for "c", "v" and "page".
void expectConsistentBook(ALSBook& book, const ALSMarkers& markers);

// What a book says about its verses, counted either straight from the lines
// of its file or from the model the reader made of them. Verse text is the
// text of the verse line and of the paragraph and poetry lines after it, up
// to the next verse or chapter; headings between them belong to no verse.
struct VerseCount {
    std::vector<std::string> words; // markers removed
    int notes = 0;                  // footnotes and cross-references
    bool operator==(const VerseCount&) const = default;
};
struct BookCount {
    std::vector<int32_t> chapters;                                 // in file order
    std::map<int32_t, std::vector<std::string>> verseNumbers;      // per chapter, in order
    std::map<std::pair<int32_t, std::string>, VerseCount> verses;  // by chapter and verse
};
BookCount countFileLines(const std::vector<std::string>& lines);
BookCount countModel(ALSBook& book);

// Compares the two counts, naming the first verse that differs.
void expectSameCount(const BookCount& file, const BookCount& model);

// Markers of elements anywhere in the book that the table does not define.
std::vector<std::string> unknownMarkers(ALSBook& book, const ALSMarkers& markers);

} // namespace vellumry::test
