#include "scripture/library/StandardPlaceName.h"

#include "scripture/library/ALSReference.h"
#include "scripture/misc/ALSBookCodes.h"

#include <cstdint>

std::string standardPlaceName(const ALSReference& reference) {
    const std::string bookId = reference.getBookId().value_or("");
    std::string place =
        ALSBookCodes::isRecognisedBookId(bookId) ? ALSBookCodes::getEnglishBookNameFromBookCode(bookId) : bookId;
    if (const int32_t chapter = reference.getChapterNumber(); chapter >= 1) {
        place += " " + std::to_string(chapter);
        if (reference.hasVerse()) {
            place += ":" + reference.getVerseRange();
        }
    }
    return place;
}

std::string missingPlaceName(const ALSReference& reference) {
    return standardPlaceName(reference) + " (not in this edition)";
}
