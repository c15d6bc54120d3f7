#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A place in the edition: optionally a book collection, a book by its code, a
// chapter or a run of chapters, and optionally a verse or a run of verses.
// It names books and collections by id only and holds no pointer into the
// library. No invariant is enforced between the from and to numbers.
//
// Chapter -1 means no chapter and 0 is a book's introduction; a negative
// from-verse means no verse; a to-verse of -1 means none.
class ALSReference {
public:
    // Book code, chapter number and verse text; no collection id.
    ALSReference(std::optional<std::string> bookCode, int32_t chapter, std::string_view verse);
    // Collection id, book code and chapter number; no verse.
    ALSReference(std::optional<std::string> bookCollectionId, std::optional<std::string> bookCode, int32_t chapter);
    ALSReference(std::optional<std::string> bookCollectionId, std::optional<std::string> bookCode,
                 std::string_view chapter, std::string_view verse);
    ALSReference(std::optional<std::string> bookCollectionId, std::optional<std::string> bookCode, int32_t chapter,
                 std::string_view verse);
    // Book code, chapter text and verse text; no collection id.
    ALSReference(std::optional<std::string> bookCode, std::string_view chapter, std::string_view verse);
    // Reads a reference text such as "GEN 1:5-7", "JHN.3.16" or "C02|JHN.3.16".
    explicit ALSReference(std::string_view referenceText);

    const std::optional<std::string>& getBookCollectionId() const { return mBookCollectionId; }
    void setBookCollectionId(std::optional<std::string> bookCollectionId);
    bool hasBookCollectionId() const;

    const std::optional<std::string>& getBookId() const { return mBookCode; }
    bool hasBookId() const;

    int32_t getChapterNumber() const { return mFromChapter; }
    std::string getChapterNumberAsString() const;
    int32_t getToChapter() const { return mToChapter; }
    void setToChapter(int32_t chapter) { mToChapter = chapter; }
    bool isMultipleChapters() const { return mToChapter > mFromChapter; }
    // Saturates rather than overflows for extreme chapter numbers.
    int32_t getChapterCount() const;

    int32_t getFromVerse() const { return mFromVerse; }
    int32_t getToVerse() const { return mToVerse; }
    bool hasVerse() const { return mFromVerse >= 0; }
    bool hasFromVerse() const { return hasVerse(); }
    bool hasVerseRange() const { return mToVerse > mFromVerse; }
    // A blank text stores -1 (no verse).
    void setFromVerse(std::string_view verse);
    void setToVerse(std::string_view verse);
    // Verse text such as "5", "5-7" or "4a-6b" (segment letters are dropped).
    void setVerseRange(std::string_view verses);
    void parseVerseRange(std::string_view verses) { setVerseRange(verses); }

    // "5-7", "5", or "" without a verse; a reference over several chapters
    // shows only its first verse.
    std::string getVerseRange() const;
    // "GEN", "GEN.1", "JHN.3.16-18", "C01|PSA.23.1": the form the history file
    // stores, which the reference-text constructor reads back.
    std::string getUsfmReferenceString() const;

    bool containsVerse(int32_t verse) const;

    // Same collection id and book code (exact texts, absent counting as
    // empty), same from-chapter, from-verse and to-verse; the to-chapter takes
    // no part.
    bool isEqual(const ALSReference& other) const;
    bool operator==(const ALSReference& other) const { return isEqual(other); }

private:
    void initialise(std::optional<std::string> bookCollectionId, std::optional<std::string> bookCode,
                    int32_t chapter, std::string_view verse);
    void parseReferenceText(std::string_view text);

    std::optional<std::string> mBookCollectionId;
    std::optional<std::string> mBookCode;
    int32_t mFromChapter = 0;
    int32_t mFromVerse = 0;
    int32_t mToChapter = 0;
    int32_t mToVerse = 0;
};
