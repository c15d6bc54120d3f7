/*
 * Sets up a small library for the page tests and gets pages out of it. SFM text is split into
 * lines and parsed into a book of a collection, and page() or body() passes a chapter, or the
 * introduction for 0, to the one writer kept here. That writer is made at the first request and
 * reused until it is reset, so features belong before it. Two helpers cut a piece out of a page
 * and compare a page with its golden file.
 */
#include "PageTestLibrary.h"

#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "support/TestData.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace vellumry::test {

PageTestLibrary::PageTestLibrary() {
    mCollection = &mLibrary.addBookCollection("C01");
    mCollection->setName("World English Bible");
}

ALSBook& PageTestLibrary::addBook(std::string_view code, std::string_view sfm) {
    return addBook(*mCollection, code, sfm);
}

ALSBook& PageTestLibrary::addBook(ALSBookCollection& collection, std::string_view code, std::string_view sfm) {
    ALSBook& book = collection.addBook(code);
    book.setName(code);
    ALSSfmParser(mLibrary).loadBookFromStringList(splitSfmLines(sfm), book);
    return book;
}

ALSBook& PageTestLibrary::addBookFromFile(std::string_view code, const std::string& file) {
    return addBook(code, readFile(dataPath("usfm/" + file)));
}

ALSDisplayWriter& PageTestLibrary::writer() {
    if (!mWriter) {
        mWriter = std::make_unique<ALSDisplayWriter>(mLibrary, ALCExportType::APP);
    }
    return *mWriter;
}

std::string PageTestLibrary::page(ALSBook& book, int32_t chapter) {
    if (chapter == 0) {
        return writer().getHtmlForIntroduction(book);
    }
    ALSChapter* found = book.getChapter(chapter);
    // An EXPECT lets the test run on, so a missing chapter is recorded as a failure and then
    // yields an empty string without touching the null pointer.
    EXPECT_NE(found, nullptr) << book.getBookId() << " has no chapter " << chapter;
    // Looks the collection up from the book, since a book may have been added to another than C01.
    return found == nullptr ? std::string() : writer().getHtmlForChapter(mLibrary.getBookCollectionFromBook(&book), &book, found);
}

std::string PageTestLibrary::body(ALSBook& book, int32_t chapter) {
    if (chapter == 0) {
        return writer().getBodyHtmlForIntroduction(book);
    }
    ALSChapter* found = book.getChapter(chapter);
    EXPECT_NE(found, nullptr) << book.getBookId() << " has no chapter " << chapter;
    return found == nullptr ? std::string() : writer().getBodyHtmlForChapter(book, *found);
}

std::string between(std::string_view text, std::string_view from, std::string_view to) {
    const std::size_t start = text.find(from);
    if (start == std::string_view::npos) {
        return {};
    }
    // Starts after the first marker, so equal markers work: "aXbXc" between X and X gives "b".
    const std::size_t end = text.find(to, start + from.size());
    if (end == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(start + from.size(), end - start - from.size()));
}

} // namespace vellumry::test

namespace vellumry::test {

void expectGoldenPage(const std::string& name, const std::string& actual) {
    const std::filesystem::path path = dataPath("scripture/pages/" + name);
    const char* update = std::getenv("VELLUMRY_UPDATE_GOLDEN");
    // A variable that is set but empty counts as not set, and the comparison runs.
    if (update != nullptr && *update != '\0') {
        // Binary mode keeps line ends as they are. Nothing is compared in this run.
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, readFile(path)) << "golden page " << name;
}

} // namespace vellumry::test
