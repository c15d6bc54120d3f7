#pragma once

#include "app/model/BookAnnotations.h"
#include "app/model/BookLabels.h"
#include "app/model/BookMedia.h"
#include "app/model/BookPagePositions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ALSBook;
class ALSChapter;
class ALSLinks;

namespace vellumry::model {

class BookCollection;
class ScriptureServices;

// The application's wrapper of one core book inside one book collection:
// its identity, the chapter list, the chapter and introduction pages, and the
// current chapter and its neighbours. Its labels, the positions on its page,
// the reader's annotations and its media are its collaborators.
//
// Chapter numbers: 0 is the introduction, 1 to lastChapterNumber() the
// chapters. Numbers out of range answer false or none, never an error.
// Main thread only; not copyable (its collaborators refer to it).
class Book {
public:
    // `scripture` outlives the book; `book` is not owned and may be null.
    Book(std::string bookCollectionId, ScriptureServices& scripture, ALSBook* book, std::optional<int32_t> index,
         std::optional<int32_t> group, std::optional<int32_t> groupIndex, std::optional<std::string> bookGroupString);

    // --- Fields given at creation ---
    // The book's position in the core collection's book list (the reading
    // screen's book number).
    std::optional<int32_t> index() const { return mIndex; }
    // The number of the book's group, and its position inside the group.
    std::optional<int32_t> groupNumber() const { return mGroup; }
    std::optional<int32_t> groupIndex() const { return mGroupIndex; }
    // The title of the book's group as the collection gave it ("" while no
    // titled group has begun).
    const std::optional<std::string>& bookGroupTitle() const { return mBookGroupString; }
    // The book's feature "lock-orientation"; none without one.
    const std::optional<std::string>& lockOrientation() const { return mLockOrientation; }
    // The chapter last made current (0 for the introduction).
    int32_t lastChapterRequested() const { return mLastChapterRequested; }

    ALSBook* getBook() const { return mBook; }

    // --- Collaborators ---
    const BookLabels& labels() const { return mLabels; }
    BookPagePositions& positions() { return mPositions; }
    const BookPagePositions& positions() const { return mPositions; }
    BookAnnotations& annotations() { return mAnnotations; }
    const BookAnnotations& annotations() const { return mAnnotations; }
    BookMedia& media() { return mMedia; }
    const BookMedia& media() const { return mMedia; }

    // --- Identity ---
    std::optional<std::string> osisBookCode() const;
    const std::string& bookCollectionId() const { return mBookCollectionId; }
    BookCollection* bookCollection() const;
    std::string bookId() const;
    // The given book has the same id (two books without ids count as same).
    bool isSameBook(const ALSBook* book) const;

    // --- Chapters and pages ---
    bool hasIntroduction() const;
    // The introduction's chapter; none when there is no introduction.
    ALSChapter* introductionChapter() const;
    // The flag is false (and there is no text) when there is no introduction.
    std::pair<bool, std::optional<std::string>> introductionHtml();
    std::vector<ALSChapter*> chapters() const;
    int32_t chapterCount() const;
    std::pair<bool, std::optional<std::string>> chapterHtml(int32_t number);
    ALSChapter* chapter(int32_t number);
    ALSChapter* previousChapter();
    ALSChapter* previousChapter(int32_t before);
    ALSChapter* nextChapter();
    void setCurrentChapter(int32_t number);
    int32_t lastChapterNumber() const;
    // The chapter made current; none while the introduction is current.
    ALSChapter* currentChapterWithoutIntroduction() const;
    // The chapter made current, else the introduction when there is one.
    ALSChapter* currentCoreChapter() const;
    bool isValidChapter(int32_t number) const;
    void loadChapterIfNotAlready(int32_t number);
    bool hasNextChapter() const;
    bool hasPreviousChapter() const;
    ALSLinks* links() const;

private:
    ALSBook* mBook;
    ScriptureServices& mScripture;
    std::optional<int32_t> mIndex;
    std::optional<int32_t> mGroup;
    std::optional<int32_t> mGroupIndex;
    std::optional<std::string> mBookGroupString;
    std::string mBookCollectionId;
    // The chapter made current, by number: reading the book again makes its
    // chapters anew, so no chapter is held by address. 0 while none is.
    int32_t mCurrentChapterNumber = 0;
    std::optional<std::string> mLockOrientation;
    int32_t mLastChapterRequested = 0;

    BookLabels mLabels{*this, mScripture};
    BookPagePositions mPositions{mScripture};
    BookAnnotations mAnnotations{*this, mScripture};
    BookMedia mMedia{*this, mScripture};
};

} // namespace vellumry::model
