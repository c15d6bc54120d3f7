/*
 * Decides which book, chapter or contents screen the reading screen shows. At start-up the stored
 * place is tried first, then the edition's start place, and a book that cannot be opened gives way
 * to the nearest one that can, with a message held back until tellWhatStartUpCouldNotOpen. Most
 * paths end in setBookNumber and setChapterNumber, with setInitialChapter telling beforehand
 * whether the book's opening chapter is still to be chosen. Contents screens are laid over the
 * place through the shared state, so the book and chapter beneath stay known. findContents has to
 * run before showFirstPage, since without contents chooseFirstPage does nothing.
 */
#include "app/screens/reading/ReadingPlace.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/SettingsStore.h"
#include "app/screens/reading/AudioTimings.h"
#include "app/screens/reading/KeptVerse.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/PlaceWords.h"
#include "app/screens/reading/ReadingBarsDriver.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingScreenModes.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/services/AppContext.h"
#include "app/services/Contents.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"

#include <QCoreApplication>

#include <limits>
#include <utility>
#include <vector>

namespace vellumry::reading {

// The number of the book's first chapter with text; none when it has none
// (or is not loaded).
std::optional<int32_t> firstChapterWithText(model::Book& book) {
    ALSBook* core = book.getBook();
    const ALSChapter* first = core != nullptr ? core->getFirstNonEmptyChapter() : nullptr;
    return first != nullptr ? std::optional<int32_t>(first->getChapterNumber()) : std::nullopt;
}

// Chapter 1 stands for all numbered chapters here: a book with an introduction but no valid
// chapter 1 counts as introduction only.
bool onlyIntroduction(const model::Book& book) {
    return book.hasIntroduction() && !book.isValidChapter(1);
}

ReadingPlace::ReadingPlace(Parts parts)
    : mScreen(parts.screen), mAudio(parts.audio), mState(parts.state), mContext(parts.context), mPaging(parts.paging),
      mBars(parts.bars), mBarsDriver(parts.barsDriver), mModes(parts.modes), mSongList(parts.songList) {}

void ReadingPlace::findContents() {
    // Start-up opens the edition before it makes the screen.
    mContents = mContext.scripture().libraryLoaded() ? &mContext.contents() : nullptr;
}

void ReadingPlace::showFirstPage() {
    // The stored place is restored even when the contents are going to cover it, so that leaving
    // the contents lands there.
    chooseFirstPage(restoreBookAndChapter());
}

bool ReadingPlace::restoreBookAndChapter() {
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    const std::optional<std::int64_t> bookNumber = mState.prefs->integer(model::Constants::bookNumberKey);
    // The stored number is 64 bits wide; holding it below bookCount also makes the later casts to
    // int lossless.
    if (collection == nullptr || !bookNumber || *bookNumber < 0 || *bookNumber >= collection->bookCount()) {
        return false;
    }
    const std::optional<std::int64_t> chapterNumber = mState.prefs->integer(model::Constants::chapterNumberKey);
    // Only the width is checked here, so that the cast to int32_t keeps the value. Whether the
    // book has such a chapter is checked once the book is known.
    if (!chapterNumber || *chapterNumber < std::numeric_limits<int32_t>::min() ||
        *chapterNumber > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    // The book kept cannot be read now (its file spoilt since): the nearest
    // place that can be shown, the place kept stored for when it reads again.
    if (model::Book* kept = collection->flattenedBook(static_cast<int>(*bookNumber))) {
        // The failing book can be another one than the kept book, such as its twin in a second
        // pane's collection. The comparison with kept lets the explanation say which of them is
        // meant.
        if (model::Book* failing = mBookCheck.bookNotOpening(*kept)) {
            const QString notOpened =
                QCoreApplication::translate("ReadingPlace", "Your place, %1, could not be opened. %2")
                    .arg(placeName(*kept, static_cast<int>(*chapterNumber)),
                         navigation::BookOpenCheck::whyNotOpened(*failing, failing != kept));
            return showNearestPlace(static_cast<int>(*bookNumber), notOpened);
        }
    }
    // A place the edition no longer has (the edition changed since) is not
    // restored: the reader starts at the first book instead of a blank page.
    model::Book* book = updateCurrentBook(static_cast<int>(*bookNumber), false, false).first;
    if (book == nullptr) {
        return false;
    }
    auto chapter = static_cast<int32_t>(*chapterNumber);
    // Earlier runs kept such a book (a glossary, a preface) at chapter 1,
    // which it does not hold: its one page is its introduction.
    if (chapter == 1 && onlyIntroduction(*book)) {
        chapter = 0;
    }
    if (!book->isValidChapter(chapter)) {
        return false;
    }
    // The verse at the top of each pane, kept with the place; a pane with
    // none kept opens at the chapter's top, pane 2 where pane 1 does.
    const std::optional<int32_t> verse = storedVerse(*mState.prefs, true);
    const std::optional<int32_t> pane2Verse =
        mContext.scripture().isTwoPaneLayout() ? storedVerse(*mState.prefs, false) : std::nullopt;
    if (verse || pane2Verse) {
        // The kept place is set before the book and chapter move, so it is ready when they do. It
        // carries the book id and chapter, tying the verses to that one chapter. With a verse
        // stored for pane 2 only, pane 1 gets an empty KeptPanePlace; with one for pane 1 only,
        // pane 2 gets none.
        mKeptPlace = KeptChapterPlace{
            book->bookId(), chapter,
            KeptPlace{verse ? placeAtVerse(*verse) : KeptPanePlace{},
                      pane2Verse ? std::optional<KeptPanePlace>(placeAtVerse(*pane2Verse)) : std::nullopt}};
    }
    // The chapter is already known and set just below, so setBookNumber must not pick an opening
    // chapter of its own.
    mState.setInitialChapter = false;
    setBookNumber(static_cast<int>(*bookNumber));
    setChapterNumber(chapter);
    mAudio.timings().queueFirstTimingOfPage(chapter);
    return true;
}

bool ReadingPlace::showNearestPlace(int bookNumber, const QString& notOpened) {
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    if (collection == nullptr) {
        return false;
    }
    // Outwards from the book, the one after first at each distance.
    for (int distance = 1; distance < collection->bookCount(); ++distance) {
        for (const int number : {bookNumber + distance, bookNumber - distance}) {
            model::Book* book = collection->flattenedBook(number);
            // A candidate must open and also have something to show: a chapter with text or an
            // introduction.
            if (book == nullptr || mBookCheck.bookNotOpening(*book) != nullptr ||
                (!firstChapterWithText(*book) && !book->hasIntroduction())) {
                continue;
            }
            // The flag is up only while the substitute place is being set, which sets these moves
            // apart from the reader's own.
            mShowingInStead = true;
            const bool before = number < bookNumber;
            // A later book opens at its beginning, left to setBookNumber; an earlier one opens at
            // its last chapter. Either way the reader lands on the side nearest the lost place. An
            // earlier book with only an introduction has no last chapter and opens at 0.
            mState.setInitialChapter = !before;
            setBookNumber(number);
            if (before) {
                const int last = book->lastChapterNumber() > 0 ? book->lastChapterNumber() : 0;
                setChapterNumber(last);
                mAudio.timings().queueFirstTimingOfPage(last);
            }
            mShowingInStead = false;
            // Read back from the state, because for a later book the chapter was chosen during
            // setBookNumber.
            mShownInStead = std::pair(mState.bookNumber, mState.chapterNumber);
            model::Book* shown = shownBook();
            mStartUpMessage =
                QCoreApplication::translate("ReadingPlace", "%1 %2 is shown instead.")
                    .arg(notOpened, shown != nullptr ? placeName(*shown, mState.chapterNumber) : QString());
            return true;
        }
    }
    return false;
}

void ReadingPlace::tellWhatStartUpCouldNotOpen() {
    if (!mStartUpMessage.isEmpty()) {
        // The message is emptied as it is handed over, so a second call tells nothing.
        mBookCheck.tell(std::exchange(mStartUpMessage, QString()));
    }
}

void ReadingPlace::chooseFirstPage(bool restored) {
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    if (mContents == nullptr || collection == nullptr) {
        return;
    }
    // This comes before the check of restored: such an edition opens on its contents even when a
    // place was restored. A place is still set beneath them if no book is shown yet.
    if (mContents->launchContentsAlways()) {
        if (shownBook() == nullptr) {
            showFirstPlace();
        }
        mState.displayingContents = true;
        mState.contentsScreen = mContents->showFirstScreen();
        showCurrentChapter();
        return;
    }
    if (restored) {
        return;
    }
    if (mContents->hasContentsScreen()) {
        // Set before the first place is chosen, so that a page made on the way is the contents
        // page and not a chapter.
        mState.displayingContents = true;
        mState.contentsScreen = mContents->showFirstScreen();
    }
    if (shownBook() == nullptr) {
        showFirstPlace();
    } else {
        showCurrentChapter();
    }
}

void ReadingPlace::showFirstPlace() {
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    // The edition opened now (the screen may have been made before it was).
    const ALSAppLibrary* library = mContext.scripture().loadedLibrary();
    const ALSConfig* configuration = library != nullptr ? &library->getConfig() : nullptr;
    // Without a configuration the start chapter is -1, which the tests for a number above 0 turn
    // away.
    const int32_t startChapter = configuration != nullptr ? configuration->getStartChapterNumber() : -1;
    // The start book cannot be read: the nearest place that can.
    model::Book* start = collection != nullptr ? collection->flattenedBook(collection->firstBookIndex()) : nullptr;
    if (start != nullptr) {
        if (model::Book* failing = mBookCheck.bookNotOpening(*start)) {
            // The message names the configured chapter only if the failing book is the configured
            // start book; otherwise it names chapter 1.
            const bool atStartChapter =
                configuration != nullptr && start->bookId() == configuration->getStartBookId() && startChapter > 0;
            const QString notOpened =
                QCoreApplication::translate("ReadingPlace", "The start place, %1, could not be opened. %2")
                    .arg(placeName(*start, atStartChapter ? startChapter : 1),
                         navigation::BookOpenCheck::whyNotOpened(*failing, failing != start));
            // If no other book can be shown either, the search for a first book with text below
            // still runs.
            if (showNearestPlace(collection->firstBookIndex(), notOpened)) {
                return;
            }
        }
    }
    const std::optional<int> bookNumber = firstBookWithText();
    if (collection == nullptr || !bookNumber) {
        if (collection != nullptr) {
            // No book has anything to show, yet the place is still put at the first book.
            setBookNumber(collection->firstBookIndex());
        }
        return;
    }
    model::Book* book = collection->flattenedBook(*bookNumber);
    // The book is not null, as firstBookWithText returns only numbers whose book it found. The
    // configured chapter counts only in the configured book and only if that book has it: start
    // chapter 5 in a book of three chapters falls through to the book's usual opening.
    if (configuration != nullptr && book->bookId() == configuration->getStartBookId() && startChapter > 0 &&
        book->isValidChapter(startChapter)) {
        mState.setInitialChapter = false;
        setBookNumber(*bookNumber);
        setChapterNumber(startChapter);
        mAudio.timings().queueFirstTimingOfPage(startChapter);
        return;
    }
    setBookNumber(*bookNumber);
}

std::optional<int> ReadingPlace::firstBookWithText() {
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    if (collection == nullptr) {
        return std::nullopt;
    }
    // The start book first, then every book in order: a book that does not
    // load (a damaged file) or holds no text is passed over.
    std::vector<int> candidates{collection->firstBookIndex()};
    for (int number = 0; number < collection->bookCount(); ++number) {
        candidates.push_back(number);
    }
    for (const int number : candidates) {
        model::Book* book = collection->flattenedBook(number);
        if (book == nullptr) {
            continue;
        }
        // Loading comes first, because an unloaded book shows no chapter with text and would be
        // skipped.
        collection->loading().ensureBookLoaded(*book);
        if (firstChapterWithText(*book) || book->hasIntroduction()) {
            return number;
        }
    }
    return std::nullopt;
}

// From a chapter this returns to the contents screen last visited, or to the first one. With
// contents already showing it goes back one screen, and at the outermost, where the previous
// screen is empty, nothing changes.
void ReadingPlace::showContents() {
    if (mContents == nullptr) {
        return;
    }
    mSongList.hide();
    if (!mState.displayingContents) {
        mState.displayingContents = true;
        mState.contentsScreen =
            mContents->hasPreviousScreens() ? mContents->showCurrentScreen() : mContents->showFirstScreen();
        showCurrentChapter();
        return;
    }
    std::string previous = mContents->showPreviousScreen();
    if (!previous.empty()) {
        mState.contentsScreen = std::move(previous);
        showCurrentChapter();
    }
}

void ReadingPlace::contentsTitlePressed() {
    // A book that does not open leaves the contents standing, since the check comes before any
    // state changes.
    if (model::Book* book = shownBook(); book != nullptr && !mBookCheck.opens(*book)) {
        return;
    }
    mState.displayingContents = false;
    // The book number passed below is the one already held, so the reload is forced to replace the
    // contents page.
    mState.forceReload = true;
    // Read before showBookNumber, which may move the chapter.
    const int chapter = mState.chapterNumber;
    mState.setInitialChapter = false;
    if (showBookNumber(mState.bookNumber)) {
        goToChapter(chapter);
    }
}

std::string ReadingPlace::chapterButtonTitle(int index) const {
    model::Book* book = shownBook();
    if (book == nullptr || index >= book->lastChapterNumber()) {
        return "";
    }
    ALSChapter* chapter = book->currentCoreChapter();
    if (chapter == nullptr) {
        return "";
    }
    // A published chapter character is used as it stands; only the plain number goes through the
    // collection's numerals.
    if (chapter->hasPublishedChapterCharacter()) {
        return chapter->getPublishedChapterCharacter();
    }
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    const std::string number = chapter->getChapterNumberAsString();
    return collection != nullptr ? collection->convertNumerals(number) : number;
}

void ReadingPlace::openSongList() {
    if (mState.pageViewController == nullptr) {
        return;
    }
    mSongList.show(*mState.pageViewController);
    // Updated after the list is shown, so that the bar reflects the open list.
    mBarsDriver.updateNavigationBar();
}

bool ReadingPlace::songListShows() const {
    return mSongList.isShowing();
}

void ReadingPlace::showSong(int number) {
    // Showing the chapter closes the list first.
    setChapterNumber(number);
}

void ReadingPlace::listReturned() {
    // The picked place plays nothing of the chapter left behind.
    mAudio.stopAudio();
}

void ReadingPlace::applyLayoutDirection() {
    mModes.applyAppLayoutDirection();
}

} // namespace vellumry::reading
