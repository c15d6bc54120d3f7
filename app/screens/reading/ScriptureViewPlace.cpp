// The reading screen's place: which book and chapter are shown, their
// titles, the moves to a chapter, a reference or the contents, and the place
// kept in the stored choices and the reading history.

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/SettingsStore.h"
#include "app/screens/framework/DeviceTraits.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Contents.h"
#include "app/services/EditionServices.h"
#include "app/services/History.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSReference.h"

#include <QFont>
#include <QToolButton>

#include <optional>
#include <string>
#include <vector>

namespace vellumry::reading {

namespace {

// Characters, not bytes: a book name's length as a reader counts it.
qsizetype characterCount(const std::string& text) {
    return QString::fromStdString(text).toUcs4().size();
}

// The number of the book's first chapter with text; none when it has none
// (or is not loaded).
std::optional<int32_t> firstChapterWithText(model::Book& book) {
    ALSBook* core = book.getBook();
    const ALSChapter* first = core != nullptr ? core->getFirstNonEmptyChapter() : nullptr;
    return first != nullptr ? std::optional<int32_t>(first->getChapterNumber()) : std::nullopt;
}

// Where the book stands; none for no book.
std::optional<ReadingScreenState::BookPlace> placeOf(const model::Book* book) {
    const model::BookCollection* collection = book != nullptr ? book->bookCollection() : nullptr;
    if (collection == nullptr) {
        return std::nullopt;
    }
    return ReadingScreenState::BookPlace{collection->id(), collection->bookIndex(book->bookId())};
}

model::Book* bookAt(services::Scripture& scripture, const std::optional<ReadingScreenState::BookPlace>& place) {
    model::BookCollection* collection = place ? scripture.bookCollection(place->collectionId) : nullptr;
    return collection != nullptr ? collection->flattenedBook(place->bookNumber) : nullptr;
}

} // namespace

model::Book* ScriptureViewController::shownBook() const {
    return bookAt(scripture(), mState.shownBook);
}

model::Book* ScriptureViewController::shownPane2Book() const {
    return bookAt(scripture(), mState.pane2Book);
}

std::pair<model::Book*, model::Book*> ScriptureViewController::updateCurrentBook(int bookNumber, bool makeCurrent,
                                                                                 bool forceReload) {
    model::BookCollection* collection = scripture().currentBookCollection();
    model::Book* book = collection != nullptr ? collection->flattenedBook(bookNumber) : nullptr;
    if (book == nullptr) {
        return {nullptr, nullptr};
    }
    if (makeCurrent) {
        mState.shownBook = ReadingScreenState::BookPlace{collection->id(), bookNumber};
        applyOrientationLock(*book);
        collection->mCurrentBook = book;
        scripture().factory().updateCurrentBook(book->getBook(), forceReload);
    }
    if (forceReload) {
        collection->loadBook(book);
    } else {
        collection->ensureBookLoaded(*book);
    }
    model::Book* twin = nullptr;
    if (services::EditionServices* services = scripture().services()) {
        const std::string& pane2 = services->layoutSettings().lastTwoPane2;
        for (const std::string& id : services->bookCollections().currentBookCollectionIds()) {
            if (id == collection->id()) {
                continue;
            }
            model::Book* same = scripture().currentBook(*book, id);
            if (same != nullptr && scripture().isTwoPaneLayout() && id == pane2) {
                twin = same;
            }
        }
    }
    return {book, twin};
}

void ScriptureViewController::setBookNumber(int bookNumber) {
    model::BookCollection* collection = scripture().currentBookCollection();
    if (collection == nullptr || collection->flattenedBook(bookNumber) == nullptr) {
        return;
    }
    mState.bookNumber = bookNumber;
    showBook();
}

void ScriptureViewController::showBook() {
    auto [book, twin] = updateCurrentBook(mState.bookNumber, true, mState.forceReload);
    model::BookCollection* collection = scripture().currentBookCollection();
    collection->currentBookFound = true;
    mState.pane2Book = placeOf(twin);
    mState.forceReload = false;

    std::string title = book->nameRaw();
    const screens::DeviceTraits traits = navigator() != nullptr
                                             ? navigator()->traits().current()
                                             : screens::DeviceTraits::forWindowSize(window()->size());
    if (!traits.isPad() && traits.isPortrait() && characterCount(title) > services::Scripture::smallScreenNumber()) {
        title = book->abbreviation();
    }
    setBookButtonTitle(QString::fromStdString(title));
    resetScrollOffsets();
    mState.currentTiming.reset();
    mState.queuedTiming.reset();
    mState.prefs->setInteger(model::Constants::bookNumberKey, mState.bookNumber);

    if (mState.setInitialChapter) {
        int first = 0;
        if (book->chapterCount() > 0) {
            first = 1;
        } else if (const std::optional<int32_t> withText = firstChapterWithText(*book)) {
            // The edition does not count the chapters: those the book holds.
            first = *withText;
        } else if (!book->hasIntroduction()) {
            return;
        }
        setChapterNumber(first);
        queueFirstTimingOfPage(first);
        if (book->isSongBook()) {
            showSongList();
        }
    }
    mState.setInitialChapter = true;
}

void ScriptureViewController::setChapterNumber(int chapterNumber) {
    mState.chapterNumber = chapterNumber;
    showChapter();
}

void ScriptureViewController::showChapter() {
    if (mState.displayingSongList) {
        closeSongList();
    }
    model::BookCollection* collection = scripture().currentBookCollection();
    model::Book* current = collection != nullptr ? collection->mCurrentBook : nullptr;
    if (current == nullptr) {
        return;
    }
    const int chapter = mState.chapterNumber;
    current->setCurrentChapter(chapter);
    current->loadChapterIfNotAlready(chapter);
    mState.currentElementId.clear();
    current->audioInfo();
    if (shownBook() == nullptr || !shownBook()->isStoryBook()) {
        mState.currentTiming.reset();
    }
    if (services::EditionServices* services = scripture().services()) {
        for (const std::string& id : services->bookCollections().currentBookCollectionIds()) {
            model::BookCollection* other = id != collection->id() ? scripture().bookCollection(id) : nullptr;
            if (other != nullptr && other->currentBookFound && other->mCurrentBook != nullptr) {
                other->mCurrentBook->setCurrentChapter(chapter);
                other->mCurrentBook->loadChapterIfNotAlready(chapter);
            }
        }
    }
    mState.switchingToChapterNumber = chapter;
    showCurrentChapter();
    mState.prefs->setInteger(model::Constants::chapterNumberKey, chapter);
}

void ScriptureViewController::showCurrentChapter() {
    if (mState.displayingContents) {
        if (mContentsTitle != nullptr && mContents != nullptr) {
            mContentsTitle->setText(QString::fromStdString(mContents->title()));
        }
        updateNavigationBar();
        updateActionBar();
        showPage(0, "");
        updateNavigationBar();
        return;
    }
    model::Book* book = shownBook();
    if (book == nullptr) {
        return;
    }
    const int chapter = mState.chapterNumber;
    showPage(book->hasIntroduction() ? chapter : chapter - 1, mState.mVerseNumber);
    mState.mVerseNumber.clear();
    model::BookCollection* collection = scripture().currentBookCollection();
    const std::string title = chapter == 0 ? (collection != nullptr ? collection->introductionSymbol() : "")
                                           : chapterButtonTitle(chapter - 1);
    setChapterButtonTitle(title);
    prepareAudio();
    updateAudioButtons(true);
    updateNavigationBar();
    updateActionBar();
    if (hasFeature("audio-turn-on-at-startup") && mState.currentChapterHasAudio) {
        turnAudioOn();
    }
}

void ScriptureViewController::showPage(int pageIndex, const std::string& verse) {
    if (!mState.pagingInProgress) {
        mState.fontSizeChanged = false;
        std::unique_ptr<ScripturePageViewController> page =
            makePageViewController(pageIndex, verse, mState.bookNumber, shownBook(), shownPane2Book(), true);
        mState.currentPageView = page.get();
        if (mPager != nullptr) {
            PageViewController::Pages pages;
            pages.push_back(std::move(page));
            setViewControllers(*mPager, std::move(pages), PageViewController::Direction::Forward, true, true);
        }
    }
    if (mState.displayingContents || mState.displayingSongList || shownBook() == nullptr) {
        return;
    }
    context().history().addItem(*shownBook(), mState.chapterNumber, verse);
}

std::string ScriptureViewController::chapterButtonTitle(int index) {
    model::Book* book = shownBook();
    if (book == nullptr || index >= book->lastChapterNumber()) {
        return "";
    }
    ALSChapter* chapter = book->currentCoreChapter();
    if (chapter == nullptr) {
        return "";
    }
    if (chapter->hasPublishedChapterCharacter()) {
        return chapter->getPublishedChapterCharacter();
    }
    model::BookCollection* collection = scripture().currentBookCollection();
    const std::string number = chapter->getChapterNumberAsString();
    return collection != nullptr ? collection->convertNumerals(number) : number;
}

void ScriptureViewController::setChapterButtonTitle(const std::string& title) {
    std::string text = title;
    if (hasFeature("show-chapter-selector")) {
        model::BookCollection* collection = scripture().currentBookCollection();
        const std::string mark(model::Constants::dropDownMark);
        if (collection != nullptr && collection->isTextDirectionRTL()) {
            text = mark + " " + title;
        } else {
            text = title + " " + mark;
        }
    }
    if (mChapterButton != nullptr) {
        mChapterButton->setText(QString::fromStdString(text));
        // Said as words: a number and a triangle alone say nothing.
        mChapterButton->setAccessibleName(tr("Chapter %1").arg(QString::fromStdString(title)));
        if (services::EditionServices* services = scripture().services()) {
            model::BookCollection* collection = scripture().currentBookCollection();
            const QString family = QString::fromStdString(services->fontManager().chapterSelectorFontName(collection));
            if (!family.isEmpty()) {
                QFont font(family);
                font.setPixelSize(services->fontManager().fontSize("ui.selector.chapter", 17, collection));
                mChapterButton->setFont(font);
            }
        }
    }
}

QString ScriptureViewController::bookButtonTitle() const {
    return mBookButton != nullptr ? mBookButton->text() : QString();
}

QString ScriptureViewController::chapterButtonText() const {
    return mChapterButton != nullptr ? mChapterButton->text() : QString();
}

bool ScriptureViewController::goToChapter(int32_t chapter) {
    if (shownBook() == nullptr || !shownBook()->isValidChapter(chapter)) {
        return false;
    }
    resetScrollOffsets();
    setChapterNumber(chapter);
    queueFirstTimingOfPage(chapter);
    return true;
}

bool ScriptureViewController::nextChapter() {
    return stepChapter(true);
}

bool ScriptureViewController::previousChapter() {
    return stepChapter(false);
}

bool ScriptureViewController::stepChapter(bool forward) {
    // At the book's edge the chapter stays, and so does its audio: the
    // caller has paused it where it needs to.
    if (shownBook() == nullptr || !(forward ? shownBook()->hasNextChapter() : shownBook()->hasPreviousChapter())) {
        return false;
    }
    stopChapterAudio();
    // The chapter left keeps its scroll position for a step back to it; the
    // chapter reached opens where it was left, if it was.
    double& left = forward ? mState.scrollOffsetPrevious : mState.scrollOffsetNext;
    double& reached = forward ? mState.scrollOffsetNext : mState.scrollOffsetPrevious;
    left = currentScrollFraction();
    setChapterNumber(mState.chapterNumber + (forward ? 1 : -1));
    mState.scrollOffsetLoad = reached;
    reached = 0;
    return true;
}

void ScriptureViewController::goToReference(const ALSReference& reference, bool highlightVerse) {
    model::BookCollection* collection = scripture().currentBookCollection();
    model::Book* book = collection != nullptr ? collection->wrappedBook(reference) : nullptr;
    if (book == nullptr || !book->index()) {
        return;
    }
    mState.displayingContents = false;
    const int chapter = reference.getChapterNumber();
    mState.setInitialChapter = false;
    setBookNumber(*book->index());
    mState.highlightVerse = highlightVerse;
    if (chapter == 0 && !book->hasIntroduction()) {
        goToChapter(1);
        return;
    }
    mState.mVerseNumber = std::to_string(reference.getFromVerse());
    if (!goToChapter(chapter)) {
        return;
    }
    if (shownBook() != nullptr && shownBook()->hasTimings()) {
        if (const ALSTiming* timing = shownBook()->timing(std::to_string(reference.getFromVerse()))) {
            mState.currentTiming = timingNumber(timing);
            mState.queuedTiming = timingNumber(timing);
        }
    }
}

void ScriptureViewController::showContents() {
    if (mContents == nullptr) {
        return;
    }
    if (mState.displayingSongList) {
        closeSongList();
    }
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

void ScriptureViewController::contentsTitlePressed() {
    mState.displayingContents = false;
    mState.forceReload = true;
    const int chapter = mState.chapterNumber;
    mState.setInitialChapter = false;
    setBookNumber(mState.bookNumber);
    goToChapter(chapter);
}

void ScriptureViewController::showFirstPlace() {
    model::BookCollection* collection = scripture().currentBookCollection();
    const std::optional<int> bookNumber = firstBookWithText();
    if (collection == nullptr || !bookNumber) {
        if (collection != nullptr) {
            setBookNumber(collection->firstBookIndex);
        }
        return;
    }
    model::Book* book = collection->flattenedBook(*bookNumber);
    // The edition opened now (the screen may have been made before it was).
    const ALSAppLibrary* library = scripture().loadedLibrary();
    const ALSConfig* configuration = library != nullptr ? &library->getConfig() : nullptr;
    const int32_t startChapter = configuration != nullptr ? configuration->getStartChapterNumber() : -1;
    if (configuration != nullptr && book->bookId() == configuration->getStartBookId() && startChapter > 0 &&
        book->isValidChapter(startChapter)) {
        mState.setInitialChapter = false;
        setBookNumber(*bookNumber);
        setChapterNumber(startChapter);
        queueFirstTimingOfPage(startChapter);
        return;
    }
    setBookNumber(*bookNumber);
}

std::optional<int> ScriptureViewController::firstBookWithText() {
    model::BookCollection* collection = scripture().currentBookCollection();
    if (collection == nullptr) {
        return std::nullopt;
    }
    // The start book first, then every book in order: a book that does not
    // load (a damaged file) or holds no text is passed over.
    std::vector<int> candidates{collection->firstBookIndex};
    for (int number = 0; number < collection->bookCount(); ++number) {
        candidates.push_back(number);
    }
    for (const int number : candidates) {
        model::Book* book = collection->flattenedBook(number);
        if (book == nullptr) {
            continue;
        }
        collection->ensureBookLoaded(*book);
        if (firstChapterWithText(*book) || book->hasIntroduction()) {
            return number;
        }
    }
    return std::nullopt;
}

bool ScriptureViewController::restoreBookAndChapter() {
    model::BookCollection* collection = scripture().currentBookCollection();
    const std::optional<std::int64_t> bookNumber = mState.prefs->integer(model::Constants::bookNumberKey);
    if (collection == nullptr || !bookNumber || *bookNumber < 0 || *bookNumber >= collection->bookCount()) {
        return false;
    }
    const std::optional<std::int64_t> chapterNumber = mState.prefs->integer(model::Constants::chapterNumberKey);
    if (!chapterNumber) {
        return false;
    }
    // A place the edition no longer has (the edition changed since) is not
    // restored: the reader starts at the first book instead of a blank page.
    model::Book* book = updateCurrentBook(static_cast<int>(*bookNumber), false, false).first;
    if (book == nullptr || !book->isValidChapter(static_cast<int32_t>(*chapterNumber))) {
        return false;
    }
    mState.setInitialChapter = false;
    setBookNumber(static_cast<int>(*bookNumber));
    setChapterNumber(static_cast<int>(*chapterNumber));
    queueFirstTimingOfPage(static_cast<int>(*chapterNumber));
    return true;
}

} // namespace vellumry::reading
