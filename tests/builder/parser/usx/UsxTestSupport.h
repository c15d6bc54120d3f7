#pragma once

#include "builder/parser/usx/ALSUsxBook.h"

#include <map>
#include <ostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ALSBook;

namespace vellumry::test {

struct UsxRead {
    ALSUsxBook book;
    bool parsed = false;
    std::optional<std::string> error;
};

// Reads USX text with the default USFM marker table.
UsxRead readUsx(const std::string& xml);

// "style|text" per paragraph ("style|<none>" for a paragraph without text).
std::vector<std::string> describeParas(const ALSUsxParas& paras);

// What a book says in each verse: the words of its text outside notes and
// figures, joined by single blanks, and the number of its notes.
struct VerseText {
    std::string words;
    int notes = 0;
    bool operator==(const VerseText&) const = default;
};
using VerseTexts = std::map<std::pair<int32_t, std::string>, VerseText>;

// Read straight from the USX, without the importer: text of body paragraphs,
// table rows and lists counts; headings, titles and introductions do not.
VerseTexts verseTextsOfUsx(const std::string& xml);
// Read from a book the SFM reader loaded, by the same rule.
VerseTexts verseTextsOfBook(ALSBook& book);

} // namespace vellumry::test

namespace vellumry::test {
// Readable failure messages for verse comparisons.
void PrintTo(const VerseText& verse, std::ostream* out);
} // namespace vellumry::test
