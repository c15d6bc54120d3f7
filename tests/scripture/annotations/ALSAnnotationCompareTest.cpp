/*
 * Checks the order a comparator gives annotations by colour, date or reference, and the -1, 0 or 1
 * it answers for a pair. Rows of plain values become annotations, a stable sort runs over them
 * with the comparator, and the names left behind are held against a written list. Books get their
 * place from a small lookup function handed to the comparator, so no library has to be loaded.
 */
#include "scripture/annotations/ALSAnnotationCompare.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Date = ALSAnnotation::Date;

// Books of collection C01 in their order; any other collection is unknown.
int32_t bookIndexOf(std::string_view collection, std::string_view book) {
    // The transparent std::less<> lets find take a string_view without building a string. MAT is
    // left out on purpose of the tests below, which use it as the unknown book.
    static const std::map<std::string, int32_t, std::less<>> kBooks = {{"GEN", 0}, {"EXO", 1}, {"JHN", 42}};
    if (collection != "C01") {
        return -1;
    }
    const auto found = kBooks.find(book);
    return found != kBooks.end() ? found->second : -1;
}

struct Made {
    std::string name;
    std::optional<std::string> color;
    std::optional<int64_t> dateSeconds;
    std::optional<std::string> reference; // "COLLECTION|BOOK.CHAPTER.VERSE"
};

std::vector<std::unique_ptr<ALSAnnotation>> annotationsOf(const std::vector<Made>& rows) {
    std::vector<std::unique_ptr<ALSAnnotation>> annotations;
    for (const Made& row : rows) {
        auto annotation = std::make_unique<ALSAnnotation>(ALSAnnotationType::HIGHLIGHT);
        // The section id only carries the row's name through the sort; sortedNames reads it back.
        annotation->setSectionId(row.name);
        annotation->setColor(row.color);
        if (row.dateSeconds) {
            annotation->setDateModified(Date(std::chrono::seconds(*row.dateSeconds)));
        }
        if (row.reference) {
            annotation->setReference(ALSReference(*row.reference));
        }
        annotations.push_back(std::move(annotation));
    }
    return annotations;
}

// The names in the order a stable sort with the comparator leaves them.
std::vector<std::string> sortedNames(const std::vector<Made>& rows, ALSAnnotationSortOrder order) {
    std::vector<std::unique_ptr<ALSAnnotation>> annotations = annotationsOf(rows);
    const ALSAnnotationCompare compare(bookIndexOf, order);
    // Only the pointers move. Stability matters: a plain sort could leave equal annotations in any
    // order, and the expected lists would not be fixed.
    std::stable_sort(annotations.begin(), annotations.end(),
                     [&compare](const auto& a, const auto& b) { return compare(*a, *b); });
    std::vector<std::string> names;
    for (const auto& annotation : annotations) {
        names.push_back(*annotation->getSectionId());
    }
    return names;
}

} // namespace

TEST(ALSAnnotationCompare, sortOrders_putAnnotationsInTheReadersOrder) {
    const std::vector<Made> rows = {
        {"a", "3", 100, "C01|JHN.3.16"},
        {"b", "1", std::nullopt, "C01|GEN.1.1"},
        {"c", "x2", 300, "C01|JHN.3.2"},
        {"d", std::nullopt, 200, "C02|JHN.1.1"}, // unknown collection
        {"e", "1", 300, "C01|GEN.2.5"},
        {"f", "3", std::nullopt, "C01|MAT.1.1"}, // book not in the collection
    };
    struct Case {
        ALSAnnotationSortOrder order;
        std::vector<std::string> names;
    };
    // Colours go by number, a missing one as 0: d 0, b and e 1, c 2 from "x2", a and f 3. Dates
    // run newest first, undated rows last. References go by book index, so the -1 of d and f puts
    // them first, then by chapter and verse as numbers: 2 before 16. Ties keep the row order: c
    // stays before e at 300 seconds although e's reference is earlier.
    const std::vector<Case> cases = {
        {ALSAnnotationSortOrder::COLOR, {"d", "b", "e", "c", "a", "f"}},
        {ALSAnnotationSortOrder::DATE_MODIFIED, {"c", "e", "d", "a", "b", "f"}},
        {ALSAnnotationSortOrder::REFERENCE, {"d", "f", "b", "e", "c", "a"}},
        {ALSAnnotationSortOrder::NONE, {"a", "b", "c", "d", "e", "f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order.getText()));
        EXPECT_EQ(sortedNames(rows, c.order), c.names);
    }
}

TEST(ALSAnnotationCompare, compare_answersMinusOneZeroOrOne) {
    const auto made = annotationsOf({{"old", "2", 100, "C01|JHN.3.16"},
                                     {"new", "10", 200, "C01|JHN.3.16-18"},
                                     {"bare", std::nullopt, std::nullopt, std::nullopt}});
    const ALSAnnotation& older = *made[0];
    const ALSAnnotation& newer = *made[1];
    const ALSAnnotation& bare = *made[2];

    const ALSAnnotationCompare byColor(bookIndexOf, ALSAnnotationSortOrder::COLOR);
    // Compared as numbers, 2 before 10; as text "10" would come first.
    EXPECT_EQ(byColor.compare(older, newer), -1);
    EXPECT_EQ(byColor.compare(newer, older), 1);
    EXPECT_EQ(byColor.compare(bare, bare), 0);

    const ALSAnnotationCompare byDate(bookIndexOf, ALSAnnotationSortOrder::DATE_MODIFIED);
    // The newer date goes first, so it answers -1, and a dated annotation goes before an undated
    // one.
    EXPECT_EQ(byDate.compare(newer, older), -1);
    EXPECT_EQ(byDate.compare(older, newer), 1);
    EXPECT_EQ(byDate.compare(older, bare), -1);
    EXPECT_EQ(byDate.compare(bare, older), 1);
    EXPECT_EQ(byDate.compare(bare, bare), 0);

    const ALSAnnotationCompare byReference(bookIndexOf, ALSAnnotationSortOrder::REFERENCE);
    EXPECT_EQ(byReference.compare(older, newer), 0) << "the to-verse takes no part";
    // A missing reference on either side makes a tie, not a place at the front or end.
    EXPECT_EQ(byReference.compare(older, bare), 0);
    EXPECT_EQ(byReference.compareByReference(bare, newer), 0);
}

TEST(ALSAnnotationCompare, getBookIndex_isMinusOneForWhatTheLibraryDoesNotKnow) {
    const ALSAnnotationCompare compare(bookIndexOf, ALSAnnotationSortOrder::REFERENCE);
    EXPECT_EQ(compare.getBookIndex(std::string("C01"), std::string("JHN")), 42);
    EXPECT_EQ(compare.getBookIndex(std::string("C01"), std::string("MAT")), -1);
    EXPECT_EQ(compare.getBookIndex(std::string("C09"), std::string("JHN")), -1);
    EXPECT_EQ(compare.getBookIndex(std::nullopt, std::string("JHN")), -1);
    EXPECT_EQ(compare.getBookIndex(std::string("C01"), std::nullopt), -1);

    // With a null lookup even a known book answers -1.
    const ALSAnnotationCompare withoutLibrary(nullptr, ALSAnnotationSortOrder::REFERENCE);
    EXPECT_EQ(withoutLibrary.getBookIndex(std::string("C01"), std::string("JHN")), -1);
}
