/*
 * Keeps shared annotations in the order they were added and searches them from the front. Lookups
 * and removals by type, id or date pass a predicate to findFirst, findAll or removeAll, which hold
 * the loops. A list made by a lookup copies the shares and not the annotations, so a change to an
 * annotation shows in both lists, while adding to or removing from one list leaves the other as it
 * was.
 */
#include "scripture/annotations/ALSAnnotations.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/library/ALSSelectedTextItem.h"
#include "scripture/library/ALSSelectedTextItems.h"

#include <algorithm>
#include <string>

namespace {

// The presence test comes first because an absent id must not be dereferenced. An annotation
// without an id matches no id at all.
bool hasId(const ALSAnnotation& annotation, std::string_view sectionId) {
    return annotation.getSectionId() && *annotation.getSectionId() == sectionId;
}

// Sets what bookmarks, notes and highlights have in common; the caller fills in the rest and
// appends the result.
std::shared_ptr<ALSAnnotation> newAnnotation(ALSAnnotationType type, const ALSSelectedTextItem& item,
                                             ALCDateUtils::Date date) {
    auto annotation = std::make_shared<ALSAnnotation>(type);
    annotation->setSectionId(item.getId());
    annotation->setDateModified(date);
    return annotation;
}

} // namespace

// --- List ------------------------------------------------------------------------------

void ALSAnnotations::add(std::shared_ptr<ALSAnnotation> annotation) {
    // Keeping null out lets the loops below dereference each entry without a test.
    if (annotation) {
        mAnnotations.push_back(std::move(annotation));
    }
}

bool ALSAnnotations::remove(const ALSAnnotation* annotation) {
    // Compares addresses, so an equal copy does not count. Only the first entry found goes: an
    // annotation added twice is still in the list once.
    const auto found = std::find_if(mAnnotations.begin(), mAnnotations.end(),
                                    [annotation](const auto& held) { return held.get() == annotation; });
    if (found == mAnnotations.end()) {
        return false;
    }
    mAnnotations.erase(found);
    return true;
}

// The pointer returned carries no share, so it is good only while some list or other owner still
// holds the annotation.
template <typename Predicate>
ALSAnnotation* ALSAnnotations::findFirst(Predicate&& matches) const {
    const auto found = std::find_if(mAnnotations.begin(), mAnnotations.end(),
                                    [&matches](const auto& annotation) { return matches(*annotation); });
    return found != mAnnotations.end() ? found->get() : nullptr;
}

template <typename Predicate>
std::optional<ALSAnnotations> ALSAnnotations::findAll(Predicate&& matches) const {
    ALSAnnotations found;
    for (const auto& annotation : mAnnotations) {
        if (matches(*annotation)) {
            found.mAnnotations.push_back(annotation);
        }
    }
    // The emptiness test runs before the list is moved from.
    return found.isEmpty() ? std::nullopt : std::optional<ALSAnnotations>(std::move(found));
}

template <typename Predicate>
void ALSAnnotations::removeAll(Predicate&& matches) {
    // The remaining annotations keep their order, but iterators into the list are no longer valid
    // afterwards.
    std::erase_if(mAnnotations, [&matches](const auto& annotation) { return matches(*annotation); });
}

// --- Bookmarks and notes -------------------------------------------------------------------

std::shared_ptr<ALSAnnotation> ALSAnnotations::addBookmark(const ALSSelectedTextItem& item,
                                                           std::optional<std::string> title, Date date) {
    auto bookmark = newAnnotation(ALSAnnotationType::BOOKMARK, item, date);
    bookmark->setTitle(std::move(title));
    // An empty text is left unset, so the bookmark then has no text instead of an empty one.
    if (!item.getText().empty()) {
        bookmark->setText(item.getText());
    }
    // Copied and not moved, because the caller is handed a share as well.
    mAnnotations.push_back(bookmark);
    return bookmark;
}

std::optional<ALSAnnotations> ALSAnnotations::getBookmarks(std::string_view sectionId) const {
    return getAnnotations(sectionId, ALSAnnotationType::BOOKMARK);
}

