/*
 * Answers for one core book by reading it directly, and goes through the scripture factory to load
 * chapters, write pages and make a chapter current. Two numbers hold the reading position: the
 * last requested chapter, from which the neighbours are counted, and the current chapter, which is
 * looked up afresh by number at each use. setCurrentChapter() sets both, while introductionHtml()
 * moves only the first. Without a core book the methods answer with empty, null or false values,
 * or -1 for the chapter count.
 */
#include "app/model/Book.h"

#include "app/model/BookCollection.h"
#include "app/model/ScriptureFactory.h"
#include "app/model/ScriptureServices.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"

namespace vellumry::model {

namespace {

// Copies the list of pointers, not the chapters; a null list becomes an empty one.
std::vector<ALSChapter*> chapterArray(const std::vector<ALSChapter*>* chapters) {
    return chapters != nullptr ? *chapters : std::vector<ALSChapter*>();
}

} // namespace

// The collaborators are built from *this before the body runs, when mLockOrientation is still
// empty, so their constructors cannot rely on it.
Book::Book(std::string bookCollectionId, ScriptureServices& scripture, ALSBook* book, std::optional<int32_t> index,
           std::optional<int32_t> group, std::optional<int32_t> groupIndex, std::optional<std::string> bookGroupString)
    : mBook(book), mScripture(scripture), mIndex(index), mGroup(group), mGroupIndex(groupIndex),
      mBookGroupString(std::move(bookGroupString)), mBookCollectionId(std::move(bookCollectionId)) {
    if (mBook != nullptr && mBook->getFeatures().featureExists("lock-orientation")) {
        mLockOrientation = mBook->getFeatures().getValue("lock-orientation");
    }
}

// --- Identity ---

std::optional<std::string> Book::osisBookCode() const {
    return mBook != nullptr ? mBook->getOsisBookCode() : std::nullopt;
}

// Looked up by id at each call and may be null, so callers test the result.
BookCollection* Book::bookCollection() const {
    return mScripture.bookCollection(mBookCollectionId);
}

std::string Book::bookId() const {
    return mBook != nullptr ? mBook->getBookId() : std::string();
}

bool Book::isSameBook(const ALSBook* book) const {
    // Nulls are settled by address: two nulls match, a null and a book do not.
    if (book == nullptr || mBook == nullptr) {
        return book == mBook;
    }
    return book->getBookId() == mBook->getBookId();
}

// --- Chapters and pages ---

bool Book::hasIntroduction() const {
    return mBook != nullptr && mBook->hasIntroduction();
}

ALSChapter* Book::introductionChapter() const {
    return hasIntroduction() ? mBook->getChapter(0) : nullptr;
}

std::pair<bool, std::optional<std::string>> Book::introductionHtml() {
    if (!hasIntroduction()) {
        return {false, std::nullopt};
    }
    // Neighbours now count from the introduction: nextChapter() tries 1, and previousChapter()
    // finds none because -1 is out of range.
    mLastChapterRequested = 0;
    return {true, mScripture.scriptureFactory().getIntroduction(mScripture.displayWriter(), *mBook)};
}

// The pointers lead into the core book, so do not keep them across a new reading of it.
std::vector<ALSChapter*> Book::chapters() const {
    if (mBook == nullptr) {
        return {};
    }
    if (mScripture.hasFeature("hide-empty-chapters")) {
        return chapterArray(&mBook->getNonEmptyChapters());
    }
    std::vector<ALSChapter*> all;
    if (mBook->hasChapter()) {
        for (ALSChapter& each : mBook->getChapters()) {
            all.push_back(&each);
        }
    }
    return all;
}

int32_t Book::chapterCount() const {
    return mBook != nullptr ? mBook->getChapterCount() : -1;
}

std::pair<bool, std::optional<std::string>> Book::chapterHtml(int32_t number) {
    // Stricter than isValidChapter(): 0 is refused even with an introduction, which has its own
    // method. With a last chapter of 28, 1 to 28 pass, 0 and 29 do not.
    if (mBook == nullptr || number < 1 || number > lastChapterNumber()) {
        return {false, std::nullopt};
    }
    BookCollection* collection = bookCollection();
    // A missing collection does not stop the page; the factory then gets null.
    ALSBookCollection* coreCollection = collection != nullptr ? collection->alsBookCollection() : nullptr;
    return {true, mScripture.scriptureFactory().getChapter(mScripture.displayWriter(), *mBook, number, coreCollection)};
}

void Book::loadChapterIfNotAlready(int32_t number) {
    BookCollection* collection = bookCollection();
    if (mBook == nullptr || collection == nullptr) {
        return;
    }
    mScripture.scriptureFactory().loadChapterIfNotAlready(collection->alsBookCollection(), mBook, number);
}

ALSChapter* Book::chapter(int32_t number) {
    if (mBook == nullptr) {
        return nullptr;
    }
    // Loading comes first so that the lookup finds a loaded chapter. Without a collection the load
    // is skipped and the lookup still runs.
    loadChapterIfNotAlready(number);
    return mBook->getChapter(number);
}

ALSChapter* Book::previousChapter() {
    return previousChapter(mLastChapterRequested);
}

ALSChapter* Book::previousChapter(int32_t before) {
    // For `before` 1 this tries 0, which gives the introduction if there is one, else null.
    return isValidChapter(before - 1) ? chapter(before - 1) : nullptr;
}

// Does not move the last requested number, so repeated calls give the same chapter until
// setCurrentChapter() is called.
ALSChapter* Book::nextChapter() {
    return isValidChapter(mLastChapterRequested + 1) ? chapter(mLastChapterRequested + 1) : nullptr;
}

void Book::setCurrentChapter(int32_t number) {
    mLastChapterRequested = number;
    const ALSChapter* made =
        mBook != nullptr ? mScripture.scriptureFactory().setCurrentChapter(*mBook, number) : nullptr;
    // When no chapter is made, the two numbers part: a request for 5 leaves 5 as last requested
    // but 0 as current, and currentCoreChapter() falls back to the introduction.
    mCurrentChapterNumber = made != nullptr ? made->getChapterNumber() : 0;
}

int32_t Book::lastChapterNumber() const {
    return mBook != nullptr ? mBook->getLastChapterNumber() : 0;
}

ALSChapter* Book::currentChapterWithoutIntroduction() const {
    return mBook != nullptr && mCurrentChapterNumber > 0 ? mBook->getChapter(mCurrentChapterNumber) : nullptr;
}

ALSChapter* Book::currentCoreChapter() const {
    ALSChapter* current = currentChapterWithoutIntroduction();
    return current != nullptr ? current : introductionChapter();
}

bool Book::isValidChapter(int32_t number) const {
    // With 28 chapters the range is 0 to 28 with an introduction, 1 to 28 without. Without a core
    // book the last number is 0, so nothing is valid.
    const int32_t lowest = hasIntroduction() ? 0 : 1;
    return number >= lowest && number <= lastChapterNumber();
}

// The same test as in nextChapter(), but it loads nothing.
bool Book::hasNextChapter() const {
    return isValidChapter(mLastChapterRequested + 1);
}

bool Book::hasPreviousChapter() const {
    return isValidChapter(mLastChapterRequested - 1);
}

// The address lies inside the current chapter and is good only as long as that chapter is.
ALSLinks* Book::links() const {
    ALSChapter* current = currentCoreChapter();
    return current != nullptr ? &current->getLinks() : nullptr;
}

} // namespace vellumry::model
