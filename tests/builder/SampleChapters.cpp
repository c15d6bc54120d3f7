/*
 * Unpacks a sample book's gzipped USFM, cuts one chapter out of it and splits that into pairs of
 * verse number and plain text. The order of the steps matters: notes and cross references go
 * first, while the markers that bound them are still there, then the text is split at its verse
 * markers, and plainWords strips what markers are left in each verse.
 */
#include "builder/SampleChapters.h"

#include "support/TestData.h"
#include "common/utils/Gzip.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vellumry::test {

namespace {

// Removes every span from `open` to `close`, markers included.
std::string removeSpans(const std::string& text, const std::string& open, const std::string& close) {
    std::string result;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = text.find(open, position);
        if (start == std::string::npos) {
            result += text.substr(position);
            break;
        }
        result += text.substr(position, start - position);
        // A span that is never closed takes the rest of the text with it.
        const std::size_t end = text.find(close, start);
        position = end == std::string::npos ? text.size() : end + close.size();
    }
    return result;
}

// Drops the remaining markers ("\wj ", "\wj*") and joins the words with
// single blanks.
std::string plainWords(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    std::string result;
    while (words >> word) {
        std::string kept;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] == '\\') {
                // A word holds no blanks, so an opening marker runs to its end, while a closing
                // one stops at its star, which the outer loop then steps over: "Lord\nd*," gives
                // "Lord,".
                while (i < word.size() && word[i] != '*' && word[i] != ' ') {
                    ++i;
                }
                continue;
            }
            kept += word[i];
        }
        // A word that was nothing but a marker adds no blank of its own.
        if (!kept.empty()) {
            result += (result.empty() ? "" : " ") + kept;
        }
    }
    return result;
}

} // namespace

std::vector<std::pair<std::string, std::string>> sampleChapterVerses(const std::string& book, int chapter) {
    const Expected<std::string> usfm = gzip::inflate(readFile(dataPath("../../samples/assets/" + book + ".usfm")));
    // An ASSERT cannot stand in a function that returns a value; after a failure here the text is
    // empty and so is the list of verses.
    EXPECT_TRUE(usfm) << book;
    std::string text = usfm.value_or("");
    // The blank after the number keeps chapter 1 from being found at "\c 10 ".
    const std::size_t start = text.find("\\c " + std::to_string(chapter) + " ");
    const std::size_t end = text.find("\\c " + std::to_string(chapter + 1) + " ");
    // A chapter that is not found gives no verses; the last one runs to the end of the book.
    text = start == std::string::npos ? "" : text.substr(start, end == std::string::npos ? end : end - start);
    text = removeSpans(removeSpans(text, "\\f ", "\\f*"), "\\x ", "\\x*");

    std::vector<std::pair<std::string, std::string>> verses;
    std::size_t position = text.find("\\v ");
    while (position != std::string::npos) {
        // The 3 is the length of the verse marker with its blank. What follows, such as "2 And the
        // earth", is split at its first blank into number and text.
        const std::size_t next = text.find("\\v ", position + 3);
        const std::string verse = text.substr(position + 3, next == std::string::npos ? next : next - position - 3);
        const std::size_t blank = verse.find(' ');
        verses.emplace_back(verse.substr(0, blank), plainWords(verse.substr(blank + 1)));
        position = next;
    }
    return verses;
}

} // namespace vellumry::test
