#pragma once

#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/annotations/ALSAnnotationSortOrder.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Orders annotations for the annotation list by the reader's sort order. The
// list is sorted with a stable sort, so annotations that compare equal keep
// their order.
class ALSAnnotationCompare {
public:
    // The position of a book in its book collection's list: -1 when the
    // collection is not known, and -1 when the book is not in it. The
    // library answers it from its collections.
    using BookIndexLookup = std::function<int32_t(std::string_view bookCollectionId, std::string_view bookId)>;

    ALSAnnotationCompare(BookIndexLookup bookIndexOf, ALSAnnotationSortOrder sortOrder)
        : mSortOrder(sortOrder), mBookIndexOf(std::move(bookIndexOf)) {}

    // Negative when `a` goes first, positive when `b` does, 0 when either
    // may: by colour number, newest first (undated last), or by book,
    // chapter and verse; NONE keeps the order.
    int compare(const ALSAnnotation& a, const ALSAnnotation& b) const;
    // An annotation without a reference compares equal to any other.
    int compareByReference(const ALSAnnotation& a, const ALSAnnotation& b) const;
    int32_t getBookIndex(const std::optional<std::string>& bookCollectionId,
                         const std::optional<std::string>& bookId) const;

    // The ordering as a "goes before" test, for the standard sorts.
    bool operator()(const ALSAnnotation& a, const ALSAnnotation& b) const { return compare(a, b) < 0; }

private:
    ALSAnnotationSortOrder mSortOrder;
    BookIndexLookup mBookIndexOf;
};
