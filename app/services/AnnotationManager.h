#pragma once

#include "common/utils/Result.h"
#include "scripture/annotations/ALSAnnotationType.h"
#include "scripture/annotations/ALSAnnotations.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class AISAnnotationsManagerIOS;
class ALSAnnotation;
class ALSAnnotationsDisplayWriter;
class ALSChapter;

namespace vellumry::model {
class Book;
class BookCollection;
} // namespace vellumry::model

namespace vellumry::services {

class ReaderDataSaves;
class Scripture;

// The one entry to the reader's stored bookmarks, highlights and notes for
// the chapter page, the annotation lists and the note editor. Each chapter's
// annotations live in its core chapter and in its own file, which the core
// store (the model object's, made when the edition opens) reads and writes
// whole; this manager decides which chapters are read, written and read
// again, and when.
//
// It also keeps the last list that an annotation list asked for, with each
// annotation under its position in it. That list is read from the files:
// its annotations are other objects than the chapters' own, so a change to
// one goes through its chapter, found by the annotation's reference, type,
// date and section id.
//
// Every operation that writes answers how the write went, and tells `saves`
// of it; one that finds no chapter or annotation to change writes nothing and
// answers a failure. A chapter whose save failed keeps its changes and is
// written again with the next save (the core store keeps it).
// Main thread only.
class AnnotationManager {
public:
    // `scripture` and `saves` outlive the manager.
    AnnotationManager(Scripture& scripture, ReaderDataSaves& saves);
    ~AnnotationManager();
    AnnotationManager(const AnnotationManager&) = delete;
    AnnotationManager& operator=(const AnnotationManager&) = delete;

    // Writes the chapter's annotations to its file, or deletes the file when
    // it has none left. Without a book, the collection's current book; without
    // a chapter, the current chapter of the collection's current book (or its
    // introduction when no chapter is current), also when a book is given.
    // Nothing is written, and success answered, when no annotations are kept
    // (no annotations folder); a failure when there is no book or chapter.
    //
    // A failure is told to the reader as one of the data saves that keep
    // trying (`ReaderDataSaves`), unless the caller tells it itself: the
    // note editor, which keeps the note and takes the change back out of
    // the chapter, so that nothing waits to be saved again.
    // `what` names the change for the reader while it waits ("the bookmark
    // on John 3:16").
    enum class FailureTold { AsPendingSave, ByCaller };
    Result saveAnnotationsForChapter(model::BookCollection& bookCollection, model::Book* book = nullptr,
                                     ALSChapter* chapter = nullptr,
                                     FailureTold failureTold = FailureTold::AsPendingSave,
                                     std::string_view what = {});
    // Writes again the chapters whose changes wait; success once none waits.
    Result saveWaiting();

    // The verses (section ids) of that chapter whose bookmarks, highlights
    // or notes differ from what its file holds: their changes wait to be
    // saved. None while nothing of the chapter waits.
    std::set<std::string> sectionsWaiting(model::BookCollection& bookCollection, model::Book& book,
                                          int32_t chapterNumber);
    // Told after every write of annotations, however it went: what waits
    // may have changed.
    using ObserverId = std::uint64_t;
    ObserverId addSaveObserver(std::function<void()> observer);
    void removeSaveObserver(ObserverId id);

