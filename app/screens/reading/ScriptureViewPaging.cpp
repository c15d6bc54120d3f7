// The reading screen's pages: how a book's pages are numbered, which page
// lies before and after the one shown (also across books and past empty
// chapters), how a page is made, and what a finished turn changes.

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/EditionServices.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSChapter.h"

#include <tuple>

namespace vellumry::reading {

// The contents screen counts as a single page and is tested first, so no book is needed for it.
// Otherwise page indexes run from 0 to the count less one.
int ScriptureViewController::pageCount(const model::Book* book) const {
    if (mState.displayingContents) {
        return 1;
    }
    if (book == nullptr) {
        return 0;
    }
    // An introduction takes a page of its own: a last chapter number of 28 gives 28 pages without
    // one and 29 with one.
    return book->lastChapterNumber() + (book->hasIntroduction() ? 1 : 0);
}

// True when the text and the interface run opposite ways, such as right-to-left text in a
// left-to-right interface. When both run right to left nothing is swapped, and without a
// collection the answer is false.
bool ScriptureViewController::pagingDirectionsSwapped() const {
    model::BookCollection* collection = scripture().currentBookCollection();
    return collection != nullptr && collection->isTextDirectionRTL() != interfaceIsRightToLeft();
}

// Makes the page on one side of `from`, first within its book and then, if swiping between books
// is on, in the next book over. `before` is the pager's side, not the reading order. Null tells
// the pager there is nothing further that way.
std::unique_ptr<screens::Screen> ScriptureViewController::neighbourPage(bool before, screens::Screen& from) {
    auto* page = dynamic_cast<ScripturePageViewController*>(&from);
    // A plain page is given no place by makePageViewController, so it has no index and paging does
    // not continue from it.
    if (page == nullptr || !page->pageIndex()) {
        return nullptr;
    }
    const int index = *page->pageIndex();
    // With the directions swapped, a request for the page before index 4 is answered with index 5.
    if (pagingDirectionsSwapped()) {
        before = !before;
    }
    // A page of the book beside the shown one (met while passing empty
    // chapters) has its neighbours in its own book.
    int bookNumber = mState.bookNumber;
    model::Book* book = shownBook();
    model::Book* twin = shownPane2Book();
    bool sameBook = true;
    // A contents page carries book number -1, which would differ from the current book, so it is
    // kept out of this comparison.
    if (!mState.displayingContents && page->bookNumber() && *page->bookNumber() != mState.bookNumber) {
        std::tie(book, twin) = updateCurrentBook(*page->bookNumber(), false, false);
        if (book == nullptr) {
            return nullptr;
        }
        bookNumber = *page->bookNumber();
        // This flag ends up as `makeCurrent` in pageHtml. It is false for a page from another
        // book, because the reader has not turned to that book yet.
        sameBook = false;
    }
    if (before) {
        if (index > 0) {
            return makePageViewController(index - 1, "", bookNumber, book, twin, sameBook);
        }
        if (!mState.swipeBetweenBooks || mState.displayingContents || bookNumber <= 0) {
            return nullptr;
        }
        auto [previousBook, previousTwin] = updateCurrentBook(bookNumber - 1, false, false);
        if (previousBook == nullptr) {
            return nullptr;
        }
        // The last index of the previous book: 28 chapters give 27, or 28 with an introduction. A
        // book with neither gives -1, for which makePageViewController returns a plain page.
        const int last = previousBook->lastChapterNumber() - 1 + (previousBook->hasIntroduction() ? 1 : 0);
        return makePageViewController(last, "", bookNumber - 1, previousBook, previousTwin, false);
    }
    const int next = index + 1;
    // `next` is compared with the count of the page's own book, which need not be the shown one.
    // With 29 pages, index 28 is the last and paging moves on to the following book.
    if (next < pageCount(book)) {
        return makePageViewController(next, "", bookNumber, book, twin, sameBook);
    }
    model::BookCollection* collection = scripture().currentBookCollection();
    if (!mState.swipeBetweenBooks || mState.displayingContents || collection == nullptr ||
        bookNumber + 1 >= collection->bookCount()) {
        return nullptr;
    }
    auto [nextBook, nextTwin] = updateCurrentBook(bookNumber + 1, false, false);
    if (nextBook == nullptr) {
        return nullptr;
    }
    return makePageViewController(0, "", bookNumber + 1, nextBook, nextTwin, false);
}

// Steps over empty chapters when the edition hides them. `before` is passed on unchanged at each
// step, since neighbourPage applies the swap itself; swapping here too would undo it.
std::unique_ptr<screens::Screen> ScriptureViewController::neighbourPageSkippingEmpty(bool before,
                                                                                   screens::Screen& from) {
    std::unique_ptr<screens::Screen> found = neighbourPage(before, from);
    if (!found || !hasFeature("hide-empty-chapters")) {
        return found;
    }
    // A neighbour made in another book names that book; the next step looks
    // past it from there.
    while (found) {
        auto* page = dynamic_cast<ScripturePageViewController*>(found.get());
        if (page == nullptr || !page->isEmpty()) {
            return found;
        }
        // The empty page serves as the starting point for the next step and is destroyed once its
        // neighbour replaces it. At the end of the books the result is null, which ends the loop.
        found = neighbourPage(before, *page);
    }
    return nullptr;
}

std::unique_ptr<screens::Screen> ScriptureViewController::viewControllerBefore(PageViewController& /*pager*/,
                                                                               screens::Screen& page) {
    return neighbourPageSkippingEmpty(true, page);
}

std::unique_ptr<screens::Screen> ScriptureViewController::viewControllerAfter(PageViewController& /*pager*/,
                                                                              screens::Screen& page) {
    return neighbourPageSkippingEmpty(false, page);
}

// Makes a page and gives it its place, verse and text before loading the view. The result is not
// null: an index out of range, or a book without pages, yields a plain page with no place.
std::unique_ptr<ScripturePageViewController>
ScriptureViewController::makePageViewController(int pageIndex, const std::string& verse, int bookNumber,
                                                model::Book* book, model::Book* bookPane2, bool sameBook) {
    const int count = pageCount(book);
    const ScripturePageViewController::Ports ports{mPorts.webViews, mPorts.animator, mPorts.urlOpener};
    if (count == 0 || pageIndex < 0 || pageIndex >= count || (!mState.displayingContents && book == nullptr)) {
        auto plain = std::make_unique<ScripturePageViewController>(context(), ports,
                                                                   ScripturePageViewController::Scene::Plain);
        plain->setScriptureView(this);
        return plain;
    }
    auto page = std::make_unique<ScripturePageViewController>(context(), ports);
    page->setScriptureView(this);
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
    // With an introduction, index 0 is chapter 0 and index 3 is chapter 3; without one, index 0 is
    // chapter 1 and index 3 is chapter 4.
    const int chapter = book->hasIntroduction() ? pageIndex : pageIndex + 1;
    page->setPlace({.pageIndex = pageIndex, .bookNumber = bookNumber, .chapterNumber = chapter});
    // Writing the page reads the chapter's text, which tells whether it is empty.
    auto [html, html2] = pageHtml(*book, chapter, bookPane2, sameBook);
    ALSChapter* coreChapter = book->chapter(chapter);
    // A missing chapter counts as empty. An introduction does not, even without text, so
    // neighbourPageSkippingEmpty will not pass over it.
    page->setEmptyChapter(coreChapter == nullptr || (coreChapter->isEmpty() && !coreChapter->isIntroduction()));
    if (!html.empty()) {
        page->setPane2Html(std::move(html2));
    }
    page->setHtml(std::move(html));
    page->loadViewIfNeeded();
    return page;
}

// Returns the texts of the first and second pane. The second is empty in a single-pane layout and
// a blank page when the other collection has no matching book. Without a current collection both
// are empty.
std::pair<std::string, std::string> ScriptureViewController::pageHtml(model::Book& book, int chapter,
                                                                      model::Book* bookPane2, bool makeCurrent) {
    model::BookCollection* collection = scripture().currentBookCollection();
    if (collection == nullptr) {
        return {};
    }
    const std::string id1 = collection->id();
    std::string first = scripture().pageText(id1, &book, chapter, makeCurrent);
    if (!scripture().isTwoPaneLayout()) {
        return {std::move(first), ""};
    }
    if (bookPane2 == nullptr) {
        model::BookCollection* own = scripture().bookCollection(id1);
        ALSBookCollection* core = own != nullptr ? own->alsBookCollection() : nullptr;
        std::string blank = core != nullptr ? scripture().blankPageHtml(*core) : std::string();
        return {std::move(first), std::move(blank)};
    }
    const std::string& id2 = scripture().services()->layoutSettings().lastTwoPane2;
    // Both panes show the same chapter number. `makeCurrent` is false here whatever the caller
    // passed, so it applies to the first pane alone.
    return {std::move(first), scripture().pageText(id2, bookPane2, chapter, false)};
}

void ScriptureViewController::willTransitionTo(PageViewController& /*pager*/, screens::Screen& pending) {
    pageTransitionWillStart(pending);
}

void ScriptureViewController::didFinishAnimating(PageViewController& /*pager*/, bool /*finished*/,
                                                 screens::Screen* /*previous*/, bool completed) {
    pageTransitionFinished(completed);
}

void ScriptureViewController::pageTransitionWillStart(screens::Screen& pending) {
    auto* page = dynamic_cast<ScripturePageViewController*>(&pending);
    if (page == nullptr) {
        return;
    }
    mState.nextPageView = page;
    // The page may have been made before the colours or the text size changed, so both are brought
    // up to date before it slides in.
    if (config() != nullptr) {
        page->setColorTheme(config()->getCurrentColorTheme());
    }
    if (mState.fontSizeChanged) {
        page->textStyle().updateFontSize();
    }
}

// Makes the page turned to the current one. An abandoned turn changes nothing here, so a pending
// font size change stays marked for the next turn.
void ScriptureViewController::pageTransitionFinished(bool completed) {
    if (!completed) {
        return;
    }
    mState.switchingToChapterNumber = -1;
    mState.pagingInProgress = true;
    mState.fontSizeChanged = false;
    // Must run before currentPageView is replaced below, as it still has to mean the page being
    // left.
    if (mState.currentChapterHasAudio) {
        // The page left may be turned back to: it keeps no highlight.
        clearTimingHighlight(mState.currentPageView);
        clearElementHighlight(mState.currentElementId, mState.currentPageView);
    }
    stopChapterAudio();
    if (ScripturePageViewController* page = mState.nextPageView) {
        mState.currentPageView = page;
        mState.nextPageView = nullptr;
        // A plain page (past a book with neither chapters nor introduction)
        // names no place: the place stays where it was.
        if (page->bookNumber() && page->chapterNumber()) {
            // The book is set before the chapter, because the chapter number counts within the new
            // book.
            if (*page->bookNumber() != mState.bookNumber) {
                mState.setInitialChapter = false;
                setBookNumber(*page->bookNumber());
            }
            goToChapter(*page->chapterNumber());
            // The books' positions were measured on the page left.
            page->scrolling().markPositionsStale();
        }
    }
    mState.pagingInProgress = false;
}

// Undoes the swap made in neighbourPage: with directions swapped the pager turns backward, asks
// for the page before, and neighbourPage answers with the next index. Both places must use the
// same test, or the button and the page would disagree.
bool ScriptureViewController::turnToNextChapter() {
    return pagingDirectionsSwapped() ? mPager->turnBackward() : mPager->turnForward();
}

bool ScriptureViewController::turnToPreviousChapter() {
    return pagingDirectionsSwapped() ? mPager->turnForward() : mPager->turnBackward();
}

} // namespace vellumry::reading
