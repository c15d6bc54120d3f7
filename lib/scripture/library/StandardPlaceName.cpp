/*
 * Names places in plain text from a reference and the standard book table, and tells whether a
 * book lacks a chapter. missingPlaceName passes the result of standardPlaceName to
 * notInThisEdition, which holds the one copy of the suffix.
 */
#include "scripture/library/StandardPlaceName.h"

#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSReference.h"
#include "scripture/misc/ALSBookCodes.h"

#include <cstdint>

std::string standardPlaceName(const ALSReference& reference) {
    const std::string bookId = reference.getBookId().value_or("");
    std::string place =
        ALSBookCodes::isRecognisedBookId(bookId) ? ALSBookCodes::getEnglishBookNameFromBookCode(bookId) : bookId;
    // For an introduction (0) or no chapter (-1) the book stands alone, and a verse is left out
    // too.
    if (const int32_t chapter = reference.getChapterNumber(); chapter >= 1) {
        place += " " + std::to_string(chapter);
        if (reference.hasVerse()) {
            place += ":" + reference.getVerseRange();
        }
    }
    return place;
}

std::string missingPlaceName(const ALSReference& reference) {
    return notInThisEdition(standardPlaceName(reference));
}

std::string notInThisEdition(std::string place) {
    return place + " (not in this edition)";
}

bool editionLacksChapter(const ALSBook& book, int32_t chapter) {
    if (chapter <= 0) {
        return false;
    }
    // A known last chapter settles the matter: with 28, chapter 28 is present and 29 is lacking.
    // The count is consulted only when that number is not above 0.
    if (const int32_t last = book.getLastChapterNumber(); last > 0) {
        return chapter > last;
    }
    const int32_t counted = book.getChapterCount();
    return counted > 0 && chapter > counted;
}
