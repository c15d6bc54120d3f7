// Book files read ahead on a thread of their own, as `check` reads an
// edition: the texts come in list order and equal the ones read in turn,
// failures included, however far ahead the thread reads and wherever the
// reader stops taking them. Run under ThreadSanitizer by the tsan preset.
#include "platform/scripture/BookTextReadAhead.h"

#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "support/OpenedSampleEdition.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kSample = VELLUMRY_SAMPLE_ASSETS;

std::vector<const ALSBook*> booksOf(const ALSBookCollection& collection) {
    std::vector<const ALSBook*> books;
    for (const ALSBook& book : collection.getBooks()) {
        books.push_back(&book);
    }
    return books;
}

// The lines of a text, or the failure as it is described.
std::vector<std::string> linesOrFailure(const vellumry::Expected<vellumry::SfmText>& text) {
    if (!text) {
        return {"failed: " + text.error().describe()};
    }
    return {text->lines().begin(), text->lines().end()};
}

} // namespace

TEST(BookTextReadAhead, givesEveryTextInListOrderAsReadInTurn) {
    const vellumry::test::OpenedSampleEdition sample(kSample);
    ASSERT_NE(sample.edition, nullptr);
    const vellumry::Edition* edition = sample.edition.get();
    std::vector<const ALSBook*> books = booksOf(*sample.collection);
    ASSERT_GE(books.size(), 5U);
    // A book that names no file and one whose file is missing, among the others.
    ALSAppLibrary other("");
    ALSBookCollection& collection = other.addBookCollection("C01");
    ALSBook& namesNoFile = collection.addBook("NON");
    ALSBook& missing = collection.addBook("MIS");
    missing.setFilename("no-such-book.usfm");
    books.insert(books.begin() + 1, &namesNoFile);
    books.insert(books.begin() + 3, &missing);

    std::vector<std::vector<std::string>> inTurn;
    for (const ALSBook* book : books) {
        inTurn.push_back(linesOrFailure(edition->readBookText(*book)));
    }
    EXPECT_NE(inTurn[1].front().find("names no file"), std::string::npos);
    EXPECT_NE(inTurn[3].front().find("no-such-book.usfm"), std::string::npos);

    for (const std::size_t ahead : {std::size_t{0}, std::size_t{1}, std::size_t{3}, books.size() + 5}) {
        SCOPED_TRACE("reading " + std::to_string(ahead) + " ahead");
        vellumry::BookTextReadAhead texts(*edition, books, ahead);
        for (std::size_t i = 0; i < books.size(); ++i) {
            EXPECT_EQ(linesOrFailure(texts.next()), inTurn[i]) << "book " << i;
        }
        // Past the end: a failure, not a wait.
        EXPECT_FALSE(texts.next());
    }
}

TEST(BookTextReadAhead, aReaderThatStopsEarlyEndsTheThread) {
    const vellumry::test::OpenedSampleEdition sample(kSample);
    ASSERT_NE(sample.edition, nullptr);
    const std::vector<const ALSBook*> books = booksOf(*sample.collection);
    for (const std::size_t taken : {std::size_t{0}, std::size_t{1}, books.size() / 2}) {
        SCOPED_TRACE("taking " + std::to_string(taken));
        vellumry::BookTextReadAhead texts(*sample.edition, books, 2);
        for (std::size_t i = 0; i < taken; ++i) {
            EXPECT_TRUE(texts.next());
        }
    }
}
