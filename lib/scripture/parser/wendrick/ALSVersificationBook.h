#pragma once

#include "scripture/library/ALSReference.h"
#include "scripture/parser/wendrick/ALSVersificationChapter.h"
#include "scripture/parser/wendrick/ALSVersificationMappings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

// One book's versification: the last verse number of each chapter, and the
// verse mappings between this book's numbering and the original numbering.
class ALSVersificationBook {
public:
    explicit ALSVersificationBook(std::string bookId) : mBookId(std::move(bookId)) {}

    const std::string& getBookId() const { return mBookId; }
    void setBookId(std::string bookId) { mBookId = std::move(bookId); }

    // Replaces any earlier record of the chapter.
    void addChapterVersification(int32_t chapter, int32_t maxVerse);
    // Each text's digits read together ("3", "24"); 0 when it has none.
    void addChapterVersification(std::string_view chapter, std::string_view maxVerse);
    const ALSVersificationChapter* getVersificationForChapter(int32_t chapter) const;
    ALSVersificationChapter& getOrAddVersificationForChapter(int32_t chapter);
    // 0 for a chapter that has no record.
    int32_t getMaxVerseNumber(int32_t chapter) const;

    // Nullptr until the first mapping is added.
    const ALSVersificationMappings* getMappings() const;
    bool hasMappings() const;
    void addMapping(ALSReference reference1, ALSReference reference2);
    // Both texts are read as references ("PSA.51.1-19").
    void addMapping(std::string_view reference1, std::string_view reference2);

    // The reference in the original numbering, by the first mapping whose
    // first reference is in the same chapter and holds the reference's first
    // verse; none when no mapping applies.
    std::optional<ALSReference> getReferenceInOriginalVersification(const ALSReference& reference) const;
    // The mirror image: from the original numbering into this book's.
    std::optional<ALSReference> getReferenceInThisVersification(const ALSReference& reference) const;

private:
    std::string mBookId;
    std::unordered_map<int32_t, ALSVersificationChapter> mLookup;
    std::optional<ALSVersificationMappings> mMappings;
};
