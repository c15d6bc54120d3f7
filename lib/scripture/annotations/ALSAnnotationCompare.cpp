/*
 * Gives a negative, zero or positive answer for two annotations under the sort order fixed at
 * construction. The reference order asks the supplied lookup for each book's position and moves on
 * to chapter, then verse, only while the earlier step is a tie.
 */
#include "scripture/annotations/ALSAnnotationCompare.h"

namespace {

// Uses nothing but operator<, so no subtraction can overflow: 3 against 5 gives -1, and 5 against
// 3 gives 1.
template <typename T>
int ascending(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

int ALSAnnotationCompare::compare(const ALSAnnotation& a, const ALSAnnotation& b) const {
    switch (mSortOrder) {
    case ALSAnnotationSortOrder::COLOR:
        return ascending(a.getColorAsInt(), b.getColorAsInt());
    case ALSAnnotationSortOrder::DATE_MODIFIED:
        if (a.hasDateModified() && b.hasDateModified()) {
            // The arguments are swapped so that the later date goes first: with a at 200 and b at
            // 100, 100 is compared with 200 and a gets -1.
            return ascending(*b.getDateModified(), *a.getDateModified());
        }
        if (a.hasDateModified() != b.hasDateModified()) {
            return a.hasDateModified() ? -1 : 1;
        }
        return 0;
    case ALSAnnotationSortOrder::REFERENCE:
        return compareByReference(a, b);
    case ALSAnnotationSortOrder::NONE:
        break;
    }
    return 0;
}

int ALSAnnotationCompare::compareByReference(const ALSAnnotation& a, const ALSAnnotation& b) const {
    if (!a.hasReference() || !b.hasReference()) {
        return 0;
    }
    const ALSReference& first = *a.getReference();
    const ALSReference& second = *b.getReference();
    // A book with index -1 goes before one at 0 or higher; two books at -1 tie, and chapter and
    // verse decide.
    if (const int books = ascending(getBookIndex(first.getBookCollectionId(), first.getBookId()),
                                    getBookIndex(second.getBookCollectionId(), second.getBookId()));
        books != 0) {
        return books;
    }
    if (const int chapters = ascending(first.getChapterNumber(), second.getChapterNumber()); chapters != 0) {
        return chapters;
    }
    return ascending(first.getFromVerse(), second.getFromVerse());
}

int32_t ALSAnnotationCompare::getBookIndex(const std::optional<std::string>& bookCollectionId,
                                           const std::optional<std::string>& bookId) const {
    // Calling an empty std::function throws, so it is tested before use.
    if (!mBookIndexOf || !bookCollectionId) {
        return -1;
    }
    return mBookIndexOf(*bookCollectionId, bookId.value_or(std::string()));
}
