// The book and chapter shown, their titles in the bar, the moves to a
// chapter or a reference, and the place kept in the stored choices and the
// reading history.

#include "app/screens/reading/ReadingPlace.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/SettingsStore.h"
#include "app/screens/framework/DeviceTraits.h"
#include "app/screens/reading/AudioTimings.h"
#include "app/screens/reading/KeptVerse.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ReadingBars.h"
#include "app/screens/reading/ReadingBarsDriver.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingPaging.h"
#include "app/screens/reading/ReadingScreenModes.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScreenAround.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Contents.h"
#include "app/services/EditionServices.h"
#include "app/services/FeatureSwitches.h"
#include "app/services/History.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSReference.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QToolButton>

#include <optional>
#include <string>
#include <utility>

namespace vellumry::reading {

namespace {

// Characters, not bytes: a book name's length as a reader counts it.
qsizetype characterCount(const std::string& text) {
    // toUcs4 gives one entry per code point, so a letter of two or three UTF-8 bytes counts once,
    // and so does a character that QString itself holds as a surrogate pair.
    return QString::fromStdString(text).toUcs4().size();
}

// Where the book stands; none for no book.
std::optional<ReadingScreenState::BookPlace> placeOf(const model::Book* book) {
    // A book that belongs to no collection has no place either, and is treated like no book.
    const model::BookCollection* collection = book != nullptr ? book->bookCollection() : nullptr;
    if (collection == nullptr) {
        return std::nullopt;
    }
    // The place is a collection id and a position, not a pointer, so it has to be turned back into
    // a book with bookAt at each use.
    return ReadingScreenState::BookPlace{collection->id(), collection->bookIndex(book->bookId())};
}

// The reverse of placeOf. An empty place, a collection id that is not found and a position without
// a book all end as null, so callers test the result.
model::Book* bookAt(services::Scripture& scripture, const std::optional<ReadingScreenState::BookPlace>& place) {
    model::BookCollection* collection = place ? scripture.bookCollection(place->collectionId) : nullptr;
    return collection != nullptr ? collection->flattenedBook(place->bookNumber) : nullptr;
}

} // namespace

model::Book* ReadingPlace::shownBook() const {
    return bookAt(mContext.scripture(), mState.shownBook);
}

model::Book* ReadingPlace::shownPane2Book() const {
    return bookAt(mContext.scripture(), mState.pane2Book);
}

int ReadingPlace::bookNumber() const {
    return mState.bookNumber;
}

int ReadingPlace::chapterNumber() const {
    return mState.chapterNumber;
}

void ReadingPlace::setForceReload(bool forceReload) {
    mState.forceReload = forceReload;
}

void ReadingPlace::setInitialChapter(bool setInitialChapter) {
    mState.setInitialChapter = setInitialChapter;
}

// Takes note of where the panes stand, for showPage to use on the next page. When there is nothing
// to note (no page, no book, the contents screen, a page without a chapter), an earlier note is
// dropped too, so that it cannot be applied to a later page.
void ReadingPlace::keepPlace() {
    const ScripturePageViewController* page = mState.currentPageView;
    const model::Book* book = shownBook();
    if (page == nullptr || book == nullptr || mState.displayingContents || !page->chapterNumber()) {
        mKeptPlace.reset();
        return;
    }
    // The chapter comes from the page itself and not from mState.chapterNumber, because showPage
    // compares it with the new page's own chapter number.
    mKeptPlace = KeptChapterPlace{book->bookId(), *page->chapterNumber(), page->scrolling().keepPlace()};
}

std::pair<model::Book*, model::Book*> ReadingPlace::updateCurrentBook(int bookNumber, bool makeCurrent,
                                                                      bool forceReload) {
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    model::Book* book = collection != nullptr ? collection->flattenedBook(bookNumber) : nullptr;
    if (book == nullptr) {
        return {nullptr, nullptr};
    }
    if (makeCurrent) {
        // Only the place of the book is recorded here; mState.bookNumber is the caller's to set,
        // as showBookNumber does before it calls showBook.
        mState.shownBook = ReadingScreenState::BookPlace{collection->id(), bookNumber};
        mModes.applyOrientationLock(*book);
        collection->setCurrentBook(book);
        mContext.scripture().factory().updateCurrentBook(book->getBook(), forceReload);
    }
    // The book is loaded in either case, also when it is not made the shown one.
    if (forceReload) {
        collection->loading().loadBook(book);
    } else {
        collection->loading().ensureBookLoaded(*book);
    }
    model::Book* twin = nullptr;
    if (services::EditionServices* services = mContext.scripture().services()) {
        const std::string& pane2 = services->layoutSettings().lastTwoPane2;
        for (const std::string& id : services->bookCollections().currentBookCollectionIds()) {
            if (id == collection->id()) {
                continue;
            }
            // The lookup runs for each other collection and in any layout; its result is returned
            // only for the collection of pane 2 while the two-pane layout is on. In other layouts
            // the twin stays null.
            model::Book* same = mContext.scripture().currentBook(*book, id);
            if (same != nullptr && mContext.scripture().isTwoPaneLayout() && id == pane2) {
                twin = same;
            }
        }
    }
    return {book, twin};
}

// All tests come before the first change to the place: a position without a book returns at once,
// and a book that does not open leaves the page and mState.bookNumber as they were.
bool ReadingPlace::showBookNumber(int bookNumber) {
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    model::Book* book = collection != nullptr ? collection->flattenedBook(bookNumber) : nullptr;
    if (book == nullptr) {
        return false;
    }
    // The place shown again (a new layout, the settings) needs its own pane
    // only: a second pane that cannot read the book says so itself.
    if (!(mState.forceReload ? mBookCheck.opensInItsPane(*book) : mBookCheck.opens(*book))) {
        // The page stays; the next book shown chooses its first chapter.
        mState.setInitialChapter = true;
        return false;
    }
    // Shown again, the verse by verse pages leave out the rows of a
    // collection that cannot read the book: the reader is told why, wherever
    // on the page they are.
    if (mState.forceReload) {
        mBookCheck.tellRowsNotOpening(*book);
    }
    // Set before showBook, which takes the book to show from this number.
    mState.bookNumber = bookNumber;
    showBook();
    return true;
}

// Expects mState.bookNumber to name a book of the current collection, since the collection and the
// book are used here without a null test. It sets up the book, and makes a page only when the
// first chapter is to be chosen here.
void ReadingPlace::showBook() {
    auto [book, twin] = updateCurrentBook(mState.bookNumber, true, mState.forceReload);
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    collection->setCurrentBookFound(true);
    mState.pane2Book = placeOf(twin);
    // The reload request serves one book. It is cleared only after updateCurrentBook has been
    // given it; clearing it earlier would lose the reload.
    mState.forceReload = false;

    std::string title = book->labels().nameRaw();
    const screens::DeviceTraits traits = traitsAround(mScreen);
    // The abbreviation is used only when all three conditions hold. A name of exactly
    // smallScreenNumber() characters still shows in full; one character more is shortened.
    if (!traits.isPad() && traits.isPortrait() && characterCount(title) > services::Scripture::smallScreenNumber()) {
        title = book->labels().abbreviation();
    }
    setBookButtonTitle(QString::fromStdString(title));
    mPaging.resetScrollOffsets();
    // The timings of the book left go before the new chapter is shown. Further down, the first
    // timing of the new page is queued, and clearing after that would drop it.
    mAudio.timings().clear();
    storePlace(model::Constants::bookNumberKey, mState.bookNumber);

    // False means that the caller shows the chapter itself, as goToReference and
    // rebuildCurrentChapter do. Choosing one here as well would make a page that is replaced at
    // once.
    if (mState.setInitialChapter) {
        // Stays 0, the introduction, when the book has an introduction but no chapter to open at.
        // A book counted with 28 chapters opens at 1; one without a count whose first text is in
        // chapter 3 opens at 3.
        int first = 0;
        // A counted book that holds no chapter but its introduction opens
        // there, not at an empty page.
        if (book->chapterCount() > 0 && !onlyIntroduction(*book)) {
            first = 1;
        } else if (const std::optional<int32_t> withText = firstChapterWithText(*book)) {
            // The edition does not count the chapters: those the book holds.
            first = *withText;
        } else if (!book->hasIntroduction()) {
            // With neither chapters nor an introduction there is no page to make. The flag is
            // still true here, so the next book chooses its first chapter as usual.
            return;
        }
        setChapterNumber(first);
        mAudio.timings().queueFirstTimingOfPage(first);
        // Opened after setChapterNumber, because showChapter hides the song list; the other way
        // round the list would be gone again at once.
        if (book->media().isSongBook()) {
            openSongList();
        }
    }
    // A false flag holds for one book only, so callers that show their own chapter must set it
    // before each call.
    mState.setInitialChapter = true;
}

// The number is not checked here. goToChapter is the way in for a chapter that the book may not
// have.
void ReadingPlace::setChapterNumber(int chapterNumber) {
    mState.chapterNumber = chapterNumber;
    showChapter();
}

// Works on the collection's current book, so updateCurrentBook must have made the book current
// first. The chapter is loaded in the current collection and then in the others before the page is
// made from it.
void ReadingPlace::showChapter() {
    mSongList.hide();
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    model::Book* current = collection != nullptr ? collection->currentBook() : nullptr;
    if (current == nullptr) {
        return;
    }
    const int chapter = mState.chapterNumber;
    current->setCurrentChapter(chapter);
    current->loadChapterIfNotAlready(chapter);
    mState.currentElementId.clear();
    current->media().audioInfo();
    // A story book keeps its current timing from one chapter to the next; for other books it is
    // cleared with the chapter left.
    if (shownBook() == nullptr || !shownBook()->media().isStoryBook()) {
        mAudio.timings().clearCurrent();
    }
    if (services::EditionServices* services = mContext.scripture().services()) {
        for (const std::string& id : services->bookCollections().currentBookCollectionIds()) {
            // The current collection was dealt with above and is passed over here as null. Of the
            // others, only those marked as having found the book follow to the new chapter.
            model::BookCollection* other = id != collection->id() ? mContext.scripture().bookCollection(id) : nullptr;
            if (other != nullptr && other->currentBookFound() && other->currentBook() != nullptr) {
                other->currentBook()->setCurrentChapter(chapter);
                other->currentBook()->loadChapterIfNotAlready(chapter);
            }
        }
    }
    mState.switchingToChapterNumber = chapter;
    showCurrentChapter();
    storePlace(model::Constants::chapterNumberKey, chapter);
}

// The contents screen is a single page, index 0, without verse or audio, so that branch returns
// before the chapter steps.
void ReadingPlace::showCurrentChapter() {
    if (mState.displayingContents) {
        showContentsTitle();
        mBarsDriver.updateBars();
        showPage(0, "");
        mBarsDriver.updateNavigationBar();
        return;
    }
    model::Book* book = shownBook();
    if (book == nullptr) {
        return;
    }
    const int chapter = mState.chapterNumber;
    // With an introduction, page 0 is the introduction and chapter 5 is page 5; without one,
    // chapter 5 is page 4. Chapter 0 of a book without an introduction would give -1, which is why
    // goToReference turns it into chapter 1.
    showPage(book->hasIntroduction() ? chapter : chapter - 1, mState.mVerseNumber);
    // The verse is meant for one page only. showPage holds it by reference and passes it to the
    // history as its last step, so it can be cleared only after that call.
    mState.mVerseNumber.clear();
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    // Titles are counted from chapter 1 whether or not there is an introduction: chapter 5 asks
    // for index 4 in both cases, unlike the page index above.
    const std::string title = chapter == 0 ? (collection != nullptr ? collection->introductionSymbol() : "")
                                           : chapterButtonTitle(chapter - 1);
    setChapterButtonTitle(title);
    mAudio.prepareAudio();
    mAudio.updateAudioButtons();
    mBarsDriver.updateBars();
    if (services::editionHasFeature(mContext.scripture(), "audio-turn-on-at-startup") &&
        mState.currentChapterHasAudio) {
        mAudio.turnAudioOn();
    }
}

void ReadingPlace::showPage(int pageIndex, const std::string& verse) {
    // A place kept is for the next page only.
    const std::optional<KeptChapterPlace> kept = std::exchange(mKeptPlace, std::nullopt);
    // Stays false when no page is made because paging is in progress; the verses stored for the
    // panes are then cleared as for a page that opens elsewhere.
    bool keptPlaceShown = false;
    if (!mPaging.pagingInProgress()) {
        mState.fontSizeChanged = false;
        std::unique_ptr<ScripturePageViewController> page =
            mPaging.makePageViewController(pageIndex, verse, mState.bookNumber, shownBook(), shownPane2Book(), true);
        // The place is used only for the same book, compared by id so that a reloaded book still
        // matches, and the same chapter. A place kept in chapter 3 is ignored by a page of chapter
        // 4, and a verse asked for goes first.
        if (kept && verse.empty() && !mState.displayingContents && shownBook() != nullptr &&
            shownBook()->bookId() == kept->bookId && page->chapterNumber() == kept->chapter) {
            page->scrolling().scrollOnLoadTo(kept->panes);
            keptPlaceShown = true;
        }
        mState.currentPageView = page.get();
        if (mState.pageViewController != nullptr) {
            PageViewController::Pages pages;
            // Ownership moves on with the pages, so page is empty from here;
            // mState.currentPageView, taken before the move, does not own what it points to.
            pages.push_back(std::move(page));
            setViewControllers(*mState.pageViewController, std::move(pages), PageViewController::Direction::Forward,
                               true, true);
        }
    }
    // A contents screen or an open song list is not a passage being read: it leaves the stored
    // verses alone and adds nothing to the history.
    if (mState.displayingContents || mSongList.isShowing() || shownBook() == nullptr) {
        return;
    }
    // A page that opens elsewhere than where the reader was has no verse
    // of theirs until it comes to rest.
    if (!keptPlaceShown && showsStoredPlace()) {
        for (const bool pane1 : {true, false}) {
            storeVerse(*mState.prefs, pane1, std::nullopt);
        }
    }
    mContext.history().addItem(*shownBook(), mState.chapterNumber, verse);
}

void ReadingPlace::paneRestsAtVerse(bool pane1, std::optional<int32_t> verse) {
    if (mState.displayingContents || shownBook() == nullptr || !showsStoredPlace()) {
        return;
    }
    // Pane 2 is kept in the two-pane layout only; in the others pane 1
    // is all there is.
    const bool twoPanes = mContext.scripture().isTwoPaneLayout();
    if (!pane1 && !twoPanes) {
        return;
    }
    storeVerse(*mState.prefs, pane1, verse);
    // Removes a verse that pane 2 may have left from an earlier two-pane layout.
    if (!twoPanes) {
        storeVerse(*mState.prefs, false, std::nullopt);
    }
}

void ReadingPlace::keepVersesShown() {
    const ScripturePageViewController* page = mState.currentPageView;
    if (page == nullptr) {
        return;
    }
    for (const bool pane1 : {true, false}) {
        // No value means that the pane was not measured, and what is stored for it stays. A 0 is
        // the chapter's top and is passed on as none, while 12 is passed on as 12.
        if (const std::optional<int32_t> verse = page->scrolling().verseAtTop(pane1)) {
            paneRestsAtVerse(pane1, *verse > 0 ? verse : std::nullopt);
        }
    }
}

bool ReadingPlace::showsStoredPlace() const {
    // With (4, 1) shown in stead, this is false at book 4, chapter 1, and true as soon as the
    // chapter is 2, even before storePlace has dropped the pair.
    return !mShowingInStead && !(mShownInStead && *mShownInStead == std::pair(mState.bookNumber, mState.chapterNumber));
}

void ReadingPlace::storePlace(std::string_view key, int value) {
    // While the substitute is being put up, its book and chapter are stored in separate steps, and
    // neither may overwrite the stored place.
    if (mShowingInStead) {
        return;
    }
    if (mShownInStead) {
        if (*mShownInStead == std::pair(mState.bookNumber, mState.chapterNumber)) {
            return;
        }
        // The reader moved on: the place now shown is theirs to keep.
        mShownInStead.reset();
        // Both numbers are written whichever key was passed, since neither was stored while the
        // substitute was shown. Going from (4, 1) to chapter 3 passes only the chapter, yet book 4
        // has to be stored with it.
        mState.prefs->setInteger(model::Constants::bookNumberKey, mState.bookNumber);
        mState.prefs->setInteger(model::Constants::chapterNumberKey, mState.chapterNumber);
        return;
    }
    mState.prefs->setInteger(key, value);
}

void ReadingPlace::setChapterButtonTitle(const std::string& title) {
    std::string text = title;
    if (services::editionHasFeature(mContext.scripture(), "show-chapter-selector")) {
        model::BookCollection* collection = mContext.scripture().currentBookCollection();
        const std::string mark(model::Constants::dropDownMark);
        // The mark stands at the reading end of the title: after it in left-to-right text, before
        // it in right-to-left text.
        if (collection != nullptr && collection->isTextDirectionRTL()) {
            text = mark + " " + title;
        } else {
            text = title + " " + mark;
        }
    }
    if (QToolButton* chapterButton = mBarsDriver.chapterButton()) {
        chapterButton->setText(QString::fromStdString(text));
        // Said as words: a number and a triangle alone say nothing.
        chapterButton->setAccessibleName(
            QCoreApplication::translate("ReadingPlace", "Chapter %1").arg(QString::fromStdString(title)));
        if (services::EditionServices* services = mContext.scripture().services()) {
            model::BookCollection* collection = mContext.scripture().currentBookCollection();
            const QString family = QString::fromStdString(services->fontManager().chapterSelectorFontName(collection));
            // Without a font name for the selector, the button keeps the font and size it has.
            if (!family.isEmpty()) {
                QFont font(family);
                font.setPixelSize(services->fontManager().fontSize("ui.selector.chapter", 17, collection));
                chapterButton->setFont(font);
            }
        }
    }
}

// The chapter is tested before anything changes. The old scroll offsets are dropped before the new
// page is made, and the timing is queued after it, in the same order as in showBook.
bool ReadingPlace::goToChapter(int32_t chapter) {
    if (shownBook() == nullptr || !shownBook()->isValidChapter(chapter)) {
        return false;
    }
    mPaging.resetScrollOffsets();
    setChapterNumber(chapter);
    mAudio.timings().queueFirstTimingOfPage(chapter);
    return true;
}

void ReadingPlace::goToReference(const ALSReference& reference, bool highlightVerse) {
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    // A place the edition does not have, or a book that cannot be opened,
    // leaves everything as it was, the contents screen too.
    model::Book* book = collection != nullptr ? placeOpens(*collection, reference, false) : nullptr;
    if (book == nullptr) {
        return;
    }
    const int chapter = reference.getChapterNumber();
    // Must be off before the chapter is shown, or showCurrentChapter would put up the contents
    // screen again.
    mState.displayingContents = false;
    // Makes showBook set up the book without a page, so that goToChapter below makes the only one.
    // If the book is refused, showBookNumber sets the flag back to true.
    mState.setInitialChapter = false;
    if (!showBookNumber(*book->index())) {
        return;
    }
    mState.highlightVerse = highlightVerse;
    // placeOpens lets chapter 0 pass for any book. Without an introduction the reader gets chapter
    // 1 from its top, so no verse is set on this path.
    if (chapter == 0 && !book->hasIntroduction()) {
        goToChapter(1);
        return;
    }
    // Set before goToChapter, because showCurrentChapter hands this verse to the page and then
    // clears it.
    mState.mVerseNumber = std::to_string(reference.getFromVerse());
    if (!goToChapter(chapter)) {
        return;
    }
    // goToChapter has already queued the page's first timing; a verse without a timing of its own
    // leaves it at that.
    if (shownBook() != nullptr && shownBook()->media().hasTimings()) {
        if (const ALSTiming* timing = shownBook()->media().timing(std::to_string(reference.getFromVerse()))) {
            mAudio.timings().queue(timing);
        }
    }
}

void ReadingPlace::goToLinkedPlace(const ALSReference& reference) {
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    model::Book* book = collection != nullptr ? placeOpens(*collection, reference, false) : nullptr;
    if (book == nullptr) {
        return;
    }
    // A chapter the book counts but holds no text of is missing as well.
    const int chapter = reference.getChapterNumber();
    const ALSChapter* found = book->chapter(chapter);
    // An introduction may be empty and still be gone to. For a numbered chapter this is stricter
    // than placeOpens, which asks only whether the number is valid.
    if (found == nullptr || (found->isEmpty() && !found->isIntroduction())) {
        tellPlaceMissing(QString::fromStdString(book->labels().name()), chapter);
        return;
    }
    goToReference(reference, false);
}

// Tests in order whether the book is there, whether it opens and whether it has the chapter, and
// stops at the first failure, so the reader gets the reason that applies and not a second message.
// A book returned from here has an index, which goToReference relies on.
model::Book* ReadingPlace::placeOpens(model::BookCollection& collection, const ALSReference& reference, bool alone) {
    model::Book* book = collection.wrappedBook(reference);
    if (book == nullptr || !book->index()) {
        tellPlaceMissing(QString::fromStdString(reference.getBookId().value_or(std::string())),
                         reference.getChapterNumber());
        return nullptr;
    }
    if (!(alone ? mBookCheck.opensInItsPane(*book) : mBookCheck.opens(*book))) {
        return nullptr;
    }
    const int chapter = reference.getChapterNumber();
    // Chapter 0 passes even when the book has no introduction; goToReference settles that case.
    if (chapter != 0 && !book->isValidChapter(chapter)) {
        tellPlaceMissing(QString::fromStdString(book->labels().name()), chapter);
        return nullptr;
    }
    return book;
}

void ReadingPlace::tellPlaceMissing(const QString& book, int chapter) {
    mBookCheck.tell(QCoreApplication::translate("ReadingPlace", "%1 %2 is not in this edition, so it cannot be shown.")
                        .arg(book)
                        .arg(chapter));
}

void ReadingPlace::setBookButtonTitle(const QString& title) {
    QToolButton* bookButton = mBarsDriver.bookButton();
    if (bookButton == nullptr) {
        return;
    }
    // The mark's length is passed along with its data, so the text need not end in a null
    // character.
    bookButton->setText(
        title + QLatin1Char(' ') +
        QString::fromUtf8(model::Constants::dropDownMark.data(), model::Constants::dropDownMark.size()));
    // The picture book's title gets the full name, also when the button was given the
    // abbreviation.
    if (mBars.imageTitleText() != nullptr && shownBook() != nullptr) {
        mBars.imageTitleText()->setText(QString::fromStdString(shownBook()->labels().nameRaw()));
    }
    services::EditionServices* services = mContext.scripture().services();
    if (services == nullptr) {
        return;
    }
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    const QString family = QString::fromStdString(services->fontManager().selectorBookFontName(collection));
    if (family.isEmpty()) {
        return;
    }
    QFont font(family);
    font.setPixelSize(services->fontManager().fontSize("ui.selector.book", 18, collection, nullptr));
    bookButton->setFont(font);
    if (mBars.imageTitleText() != nullptr) {
        mBars.imageTitleText()->setFont(font);
    }
}

void ReadingPlace::updateNavigationItems() {
    // The page shows the contents screen a link led to: a page made again
    // (a rotation, a reload) shows that one too, and the bar names it.
    if (ScripturePageViewController* page = mState.currentPageView; page != nullptr && page->html()) {
        mState.contentsScreen = *page->html();
    }
    showContentsTitle();
    mBarsDriver.updateNavigationBar();
}

void ReadingPlace::showContentsTitle() {
    // Without a loaded edition there is no contents object, and the title stays as it is.
    if (QToolButton* title = mBarsDriver.contentsTitleButton(); title != nullptr && mContents != nullptr) {
        title->setText(QString::fromStdString(mContents->title()));
    }
}

// The order matters: the numbers and the pane positions are taken while the old page still stands.
// With setInitialChapter off, setBookNumber reloads the book without making a page, so the kept
// place is still there for the page that setChapterNumber makes.
void ReadingPlace::rebuildCurrentChapter() {
    const int book = bookNumber();
    const int chapter = chapterNumber();
    keepPlace();
    mState.forceReload = true;
    mState.setInitialChapter = false;
    setBookNumber(book);
    setChapterNumber(chapter);
}

} // namespace vellumry::reading