void ALSAnnotations::addNote(ALSReference reference, const ALSSelectedTextItem& item, std::string_view noteText,
                             Date date) {
    // The item supplies only the section id here; the note's text is the one passed in, and it is
    // set even when empty.
    auto note = newAnnotation(ALSAnnotationType::NOTE, item, date);
    note->setReference(std::move(reference));
    note->setText(std::string(noteText));
    mAnnotations.push_back(std::move(note));
}

std::optional<ALSAnnotations> ALSAnnotations::getNotes(std::string_view sectionId) const {
    return getAnnotations(sectionId, ALSAnnotationType::NOTE);
}

// --- Highlights ----------------------------------------------------------------------------

void ALSAnnotations::addHighlighting(const ALSSelectedTextItems& items, int32_t color, Date date) {
    // The number is kept as decimal text, so 3 becomes "3"; it is built once because the items
    // share it.
    const std::string colorText = std::to_string(color);
    for (const ALSSelectedTextItem& item : items) {
        auto highlight = newAnnotation(ALSAnnotationType::HIGHLIGHT, item, date);
        highlight->setColor(colorText);
        if (item.hasText()) {
            highlight->setText(item.getText());
        }
        mAnnotations.push_back(std::move(highlight));
    }
}

void ALSAnnotations::removeHighlighting(const ALSSelectedTextItems& items) {
    for (const ALSSelectedTextItem& item : items) {
        remove(ALSAnnotationType::HIGHLIGHT, item.getId());
    }
}

// --- Any type --------------------------------------------------------------------------------

ALSAnnotation* ALSAnnotations::getAnnotation(ALSAnnotationType type, std::string_view sectionId) const {
    return findFirst([type, sectionId](const ALSAnnotation& annotation) {
        return annotation.getType() == type && hasId(annotation, sectionId);
    });
}

ALSAnnotation* ALSAnnotations::getAnnotation(ALSAnnotationType type, std::string_view sectionId, Date date) const {
    return findFirst([type, sectionId, date](const ALSAnnotation& annotation) {
        // An undated annotation never matches, since an empty optional is unequal to every date.
        return annotation.getType() == type && annotation.getDateModified() == date && hasId(annotation, sectionId);
    });
}

ALSAnnotation* ALSAnnotations::getAnnotation(ALSAnnotationType type) const {
    return findFirst([type](const ALSAnnotation& annotation) { return annotation.getType() == type; });
}

std::optional<ALSAnnotations> ALSAnnotations::getAnnotations(std::string_view sectionId) const {
    return findAll([sectionId](const ALSAnnotation& annotation) { return hasId(annotation, sectionId); });
}

std::optional<ALSAnnotations> ALSAnnotations::getAnnotations(std::string_view sectionId,
                                                             ALSAnnotationType type) const {
    return findAll([sectionId, type](const ALSAnnotation& annotation) {
        return annotation.getType() == type && hasId(annotation, sectionId);
    });
}

std::optional<ALSAnnotations> ALSAnnotations::getAnnotations(ALSAnnotationType type) const {
    return findAll([type](const ALSAnnotation& annotation) { return annotation.getType() == type; });
}

void ALSAnnotations::remove(ALSAnnotationType type, std::string_view sectionId) {
    // Without this test, a blank id would remove the annotations of the type that were stored with
    // that same blank id.
    if (ALCStringUtils::isBlank(sectionId)) {
        return;
    }
    // The id must stay readable for the whole pass, so it must not view text inside an annotation
    // that only this list holds.
    removeAll([type, sectionId](const ALSAnnotation& annotation) {
        return annotation.getType() == type && hasId(annotation, sectionId);
    });
}

void ALSAnnotations::remove(ALSAnnotationType type, std::optional<Date> date) {
    // Two empty optionals compare equal, so without this test a missing date would remove every
    // undated annotation of the type.
    if (!date) {
        return;
    }
    removeAll([type, date](const ALSAnnotation& annotation) {
        return annotation.getType() == type && annotation.getDateModified() == date;
    });
}
