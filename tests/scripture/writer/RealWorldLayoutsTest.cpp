// Pages of text laid out the ways real USFM files lay it out show the same
// verses and words as the same text one marker per line, and no markup.
#include "scripture/writer/ALSDisplayWriter.h"

#include "PageTestLibrary.h"
#include "support/HtmlStructure.h"
#include "support/TestData.h"
#include "support/UsfmLayouts.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::corpusFolder;
using vellumry::test::PageTestLibrary;
using vellumry::test::UsfmLayout;

namespace {

// The visible text of every chapter page of the book, in order.
std::vector<std::string> chapterTexts(PageTestLibrary& pages, ALSBook& book) {
    std::vector<std::string> texts;
    for (ALSChapter& chapter : book.getChapters()) {
        if (chapter.getElements().size() > 0) {
            texts.push_back(vellumry::test::visibleText(pages.body(book, chapter.getChapterNumber())));
        }
    }
    return texts;
}

// "" when the word lists are equal, else the words around the first that differs.
std::string firstDifference(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end()) {
        return {};
    }
    const auto around = [](const std::vector<std::string>& words, std::vector<std::string>::const_iterator at) {
        std::string text;
        for (auto i = at - std::min<std::ptrdiff_t>(at - words.begin(), 5); i != words.end() && i < at + 5; ++i) {
            text += *i + " ";
        }
        return text;
    };
    return "shown: " + around(actual, a) + "| expected: " + around(expected, e);
}

// What must never reach a reader: markers, attribute lists, milestone ends.
void expectNoMarkup(const std::string& text) {
    for (const std::string_view remnant : {"\\", "|", "=\"", "x-occurrence", "\\*"}) {
        EXPECT_EQ(text.find(remnant), std::string::npos) << "\"" << remnant << "\" in: " << text.substr(0, 400);
    }
}

// Every layout of the book gives the pages of the original layout, word
// for word, and none of them shows markup.
void expectSamePagesInEveryLayout(const std::string& code, const std::string& usfm) {
    PageTestLibrary pages;
    ALSBook& original = pages.addBook(code, usfm);
    const std::vector<std::string> expected = chapterTexts(pages, original);
    ASSERT_FALSE(expected.empty());
    for (const auto& [layout, name] : vellumry::test::allUsfmLayouts()) {
        SCOPED_TRACE(name);
        const std::string rewritten = vellumry::test::rewriteUsfm(usfm, layout);
        ASSERT_TRUE(rewritten != usfm) << "the layout changes nothing";
        ALSBook& book = pages.addBook(code + "x", rewritten);
        const std::vector<std::string> actual = chapterTexts(pages, book);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE("chapter page " + std::to_string(i + 1));
            expectNoMarkup(actual[i]);
            EXPECT_EQ(firstDifference(vellumry::test::wordsOf(actual[i]), vellumry::test::wordsOf(expected[i])), "");
        }
        EXPECT_TRUE(vellumry::test::isWellFormedPage(pages.page(book, book.getChapters().begin()->getChapterNumber())));
    }
}

} // namespace

TEST(RealWorldLayouts, booksOfTheWorldEnglishBible_showTheSameWordsInEveryLayout) {
    for (const auto& [code, file] : {std::pair{"PHM", "PHM.usfm"}, std::pair{"PSA", "PSA-1-4.usfm"}}) {
        SCOPED_TRACE(file);
        expectSamePagesInEveryLayout(code, vellumry::test::readFile(vellumry::test::dataPath(std::string("usfm/") + file)));
    }
}

TEST(RealWorldLayouts, wholeWorldEnglishBible_showsTheSameWordsInEveryLayout) {
    std::vector<std::filesystem::path> books;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(corpusFolder(), error)) {
        if (entry.path().extension() == ".usfm") {
            books.push_back(entry.path());
        }
    }
    if (books.empty()) {
        GTEST_SKIP() << "no USFM files in " << corpusFolder();
    }
    std::sort(books.begin(), books.end());
    for (const std::filesystem::path& path : books) {
        SCOPED_TRACE(path.filename().string());
        const std::string usfm = vellumry::test::readFile(path);
        if (usfm.find("\\c ") == std::string::npos) {
            continue; // front matter and glossary have no chapter pages
        }
        expectSamePagesInEveryLayout("BK", usfm);
    }
}
