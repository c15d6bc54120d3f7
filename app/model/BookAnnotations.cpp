// The reader's highlights, bookmarks and notes in the current chapter. Saving
// them is the caller's next step.
#include "app/model/BookAnnotations.h"

#include "app/model/Book.h"

#include "app/model/Constants.h"
#include "app/model/ScriptureServices.h"
#include "common/utils/ALCDateUtils.h"
#include "common/utils/Numbers.h"
#include "platform/scripture/AISAnnotationsManagerIOS.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSReference.h"
#include "scripture/library/ALSSelectedTextItems.h"

namespace vellumry::model {

// Both the chapter and the pen number are settled before anything changes, so a colour that does
// not parse leaves `items` untouched too.
void BookAnnotations::addHighlight(ALSSelectedTextItems& items, std::string_view color) {
    ALSChapter* chapter = mBook.currentCoreChapter();
    const std::optional<int32_t> pen = numbers::parseInt32(color);
    if (chapter == nullptr || !pen) {
        return;
    }
    ALSAnnotationsDisplayWriter writer(mScripture.library());
    // Fills the text into the caller's own list, so that addHighlighting() receives items that
    // already carry it.
    writer.addTextToSelectedItems(*chapter, items);
    chapter->addHighlighting(items, *pen, ALCDateUtils::getCurrentDateToNearestSecond());
}

void BookAnnotations::removeHighlight(const ALSSelectedTextItems& items) {
    if (ALSChapter* chapter = mBook.currentCoreChapter()) {
        chapter->removeHighlighting(items);
    }
}

std::optional<ALSAnnotations> BookAnnotations::bookmarks(std::string_view id) const {
    ALSChapter* chapter = mBook.currentCoreChapter();
    return chapter != nullptr ? chapter->getAnnotations().getBookmarks(id) : std::nullopt;
}

// The order matters: the text is found first, the bookmark is made from the item, and that
// bookmark then joins the link list, whose index is returned.
int32_t BookAnnotations::addBookmark(ALSSelectedTextItem& item, ALSSelectedTextItems& items) {
    ALSChapter* chapter = mBook.currentCoreChapter();
    if (chapter == nullptr) {
        return -1;
    }
    ALSAnnotationsDisplayWriter writer(mScripture.library());
    writer.addTextToSelectedItems(*chapter, items);
    // The item may be a copy of one in the list: take the text found for it.
    if (item.getText().empty()) {
        // The first item with the same id gives its text. An item that came with text keeps it,
        // and one without a match stays empty.
        for (const ALSSelectedTextItem& each : items) {
            if (each.getId() == item.getId()) {
                item.setText(each.getText());
                break;
            }
        }
    }
    std::shared_ptr<ALSAnnotation> bookmark =
        chapter->addBookmark(item, std::nullopt, ALCDateUtils::getCurrentDateToNearestSecond());
    // The link list gets the very annotation the chapter returned, so taking a bookmark away means
    // clearing both lists, as removeAnnotation() does.
    return chapter->getLinks().addAnnotation(std::move(bookmark));
}

// Asks for bookmarks only, whatever its name suggests: the type is fixed, and notes go through
// removeNote().
void BookAnnotations::removeAnnotation(std::string_view id) {
    ALSChapter* chapter = mBook.currentCoreChapter();
    const std::optional<ALSAnnotationType> type = AISAnnotationsManagerIOS::getType(Constants::annotationTypeBookmark);
    if (chapter == nullptr || !type) {
        return;
    }
    // Both removals are needed; with only one, the bookmark would stay in the chapter's links or
    // in its annotations.
    chapter->getLinks().getAnnotations().remove(*type, id);
    chapter->getAnnotations().remove(*type, id);
}

std::shared_ptr<ALSAnnotation> BookAnnotations::addNote(ALSSelectedTextItem& item, std::string_view text) {
    ALSChapter* chapter = mBook.currentCoreChapter();
    // None exactly when there is no current chapter, so past the test below the reference can be
    // moved out.
    std::optional<ALSReference> reference = noteReference(item);
    if (chapter == nullptr || !reference) {
        return nullptr;
    }
    chapter->addNote(std::move(*reference), item, text, ALCDateUtils::getCurrentDateToNearestSecond());
    // The chapter adds it at the end of its list.
    return chapter->getAnnotations().items().back();
}

// Finds the note by address, so pass the object addNote() returned, not a copy. If the list held
// the last share of it, `note` is gone after the removal and must not be used.
void BookAnnotations::removeNote(const ALSAnnotation& note) {
    if (ALSChapter* chapter = mBook.currentCoreChapter()) {
        chapter->getAnnotations().remove(&note);
        // Drops the stored page text, which could otherwise still show the removed note.
        chapter->flushCachedHtml();
    }
}

std::optional<ALSReference> BookAnnotations::noteReference(const ALSSelectedTextItem& item) const {
    const ALSChapter* chapter = mBook.currentCoreChapter();
    if (chapter == nullptr) {
        return std::nullopt;
    }
    // The place is made of collection id, book id, chapter number as text and the item's id. With
    // no numbered chapter current, the chapter is the introduction, if there is one.
    return ALSReference(mBook.bookCollectionId(), mBook.bookId(), chapter->getChapterNumberAsString(), item.getId());
}

} // namespace vellumry::model
