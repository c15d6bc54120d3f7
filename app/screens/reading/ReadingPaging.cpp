#include "app/screens/reading/ReadingPaging.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/screens/navigation/BookOpenCheck.h"
#include "app/screens/reading/AudioTimings.h"
#include "app/screens/reading/PlaceWords.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingPlace.h"
#include "app/screens/reading/ReadingScreenModes.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/FeatureSwitches.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"
#include "platform/scripture/AISDisplayWriterIOS.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"

#include <QCoreApplication>

#include <optional>
#include <tuple>
#include <vector>

namespace vellumry::reading {

ReadingPaging::ReadingPaging(Parts parts)
    : mPlace(parts.place), mAudio(parts.audio), mPageOwner(parts.pageOwner), mState(parts.state),
      mContext(parts.context), mPorts(parts.ports), mConfig(parts.config) {}

void ReadingPaging::attach(PageViewController& pager) {
    mPager = &pager;
    pager.setDataSource(this);
    pager.setDelegate(this);
    mSwipeBetweenBooks = services::editionHasFeature(mContext.scripture(), "book-swipe-between-books");
}

int ReadingPaging::pageCount(const model::Book* book) const {
    if (mState.displayingContents) {
        return 1;
    }
    if (book == nullptr) {
        return 0;
    }
    return book->lastChapterNumber() + (book->hasIntroduction() ? 1 : 0);
}

bool ReadingPaging::pagingDirectionsSwapped() const {
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    return collection != nullptr && collection->isTextDirectionRTL() != ReadingScreenModes::interfaceIsRightToLeft();
}

bool ReadingPaging::hasPages(model::Book* book) const {
    // A book beside the shown one gives pages only when it opens, and its
    // twins in the other collections shown too: one that cannot be opened
    // has none to turn to (the reader is told when they turn that way,
    // noPageToTurnTo).
    return book != nullptr && mPlace.bookCheck().bookNotOpening(*book) == nullptr;
}

std::unique_ptr<screens::Screen> ReadingPaging::neighbourPage(bool before, screens::Screen& from) {
    auto* page = dynamic_cast<ScripturePageViewController*>(&from);
    if (page == nullptr || !page->pageIndex()) {
        return nullptr;
    }
    const int index = *page->pageIndex();
    if (pagingDirectionsSwapped()) {
        before = !before;
    }
    // A page of the book beside the shown one (met while passing empty
    // chapters) has its neighbours in its own book.
    int bookNumber = mState.bookNumber;
    model::Book* book = mPlace.shownBook();
    model::Book* twin = mPlace.shownPane2Book();
    bool sameBook = true;
    if (!mState.displayingContents && page->bookNumber() && *page->bookNumber() != mState.bookNumber) {
        std::tie(book, twin) = mPlace.updateCurrentBook(*page->bookNumber(), false, false);
        if (book == nullptr) {
            return nullptr;
        }
        bookNumber = *page->bookNumber();
        sameBook = false;
    }
    if (before) {
        if (index > 0) {
            return makePageViewController(index - 1, "", bookNumber, book, twin, sameBook);
        }
        if (!mSwipeBetweenBooks || mState.displayingContents || bookNumber <= 0) {
            return nullptr;
        }
        auto [previousBook, previousTwin] = mPlace.updateCurrentBook(bookNumber - 1, false, false);
        if (!hasPages(previousBook)) {
            return nullptr;
        }
        const int last = previousBook->lastChapterNumber() - 1 + (previousBook->hasIntroduction() ? 1 : 0);
        return makePageViewController(last, "", bookNumber - 1, previousBook, previousTwin, false);
    }
    const int next = index + 1;
    if (next < pageCount(book)) {
        return makePageViewController(next, "", bookNumber, book, twin, sameBook);
    }
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    if (!mSwipeBetweenBooks || mState.displayingContents || collection == nullptr ||
        bookNumber + 1 >= collection->bookCount()) {
        return nullptr;
    }
    auto [nextBook, nextTwin] = mPlace.updateCurrentBook(bookNumber + 1, false, false);
    if (!hasPages(nextBook)) {
        return nullptr;
    }
    return makePageViewController(0, "", bookNumber + 1, nextBook, nextTwin, false);
}

std::unique_ptr<screens::Screen> ReadingPaging::neighbourPageSkippingEmpty(bool before, screens::Screen& from) {
    std::unique_ptr<screens::Screen> found = neighbourPage(before, from);
    if (!found || !services::editionHasFeature(mContext.scripture(), "hide-empty-chapters")) {
        return found;
    }
    // A neighbour made in another book names that book; the next step looks
    // past it from there.
    while (found) {
        auto* page = dynamic_cast<ScripturePageViewController*>(found.get());
        if (page == nullptr || !page->isEmpty()) {
            return found;
        }
        found = neighbourPage(before, *page);
    }
    return nullptr;
}

std::unique_ptr<screens::Screen> ReadingPaging::viewControllerBefore(PageViewController& /*pager*/,
                                                                     screens::Screen& page) {
    return neighbourPageSkippingEmpty(true, page);
}

std::unique_ptr<screens::Screen> ReadingPaging::viewControllerAfter(PageViewController& /*pager*/,
                                                                    screens::Screen& page) {
    return neighbourPageSkippingEmpty(false, page);
}

std::unique_ptr<ScripturePageViewController>
ReadingPaging::makePageViewController(int pageIndex, const std::string& verse, int bookNumber, model::Book* book,
                                      model::Book* bookPane2, bool sameBook) {
    const int count = pageCount(book);
    if (count == 0 || pageIndex < 0 || pageIndex >= count || (!mState.displayingContents && book == nullptr)) {
        auto plain =
            std::make_unique<ScripturePageViewController>(mContext, mPorts, ScripturePageViewController::Scene::Plain);
        plain->setScriptureView(&mPageOwner);
        return plain;
    }
    auto page = std::make_unique<ScripturePageViewController>(mContext, mPorts);
    page->setScriptureView(&mPageOwner);
    if (mState.displayingContents) {
        page->setPlace({.pageIndex = pageIndex, .bookNumber = -1, .chapterNumber = 0});
        page->loading().setVerseOnLoad("", mState.highlightVerse);
        page->setHtml(mState.contentsScreen);
        page->loadViewIfNeeded();
        return page;
    }
    // A verse highlight applies to one page only.
    page->loading().setVerseOnLoad(verse, mState.highlightVerse);
    mState.highlightVerse = false;
    const int chapter = book->hasIntroduction() ? pageIndex : pageIndex + 1;
    page->setPlace({.pageIndex = pageIndex, .bookNumber = bookNumber, .chapterNumber = chapter});
    // Writing the page reads the chapter's text, which tells whether it is empty.
    auto [html, html2] = pageHtml(*book, chapter, bookPane2, sameBook);
    ALSChapter* coreChapter = book->chapter(chapter);
    page->setEmptyChapter(coreChapter == nullptr || (coreChapter->isEmpty() && !coreChapter->isIntroduction()));
    if (!html.empty()) {
        page->setPane2Html(std::move(html2));
    }
    page->setHtml(std::move(html));
    page->loadViewIfNeeded();
    return page;
}

std::pair<std::string, std::string> ReadingPaging::pageHtml(model::Book& book, int chapter, model::Book* bookPane2,
                                                            bool makeCurrent) {
    services::Scripture& scripture = mContext.scripture();
    model::BookCollection* collection = scripture.currentBookCollection();
    if (collection == nullptr) {
        return {};
    }
    const std::string id1 = collection->id();
    std::string first = withRowNotes(scripture.pageText(id1, &book, chapter, makeCurrent), book, chapter);
    if (!scripture.isTwoPaneLayout()) {
        return {std::move(first), ""};
    }
    const std::string& id2 = scripture.services()->layoutSettings().lastTwoPane2;
    std::string second = bookPane2 != nullptr ? scripture.pageText(id2, bookPane2, chapter, false) : std::string();
    if (!second.empty()) {
        return {std::move(first), std::move(second)};
    }
    // A second pane without the chapter says why (its collection lacks the
    // book or the chapter, or cannot read the book), never a blank ground.
    model::BookCollection* pane2 = scripture.bookCollection(id2);
    if (ALSBookCollection* core = pane2 != nullptr ? pane2->alsBookCollection() : nullptr) {
        const std::optional<QString> why = whyNothingBeside(book, chapter, *pane2, bookPane2);
        second = why ? scripture.messagePageHtml(*core, why->toStdString()) : scripture.blankPageHtml(*core);
    } else if (ALSBookCollection* own = collection->alsBookCollection()) {
        // The layout names no collection that the edition has for the pane.
        second = scripture.messagePageHtml(
            *own, QCoreApplication::translate("ReadingPaging", "No collection is chosen for this pane.").toStdString());
    }
    return {std::move(first), std::move(second)};
}

std::string ReadingPaging::withRowNotes(std::string page, model::Book& book, int chapter) {
    services::Scripture& scripture = mContext.scripture();
    services::EditionServices* services = scripture.services();
    if (page.empty() || services == nullptr ||
        services->layoutSettings().storedLayoutMode() != model::Constants::layoutVerseByVerse) {
        return page;
    }
    const std::vector<std::string>& shown = services->bookCollections().currentBookCollectionIds();
    const ALSBook* core = book.getBook();
    std::vector<AISDisplayWriterIOS::RowNote> notes;
    for (std::size_t row = 1; row < shown.size(); ++row) {
        model::BookCollection* beside = scripture.bookCollection(shown[row]);
        if (beside == nullptr || beside == book.bookCollection()) {
            continue;
        }
        const int index = beside->bookIndex(book.bookId());
        model::Book* same = index >= 0 ? beside->flattenedBook(index) : nullptr;
        // A collection that stores the very same file shows no rows of its
        // own: they would repeat the text.
        if (same != nullptr && same->getBook() != nullptr && core != nullptr &&
            same->getBook()->getFilename() == core->getFilename()) {
            continue;
        }
        if (const std::optional<QString> why = whyNothingBeside(book, chapter, *beside, same)) {
            notes.push_back({static_cast<int32_t>(row), why->toStdString()});
        }
    }
    return AISDisplayWriterIOS::withRowNotes(std::move(page), notes);
}

void ReadingPaging::willTransitionTo(PageViewController& /*pager*/, screens::Screen& pending) {
    pageTransitionWillStart(pending);
}

void ReadingPaging::didFinishAnimating(PageViewController& /*pager*/, bool /*finished*/, screens::Screen* /*previous*/,
                                       bool completed) {
    pageTransitionFinished(completed);
}

void ReadingPaging::noPageToTurnTo(PageViewController& pager, bool forward) {
    // Only the book beside the shown one, past its first or last page, can
    // be what stops a turn.
    auto* page = dynamic_cast<ScripturePageViewController*>(pager.currentPage());
    model::BookCollection* collection = mContext.scripture().currentBookCollection();
    if (!mSwipeBetweenBooks || mState.displayingContents || page == nullptr || !page->bookNumber() ||
        collection == nullptr) {
        return;
    }
    const bool before = pagingDirectionsSwapped() ? forward : !forward;
    if (model::Book* beside = collection->flattenedBook(*page->bookNumber() + (before ? -1 : 1))) {
        mPlace.bookOpens(*beside);
    }
}

void ReadingPaging::pageTransitionWillStart(screens::Screen& pending) {
    auto* page = dynamic_cast<ScripturePageViewController*>(&pending);
    if (page == nullptr) {
        return;
    }
    mNextPageView = page;
    if (mConfig != nullptr) {
        page->setColorTheme(mConfig->getCurrentColorTheme());
    }
    if (mState.fontSizeChanged) {
        page->textStyle().updateFontSize();
    }
}

void ReadingPaging::pageTransitionFinished(bool completed) {
    if (!completed) {
        return;
    }
    mState.switchingToChapterNumber = -1;
    mPagingInProgress = true;
    mState.fontSizeChanged = false;
    if (mState.currentChapterHasAudio) {
        // The page left may be turned back to: it keeps no highlight.
        mAudio.timings().clearTimingHighlight(mState.currentPageView);
        mAudio.timings().clearElementHighlight(mState.currentElementId, mState.currentPageView);
    }
    mAudio.stopChapterAudio();
    if (ScripturePageViewController* page = mNextPageView) {
        mState.currentPageView = page;
        mNextPageView = nullptr;
        // A plain page (past a book with neither chapters nor introduction)
        // names no place: the place stays where it was.
        if (page->bookNumber() && page->chapterNumber()) {
            if (*page->bookNumber() != mState.bookNumber) {
                mState.setInitialChapter = false;
                mPlace.setBookNumber(*page->bookNumber());
            }
            mPlace.goToChapter(*page->chapterNumber());
            // The books' positions were measured on the page left.
            page->scrolling().markPositionsStale();
        }
    }
    mPagingInProgress = false;
}

bool ReadingPaging::turnToNextChapter() {
    if (mPager == nullptr) {
        return false;
    }
    return pagingDirectionsSwapped() ? mPager->turnBackward() : mPager->turnForward();
}

bool ReadingPaging::turnToPreviousChapter() {
    if (mPager == nullptr) {
        return false;
    }
    return pagingDirectionsSwapped() ? mPager->turnForward() : mPager->turnBackward();
}

void ReadingPaging::resetScrollOffsets() {
    mState.scrollOffsetLoad = 0;
    mScrollOffsetPrevious = 0;
    mScrollOffsetNext = 0;
}

bool ReadingPaging::stepChapter(bool forward) {
    // At the book's edge the chapter stays, and so does its audio: the
    // caller has paused it where it needs to.
    model::Book* book = mPlace.shownBook();
    if (book == nullptr || !(forward ? book->hasNextChapter() : book->hasPreviousChapter())) {
        return false;
    }
    mAudio.stopChapterAudio();
    // The chapter left keeps its scroll position for a step back to it; the
    // chapter reached opens where it was left, if it was. The page in place
    // tells how far down its first pane it was last.
    double& left = forward ? mScrollOffsetPrevious : mScrollOffsetNext;
    double& reached = forward ? mScrollOffsetNext : mScrollOffsetPrevious;
    left = mState.currentPageView ? mState.currentPageView->scrolling().scrollFraction() : 0.0;
    mPlace.setChapterNumber(mState.chapterNumber + (forward ? 1 : -1));
    mState.scrollOffsetLoad = reached;
    reached = 0;
    return true;
}

} // namespace vellumry::reading
