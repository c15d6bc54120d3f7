/*
 * Saves, changes, deletes and lists the reader's annotations through the annotation store, and
 * reports how the saves went. Each save ends in `recorded`, which tells `ReaderDataSaves` where
 * that is due and then calls the save observers. Changing or deleting first finds the live chapter
 * with `findChapter`, edits its annotations and saves that chapter. `loadAllAnnotations` fills the
 * list that `sortedAnnotation`, `annotationStrings` and the sets of waiting positions rest on, so
 * it has to run before they mean anything.
 */
#include "app/services/AnnotationManager.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/Scripture.h"
#include "common/utils/ALCDateUtils.h"
#include "platform/scripture/AISAnnotationsManagerIOS.h"
#include "scripture/annotations/ALSAnnotationSortOrder.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSReference.h"
#include "scripture/library/StandardPlaceName.h"

#include <utility>

namespace vellumry::services {

AnnotationManager::AnnotationManager(Scripture& scripture, ReaderDataSaves& saves)
    : mScripture(scripture), mSaves(saves) {
    // The callback holds `this`, so the destructor has to take it back.
    mSaves.setSaveAgain(ReaderDataSaves::Data::Annotations, [this] { saveWaiting(); });
}

AnnotationManager::~AnnotationManager() {
    mSaves.setSaveAgain(ReaderDataSaves::Data::Annotations, {});
}

// Gives nullptr until the library is loaded. The saves below take that as nothing to save and
// return success.
AISAnnotationsManagerIOS* AnnotationManager::store() const {
    return mScripture.libraryLoaded() ? mScripture.annotationsManager() : nullptr;
}

// A missing book or chapter is taken from the collection's current book.
Result AnnotationManager::saveAnnotationsForChapter(model::BookCollection& bookCollection, model::Book* book,
                                                    ALSChapter* chapter, FailureTold failureTold,
                                                    std::string_view what) {
    AISAnnotationsManagerIOS* annotationStore = store();
    if (annotationStore == nullptr) {
        return {};
    }
    model::Book* current = bookCollection.currentBook();
    const ALSBook* coreBook = book != nullptr ? book->getBook() : current != nullptr ? current->getBook() : nullptr;
    if (chapter == nullptr && current != nullptr) {
        chapter = current->currentCoreChapter();
    }
    const ALSBookCollection* coreCollection = bookCollection.alsBookCollection();
    if (coreCollection == nullptr || coreBook == nullptr || chapter == nullptr) {
        // This failure goes to the caller alone: it is not recorded and no observer is called.
        return Result::failed({}, "No chapter to save the annotations of in book collection " + bookCollection.id());
    }
    return recorded(annotationStore->saveAnnotationsForChapter(*coreCollection, *coreBook, *chapter), failureTold,
                    what);
}

// Tries every waiting chapter in one go. It is also what runs when the reader asks for the
// annotations to be saved again.
Result AnnotationManager::saveWaiting() {
    AISAnnotationsManagerIOS* annotationStore = store();
    if (annotationStore == nullptr) {
        return {};
    }
    return recorded(annotationStore->saveUnsavedChapters(), FailureTold::AsPendingSave);
}

std::set<std::string> AnnotationManager::sectionsWaiting(model::BookCollection& bookCollection, model::Book& book,
                                                         int32_t chapterNumber) {
    AISAnnotationsManagerIOS* annotationStore = store();
    const ALSBookCollection* coreCollection = bookCollection.alsBookCollection();
    const ALSBook* coreBook = book.getBook();
    ALSChapter* chapter = book.chapter(chapterNumber);
    // With no chapter waiting, the answer is empty without asking about this one.
    if (annotationStore == nullptr || annotationStore->unsavedChapterCount() == 0 || coreCollection == nullptr ||
        coreBook == nullptr || chapter == nullptr) {
        return {};
    }
    return annotationStore->sectionsWaiting(*coreCollection, *coreBook, *chapter);
}

AnnotationManager::ObserverId AnnotationManager::addSaveObserver(std::function<void()> observer) {
    // Numbers are not used twice, so a late removal with an old number cannot take away a newer
    // observer.
    const ObserverId id = mNextObserver++;
    mSaveObservers.emplace(id, std::move(observer));
    return id;
}

void AnnotationManager::removeSaveObserver(ObserverId id) {
    mSaveObservers.erase(id);
}

// Passes on the outcome of a save and returns it unchanged. The observers are called after a
// failure as well, and also when nothing is recorded.
Result AnnotationManager::recorded(Result saved, FailureTold failureTold, std::string_view what) {
    // The saves of all annotations work again only once no chapter waits.
    const AISAnnotationsManagerIOS* annotationStore = store();
    // A failure that the caller tells is left out of the record; a success is not held back by
    // `failureTold`. If two chapters wait and one is saved, the count is still 1 and nothing is
    // recorded; saving the second brings it to 0, and the success is recorded.
    const bool toldHere = saved || failureTold == FailureTold::AsPendingSave;
    if (toldHere && (!saved || annotationStore == nullptr || annotationStore->unsavedChapterCount() == 0)) {
        mSaves.record(ReaderDataSaves::Data::Annotations, saved, what);
    }
    // A copy: an observer may come or go meanwhile.
    const std::map<ObserverId, std::function<void()>> observers = mSaveObservers;
    for (const auto& [id, observer] : observers) {
        // An observer removed by one before it in this round is skipped; one added meanwhile is
        // first called after the next save.
        if (mSaveObservers.contains(id)) {
            observer();
        }
    }
    return saved;
}

// Replaces the current list and returns a reference to it, so the next call changes what the
// caller sees. An unknown type name gives an empty list, an unknown sort order the order NONE.
const ALSAnnotations& AnnotationManager::loadAllAnnotations(ALSAnnotationsDisplayWriter& writer,
                                                            std::string_view typeName,
                                                            std::string_view sortOrderName) {
    const ALSAnnotationSortOrder order = AISAnnotationsManagerIOS::getSortOrder(sortOrderName)
                                             .value_or(ALSAnnotationSortOrder::NONE);
    const std::optional<ALSAnnotationType> type = getType(typeName);
    AISAnnotationsManagerIOS* annotationStore = store();
    // The store marks the waiting annotations by address, as it has no positions yet. The loop
    // below turns the addresses into positions in the sorted list: if only the second of three has
    // a change waiting, `mChangesWaiting` holds just 1.
    std::set<const ALSAnnotation*> changesWaiting;
    std::set<const ALSAnnotation*> additionsWaiting;
    mAnnotations = annotationStore != nullptr && type
                       ? writer.filterAndSortAnnotations(
                             annotationStore->loadStoredAnnotations(&changesWaiting, &additionsWaiting), *type, order)
                       : ALSAnnotations();
    mSortedAnnotations.clear();
    mChangesWaiting.clear();
    mAdditionsWaiting.clear();
    int32_t position = 0;
    for (const std::shared_ptr<ALSAnnotation>& annotation : mAnnotations.items()) {
        if (changesWaiting.contains(annotation.get())) {
            mChangesWaiting.insert(static_cast<std::size_t>(position));
        }
        if (additionsWaiting.contains(annotation.get())) {
            mAdditionsWaiting.insert(static_cast<std::size_t>(position));
        }
        mSortedAnnotations.emplace(position++, annotation);
    }
    return mAnnotations;
}

// Positions count from 0 in the order of the last `loadAllAnnotations`; one outside that list
// gives nullptr.
std::shared_ptr<ALSAnnotation> AnnotationManager::sortedAnnotation(int32_t position) const {
    const auto found = mSortedAnnotations.find(position);
    return found != mSortedAnnotations.end() ? found->second : nullptr;
}

// Finds the collection, the book and the chapter in turn. On failure `why` is a clause without a
// full stop, which the callers build into their own sentences; on success it is left as it was.
std::optional<AnnotationManager::Place> AnnotationManager::findChapter(const ALSReference& reference,
                                                                       std::string& why) {
    const std::optional<std::string>& collectionId = reference.getBookCollectionId();
    model::BookCollection* collection =
        collectionId && mScripture.libraryLoaded() ? mScripture.bookCollection(*collectionId) : nullptr;
    if (collection == nullptr) {
        why = "its book collection is not in the edition";
        return std::nullopt;
    }
    model::Book* book = collection->wrappedBook(reference);
    if (book == nullptr) {
        why = "its book is not in book collection " + collection->id();
        return std::nullopt;
    }
    // Has to come before the chapter is looked up, which needs the book's contents.
    collection->loading().ensureBookLoaded(*book);
    ALSChapter* chapter = book->chapter(reference.getChapterNumber());
    if (chapter == nullptr) {
        why = "its chapter is not in book " + book->bookId();
        return std::nullopt;
    }
    return Place{collection, book, chapter};
}

Result AnnotationManager::saveChapter(const Place& place, FailureTold failureTold, std::string_view what) {
    AISAnnotationsManagerIOS* annotationStore = store();
    const ALSBookCollection* coreCollection = place.collection->alsBookCollection();
    const ALSBook* coreBook = place.book->getBook();
    if (annotationStore == nullptr || coreCollection == nullptr || coreBook == nullptr) {
        return {};
    }
    return recorded(annotationStore->saveAnnotationsForChapter(*coreCollection, *coreBook, *place.chapter),
                    failureTold, what);
}

// Tells the reader and also returns the failure, so a caller that gets it need not tell it again.
Result AnnotationManager::toldFailure(const std::string& sentence) {
    mSaves.tellReader(sentence);
    return Result::failed({}, sentence);
}

// Makes the words for a save's record, such as "the note on" and then the place.
std::string AnnotationManager::inWords(ALSAnnotationType type, const ALSReference& reference) const {
    std::string kind(type.getText());
    // A type without a usable name is called "annotation", so that the sentence still reads.
    if (kind.empty() || kind == "none") {
        kind = "annotation";
    }
    ALSAppLibrary* library = mScripture.loadedLibrary();
    const std::optional<std::string>& collectionId = reference.getBookCollectionId();
    ALSBookCollection* collection =
        library != nullptr && collectionId ? library->getBookCollectionFromId(*collectionId) : nullptr;
    // The library is asked for the display name only if it has the book; otherwise the name is
    // made from the reference alone.
    const std::optional<std::string>& bookId = reference.getBookId();
    const std::string place = collection != nullptr && bookId && collection->hasBook(*bookId)
                                  ? library->getReferenceDisplayString(collection, &reference)
                                  : missingPlaceName(reference);
    return "the " + kind + " on " + place;
}

// Either the new text is stored or the note gets its old text and date back, and the caller has to
// tell the failure.
Result AnnotationManager::updateNote(std::string_view text, const ALSAnnotation* annotation) {
    if (annotation == nullptr || !annotation->hasReference()) {
        return Result::failed({}, "The note to change is not known");
    }
    // The annotation is only the key: copy what identifies the note before
    // the chapters are read again.
    const ALSReference reference = *annotation->getReference();
    const std::optional<std::string> sectionId = annotation->getSectionId();
    const std::optional<ALSAnnotation::Date> date = annotation->getDateModified();
    std::string why;
    const std::optional<Place> place = findChapter(reference, why);
    if (!place) {
        return Result::failed({}, "The note cannot be changed: " + why);
    }
    const std::optional<ALSAnnotationType> noteType = getType(model::Constants::annotationTypeNote);
    // Type, section and date together find the note. If it has changed since the caller's list was
    // read, its date no longer matches and nothing is found.
    ALSAnnotation* note = noteType && sectionId && date
                              ? place->chapter->getAnnotations().getAnnotation(*noteType, *sectionId, *date)
                              : nullptr;
    if (note == nullptr) {
        return Result::failed({}, "The note cannot be changed: its chapter has no such note any more");
    }
    // Kept for putting the note back if the save fails.
    const std::optional<std::string> oldText = note->getText();
    note->setText(std::string(text));
    // The date is part of the key used above, so from here on the note is found by the new one.
    note->setDateModified(ALCDateUtils::getCurrentDateToNearestSecond());
    // The editor tells a failure: the change is not kept to be saved later.
    const Result saved = saveChapter(*place, FailureTold::ByCaller);
    if (!saved.isOk()) {
        // The editor keeps the change, so the chapter does not: a later save
        // would store it behind the reader's back. The note is as it was.
        note->setText(oldText);
        note->setDateModified(date);
        // The result of this second save is not looked at: the caller gets the first failure.
        // `ByCaller` keeps a failure here out of the record too.
        saveChapter(*place, FailureTold::ByCaller);
    }
    // The chapter's annotations are read again, so that what it shows is what
    // its file holds.
    place->collection->loading().ensureBookLoaded(*place->book);
    return saved;
}

// Deletes from the live chapter and saves it. A failed save is recorded as pending, so the
// deletion stays in the chapter and can be saved later, unlike a failed change of a note.
Result AnnotationManager::removeAnnotation(const ALSAnnotation& annotation) {
    // Copied first: the list may hold the last share of the annotation.
    const std::optional<ALSReference> reference = annotation.getReference();
    const ALSAnnotationType type = annotation.getType();
    const std::optional<ALSAnnotation::Date> date = annotation.getDateModified();
    // Used when there is no reference, as `findChapter` is not called then to give a reason.
    std::string why = "it has no reference";
    const std::optional<Place> place = reference ? findChapter(*reference, why) : std::nullopt;
    if (!place) {
        return toldFailure("The " + std::string(type.getText()) + " cannot be deleted, because " + why + ".");
    }
    const ALSBookCollection* coreCollection = place->collection->alsBookCollection();
    const ALSBook* coreBook = place->book->getBook();
    AISAnnotationsManagerIOS* annotationStore = store();
    if (annotationStore != nullptr && coreCollection != nullptr && coreBook != nullptr) {
        // The chapter's annotations are loaded first, so that the removal and the save work on
        // what the store has for it.
        annotationStore->loadAnnotationsForChapter(*coreCollection, *coreBook, *place->chapter);
    }
    ALSAnnotations& chapterAnnotations = place->chapter->getAnnotations();
    // The size before and after shows whether anything was removed. If it is unchanged but the
    // chapter waits to be saved, the deletion is taken to be among the waiting changes and the
    // save is tried again; otherwise the reader is told that the annotation is gone.
    const std::size_t before = chapterAnnotations.size();
    chapterAnnotations.remove(type, date);
    const std::string what = "deleting " + inWords(type, *reference);
    Result saved;
    if (chapterAnnotations.size() != before) {
        // Dropped whether or not the save works, since the annotation has left the chapter either
        // way.
        place->chapter->flushCachedHtml();
        saved = saveChapter(*place, FailureTold::AsPendingSave, what);
    } else if (annotationStore != nullptr && coreCollection != nullptr && coreBook != nullptr &&
               annotationStore->chapterWaits(*coreCollection, *coreBook, *place->chapter)) {
        // Its removal waits with the chapter's other changes.
        saved = recorded(annotationStore->saveUnsavedChapters(), FailureTold::AsPendingSave, what);
    } else {
        return toldFailure("The " + std::string(type.getText()) +
                           " cannot be deleted, because its chapter has no such annotation any more.");
    }
    // The list keeps the annotation until its deletion is stored, so the reader can try again from
    // there.
    if (saved.isOk()) {
        AISAnnotationsManagerIOS::removeAnnotation(annotation, mAnnotations);
    }
    return saved;
}

std::optional<ALSAnnotationType> AnnotationManager::getType(std::string_view name) {
    return AISAnnotationsManagerIOS::getType(name);
}

std::string AnnotationManager::annotationText(const ALSAnnotation& annotation,
                                              ALSAnnotationsDisplayWriter& writer) const {
    AISAnnotationsManagerIOS* annotationStore = store();
    // Without a store the writer makes the text itself.
    return annotationStore != nullptr ? annotationStore->getAnnotationText(annotation, writer)
                                      : writer.getStringForSharingAnnotation(annotation, false);
}

// Covers the whole list of the last `loadAllAnnotations`; without a store the result is empty.
std::string AnnotationManager::annotationStrings(ALSAnnotationsDisplayWriter& writer) const {
    AISAnnotationsManagerIOS* annotationStore = store();
    return annotationStore != nullptr ? annotationStore->getAnnotationStrings(mAnnotations, writer) : std::string();
}

// Looks only at the first annotation of `first` and gives the position in `second` of the first
// one with the same section. Looking for section "b" among "a", "b", "b" gives 1. An empty
// `first`, a missing section or no match gives -1.
int32_t AnnotationManager::getAnnotationIndex(const ALSAnnotations& first, const ALSAnnotations& second) {
    const ALSAnnotation* wanted = first.get(0);
    if (wanted == nullptr || !wanted->getSectionId()) {
        return -1;
    }
    const std::string& sectionId = *wanted->getSectionId();
    for (std::size_t position = 0; position < second.size(); ++position) {
        const std::optional<std::string>& candidate = second.get(position)->getSectionId();
        // Annotations without a section are passed over.
        if (candidate && *candidate == sectionId) {
            return static_cast<int32_t>(position);
        }
    }
    return -1;
}

} // namespace vellumry::services