    // Reads every annotation file again and keeps the annotations of the
    // named type ("bookmark", "note", "highlight"), sorted by the named order
    // ("none", "book", "date-modified", "color"), as the list and under their
    // positions. The list is what the files hold, and what waits to be
    // saved: the stored annotation that a change not saved yet changes or
    // removes is known by `changeWaits`, and an annotation that only this
    // run holds (added, or as changed) by `additionWaits`. An unknown type
    // name keeps an empty list; an unknown order keeps the files' order.
    const ALSAnnotations& loadAllAnnotations(ALSAnnotationsDisplayWriter& writer, std::string_view typeName,
                                             std::string_view sortOrderName);
    // The last list loaded, less what was removed since.
    const ALSAnnotations& annotations() const { return mAnnotations; }
    // The annotation at that position of the last list loaded; it stays here
    // after it is removed, until the next load. Nullptr for another position.
    std::shared_ptr<ALSAnnotation> sortedAnnotation(int32_t position) const;
    // True when the annotation at that position of the last list loaded is
    // changed or removed in a chapter whose changes are not saved yet.
    bool changeWaits(int32_t position) const {
        return position >= 0 && mChangesWaiting.contains(static_cast<std::size_t>(position));
    }
    const std::set<std::size_t>& changesWaiting() const { return mChangesWaiting; }
    // True when the annotation at that position of the last list loaded is
    // held by changes not saved yet, and by no file.
    bool additionWaits(int32_t position) const {
        return position >= 0 && mAdditionsWaiting.contains(static_cast<std::size_t>(position));
    }
    const std::set<std::size_t>& additionsWaiting() const { return mAdditionsWaiting; }

    // The annotation's kind and place in the reader's words: "the bookmark
    // on John 3:17".
    std::string inWords(ALSAnnotationType type, const ALSReference& reference) const;

    // Gives the chapter's own copy of the note (the same date and section id
    // as `annotation`) the text and the current time to the nearest second,
    // and saves the chapter. A failure, with nothing changed, when there is
    // no such note (or no annotation, collection, book or chapter), or when
    // the chapter cannot be saved (the note keeps its text and date).
    Result updateNote(std::string_view text, const ALSAnnotation* annotation);
    // Takes the annotation out of its chapter, which is read again from its
    // file first (or keeps its changes not saved yet), with every annotation
    // of its type and date (the highlights of one selection go together),
    // and saves the chapter; once that is stored, out of the list too. When
    // the chapter's changes already lack it (its removal waits), saves them
    // again. A failure when its chapter cannot be found or holds no such
    // annotation, or when the chapter cannot be saved (the removal then
    // waits with the chapter's other changes, and the list keeps it).
    Result removeAnnotation(const ALSAnnotation& annotation);

    // The type of that name; none for a name that is no type.
    static std::optional<ALSAnnotationType> getType(std::string_view name);
    // The sharing text of the one annotation, without markup.
    std::string annotationText(const ALSAnnotation& annotation, ALSAnnotationsDisplayWriter& writer) const;
    // The sharing text of the whole list: the application's name and version,
    // then each annotation. "" when no annotations are kept.
    std::string annotationStrings(ALSAnnotationsDisplayWriter& writer) const;
    // The position in `second` of the first annotation whose section id is
    // the same text as the section id of the first annotation of `first`;
    // -1 when there is none, or `first` is empty or its first annotation has
    // no section id.
    static int32_t getAnnotationIndex(const ALSAnnotations& first, const ALSAnnotations& second);

private:
    // The core store; nullptr when no annotations are kept.
    AISAnnotationsManagerIOS* store() const;
    // The chapter that the reference names, its book made ready (loaded, or
    // its annotations read again); none when the collection, book or chapter
    // is not there.
    struct Place {
        model::BookCollection* collection;
        model::Book* book;
        ALSChapter* chapter;
    };
    std::optional<Place> findChapter(const ALSReference& reference, std::string& why);
    // Tells the reader the sentence and answers it as a failure.
    Result toldFailure(const std::string& sentence);
    Result saveChapter(const Place& place, FailureTold failureTold, std::string_view what = {});
    // Tells `saves` how a write went (a failure only when told as a pending
    // save); answers it.
    Result recorded(Result saved, FailureTold failureTold, std::string_view what = {});

    Scripture& mScripture;
    ReaderDataSaves& mSaves;
    std::map<int32_t, std::shared_ptr<ALSAnnotation>> mSortedAnnotations;
    std::set<std::size_t> mChangesWaiting;
    std::set<std::size_t> mAdditionsWaiting;
    std::map<ObserverId, std::function<void()>> mSaveObservers;
    ObserverId mNextObserver = 1;
    ALSAnnotations mAnnotations;
};

} // namespace vellumry::services
