#include "platform/scripture/EditionPlaces.h"

#include "common/utils/Log.h"
#include "platform/scripture/Edition.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSReference.h"
#include "scripture/library/ALSVerseRange.h"

#include <algorithm>

namespace vellumry {

bool EditionPlaces::loaded(ALSBook& book) {
    if (mLoaded.contains(&book)) {
        return true;
    }
    if (mUnread.contains(&book)) {
        return false;
    }
    if (const Result read = mEdition.loadBook(book); !read) {
        log::write("The places of book " + book.getBookId() + " cannot be told: " + read.describe());
        mUnread.insert(&book);
        return false;
    }
    mLoaded.insert(&book);
    return true;
}

std::optional<std::string> EditionPlaces::lacks(const ALSAnnotation& annotation) {
    const std::optional<ALSReference>& reference = annotation.getReference();
    if (!reference) {
        return std::nullopt;
    }
    const std::string collectionId = reference->getBookCollectionId().value_or(std::string());
    ALSBookCollection* collection = mEdition.getLibrary().getBookCollectionFromId(collectionId);
    if (collection == nullptr) {
        return "book collection " + collectionId;
    }
    const std::string bookId = reference->getBookId().value_or(std::string());
    ALSBook* book = collection->getBook(bookId);
    if (book == nullptr) {
        return "book " + bookId + " of book collection " + collectionId;
    }
    if (!loaded(*book)) {
        return std::nullopt;
    }
    const int32_t chapterNumber = reference->getChapterNumber();
    const std::string chapterName = book->getName().empty() ? bookId : book->getName();
    const ALSChapter* chapter = book->getChapter(chapterNumber);
    if (chapter == nullptr) {
        return chapterNumber < 1 ? "the introduction of " + chapterName
                                 : "chapter " + std::to_string(chapterNumber) + " of " + chapterName;
    }
    // Only a section named by a verse number can be looked for among the
    // chapter's verses.
    const std::string section = annotation.getSectionId().value_or(std::string());
    const ALSVerseRange wanted(section);
    const std::vector<std::string>& verses = chapter->getVerseNumbers();
    const bool verseNamed = !section.empty() && section.front() >= '0' && section.front() <= '9';
    if (!verseNamed || wanted.getFromAsInt() < 1 || verses.empty()) {
        return std::nullopt;
    }
    const bool found = std::ranges::any_of(
        verses, [&wanted](const std::string& verse) { return ALSVerseRange(verse).isOverlappingWithRange(wanted); });
    if (found) {
        return std::nullopt;
    }
    return "verse " + section + " of " + chapterName + " " + std::to_string(chapterNumber);
}

} // namespace vellumry
