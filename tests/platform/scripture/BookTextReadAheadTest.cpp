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

#include <chrono>
#include <future>
#include <new>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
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

// Whether the reader, given up, ends within the bound: it is let go on a
// thread of the test's own, so that one whose thread never ends fails the
// test instead of hanging it (that thread is then left behind).
bool endsWithin(std::unique_ptr<vellumry::BookTextReadAhead> texts, std::chrono::seconds bound) {
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> end = ended->get_future();
    std::thread([texts = std::move(texts), ended]() mutable {
        texts.reset();
        ended->set_value();
    }).detach();
    return end.wait_for(bound) == std::future_status::ready;
}

// Given up while its thread waits with the texts it read ahead (or still
// reads), at the start, after one and halfway.
TEST(BookTextReadAhead, aReaderThatStopsEarlyEndsTheThread) {
    const vellumry::test::OpenedSampleEdition sample(kSample);
    ASSERT_NE(sample.edition, nullptr);
    const std::vector<const ALSBook*> books = booksOf(*sample.collection);
    ASSERT_GE(books.size(), 4U);
    for (const std::size_t taken : {std::size_t{0}, std::size_t{1}, books.size() / 2}) {
        SCOPED_TRACE("taking " + std::to_string(taken));
        auto texts = std::make_unique<vellumry::BookTextReadAhead>(*sample.edition, books, 2);
        for (std::size_t i = 0; i < taken; ++i) {
            EXPECT_TRUE(texts->next());
        }
        EXPECT_TRUE(endsWithin(std::move(texts), std::chrono::seconds(30)));
    }
}

// What the reading throws on the thread (memory running out, say) fails that
// book's text, named, as a file that cannot be read does; the others come as
// read, and the program goes on.
TEST(BookTextReadAhead, whatTheReadingThrowsFailsThatBookAlone) {
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    std::vector<const ALSBook*> books;
    for (const char* id : {"GEN", "EXO", "LEV", "NUM"}) {
        ALSBook& book = collection.addBook(id);
        book.setFilename(std::string(id) + ".usfm");
        books.push_back(&book);
    }
    const auto reader = [](const std::string& fileName) -> vellumry::Expected<vellumry::SfmText> {
        if (fileName == "EXO.usfm") {
            throw std::bad_alloc();
        }
        if (fileName == "LEV.usfm") {
            throw 42; // not even an exception
        }
        return vellumry::SfmText("\\id " + fileName.substr(0, 3));
    };
    vellumry::BookTextReadAhead texts(reader, books, 2);
    EXPECT_EQ(linesOrFailure(texts.next()), std::vector<std::string>{"\\id GEN"});
    const std::vector<std::string> exodus = linesOrFailure(texts.next());
    EXPECT_TRUE(exodus.front().starts_with("failed: EXO.usfm: the file could not be read: ")) << exodus.front();
    EXPECT_EQ(linesOrFailure(texts.next()), std::vector<std::string>{"failed: LEV.usfm: the file could not be read"});
    EXPECT_EQ(linesOrFailure(texts.next()), std::vector<std::string>{"\\id NUM"});
}
