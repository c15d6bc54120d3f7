#pragma once

#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <memory>
#include <string>
#include <string_view>

namespace vellumry::test {

// A library with the default configuration of its kind and one collection
// "C01", into which tests load books from SFM text; the writer is made on
// first use, after the test has set the features it wants.
class PageTestLibrary {
public:
    PageTestLibrary();

    ALSAppLibrary& library() { return mLibrary; }
    ALSConfig& config() { return mLibrary.getConfig(); }
    ALSBookCollection& collection() { return *mCollection; }
    // A new book of the collection, read from the SFM text.
    ALSBook& addBook(std::string_view code, std::string_view sfm);
    ALSBook& addBook(ALSBookCollection& collection, std::string_view code, std::string_view sfm);
    // A book from a file of tests/data/usfm.
    ALSBook& addBookFromFile(std::string_view code, const std::string& file);
    ALSDisplayWriter& writer();
    // A writer made now, for the current features.
    void resetWriter() { mWriter.reset(); }

    // The page of the chapter of the book (0: the introduction).
    std::string page(ALSBook& book, int32_t chapter);
    // Just the body of that page, written afresh.
    std::string body(ALSBook& book, int32_t chapter);

private:
    ALSAppLibrary mLibrary{""};
    ALSBookCollection* mCollection = nullptr;
    std::unique_ptr<ALSDisplayWriter> mWriter;
};

// The text between the first `from` and the next `to` after it; "" when
// either is missing.
std::string between(std::string_view text, std::string_view from, std::string_view to);

} // namespace vellumry::test

namespace vellumry::test {

// Compares the text with the golden file tests/data/scripture/pages/NAME;
// with VELLUMRY_UPDATE_GOLDEN set, writes the file instead.
void expectGoldenPage(const std::string& name, const std::string& actual);

} // namespace vellumry::test
