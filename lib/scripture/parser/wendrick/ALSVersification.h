#pragma once

#include "common/utils/StringMap.h"
#include "scripture/library/ALSReference.h"
#include "scripture/parser/wendrick/ALSVersificationBook.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The versification of an edition: one record per book code (exact text).
// Records are shared: a book keeps the record it was given even after this
// object replaces or clears it.
class ALSVersification {
public:
    ALSVersification() = default;

    void clear() { mBooks.clear(); }
    // A new empty record for the code, replacing any earlier one.
    ALSVersificationBook& addBook(std::string_view bookCode);
    // Null when the book has no record.
    std::shared_ptr<ALSVersificationBook> getVersificationForBook(std::string_view bookCode) const;
    // 0 when the book or the chapter has no record.
    int32_t getMaxVerseNumber(std::string_view bookCode, int32_t chapter) const;
    const ALSVersificationChapter* getVersificationForChapter(std::string_view bookCode, int32_t chapter) const;
    // Adds the mapping to the record of the first reference's book, making
    // the record when there is none.
    void addMapping(const ALSReference& reference1, const ALSReference& reference2);
    bool hasMappings() const;

private:
    const ALSVersificationBook* findBook(std::string_view bookCode) const;

    vellumry::StringMap<std::shared_ptr<ALSVersificationBook>> mBooks;
};
