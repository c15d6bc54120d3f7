// The reading screen's place: which book and chapter are shown, their
// titles, the moves to a chapter or a reference, and the place kept in the
// stored choices and the reading history.

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/SettingsStore.h"
#include "app/screens/framework/DeviceTraits.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/ReadingPlace.h"
#include "app/screens/reading/ScreenAround.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Contents.h"
#include "app/services/EditionServices.h"
#include "app/services/History.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSReference.h"

#include <QFont>
#include <QToolButton>

#include <optional>
#include <string>

namespace vellumry::reading {

namespace {

// Characters, not bytes: a book name's length as a reader counts it.
qsizetype characterCount(const std::string& text) {
    return QString::fromStdString(text).toUcs4().size();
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
        mScreenModes.applyOrientationLock(*book);
        collection->setCurrentBook(book);
        scripture().factory().updateCurrentBook(book->getBook(), forceReload);
    }
    if (forceReload) {
        collection->loading().loadBook(book);
    } else {
        collection->loading().ensureBookLoaded(*book);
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
    collection->setCurrentBookFound(true);
    mState.pane2Book = placeOf(twin);
    mState.forceReload = false;

    std::string title = book->labels().nameRaw();
    const screens::DeviceTraits traits = traitsAround(*this);
    if (!traits.isPad() && traits.isPortrait() && characterCount(title) > services::Scripture::smallScreenNumber()) {
        title = book->labels().abbreviation();
    }
    setBookButtonTitle(QString::fromStdString(title));
    mPaging.resetScrollOffsets();
    mListening.timings().clear();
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
        mListening.timings().queueFirstTimingOfPage(first);
        if (book->media().isSongBook()) {
            openSongList();
        }
    }
    mState.setInitialChapter = true;
}

void ScriptureViewController::setChapterNumber(int chapterNumber) {
    mState.chapterNumber = chapterNumber;
    showChapter();
}

void ScriptureViewController::showChapter() {
    if (mSongList.isShowing()) {
        mSongList.hide();
    }
    model::BookCollection* collection = scripture().currentBookCollection();
    model::Book* current = collection != nullptr ? collection->currentBook() : nullptr;
    if (current == nullptr) {
        return;
    }
    const int chapter = mState.chapterNumber;
    current->setCurrentChapter(chapter);
    current->loadChapterIfNotAlready(chapter);
    mState.currentElementId.clear();
    current->media().audioInfo();
    if (shownBook() == nullptr || !shownBook()->media().isStoryBook()) {
        mListening.timings().clearCurrent();
    }
    if (services::EditionServices* services = scripture().services()) {
        for (const std::string& id : services->bookCollections().currentBookCollectionIds()) {
            model::BookCollection* other = id != collection->id() ? scripture().bookCollection(id) : nullptr;
            if (other != nullptr && other->currentBookFound() && other->currentBook() != nullptr) {
                other->currentBook()->setCurrentChapter(chapter);
                other->currentBook()->loadChapterIfNotAlready(chapter);
            }
        }
    }
    mState.switchingToChapterNumber = chapter;
    showCurrentChapter();
    mState.prefs->setInteger(model::Constants::chapterNumberKey, chapter);
}

void ScriptureViewController::showCurrentChapter() {
    if (mState.displayingContents) {
        if (mContentsTitle != nullptr && mPlace.contents() != nullptr) {
            mContentsTitle->setText(QString::fromStdString(mPlace.contents()->title()));
        }
        mBarsDriver.updateNavigationBar();
        mBarsDriver.updateActionBar();
        showPage(0, "");
        mBarsDriver.updateNavigationBar();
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
                                           : mPlace.chapterButtonTitle(chapter - 1);
    setChapterButtonTitle(title);
    mListening.prepareAudio();
    mListening.updateAudioButtons(true);
    mBarsDriver.updateNavigationBar();
    mBarsDriver.updateActionBar();
    if (hasFeature("audio-turn-on-at-startup") && mState.currentChapterHasAudio) {
        mListening.turnAudioOn();
    }
}

void ScriptureViewController::showPage(int pageIndex, const std::string& verse) {
    if (!mPaging.pagingInProgress()) {
        mState.fontSizeChanged = false;
        std::unique_ptr<ScripturePageViewController> page =
            mPaging.makePageViewController(pageIndex, verse, mState.bookNumber, shownBook(), shownPane2Book(), true);
        mState.currentPageView = page.get();
        if (mPager != nullptr) {
            PageViewController::Pages pages;
            pages.push_back(std::move(page));
            setViewControllers(*mPager, std::move(pages), PageViewController::Direction::Forward, true, true);
        }
    }
    if (mState.displayingContents || mSongList.isShowing() || shownBook() == nullptr) {
        return;
    }
    context().history().addItem(*shownBook(), mState.chapterNumber, verse);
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
    mPaging.resetScrollOffsets();
    setChapterNumber(chapter);
    mListening.timings().queueFirstTimingOfPage(chapter);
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
    if (shownBook() != nullptr && shownBook()->media().hasTimings()) {
        if (const ALSTiming* timing = shownBook()->media().timing(std::to_string(reference.getFromVerse()))) {
            mListening.timings().queue(timing);
        }
    }
}

} // namespace vellumry::reading
