#pragma once

#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ScripturePageViewController.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class ALSConfig;

namespace vellumry::model {
class Book;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::reading {

class ReadingListening;
class ReadingPlace;
class ScriptureView;
struct ReadingScreenState;

// The reading screen's pages: how a book's pages are numbered, which page
// lies before and after the one shown (also across books and past empty
// chapters), how a page is made, what a finished turn changes, and the
// reader's steps and turns from chapter to chapter.
class ReadingPaging final : public PageViewControllerDataSource, public PageViewControllerDelegate {
public:
    // What the paging works with; all but the ports outlive the paging.
    struct Parts {
        // The place it pages through.
        ReadingPlace& place;
        // The chapter audio that a turn or a step leaves behind.
        ReadingListening& audio;
        // The view the pages made report to.
        ScriptureView& pageOwner;
        ReadingScreenState& state;
        services::AppContext& context;
        ScripturePageViewController::Ports ports;
        // The edition's configuration when the screen was made; none before
        // an edition loaded.
        ALSConfig* config = nullptr;
    };
    explicit ReadingPaging(Parts parts);

    // Pages that pager from now on; called once the screen has built it.
    void attach(PageViewController& pager);

    int pageCount(const model::Book* book) const;
    std::unique_ptr<ScripturePageViewController> makePageViewController(int pageIndex, const std::string& verse,
                                                                        int bookNumber, model::Book* book,
                                                                        model::Book* bookPane2, bool sameBook);
    // The first and the second pane's page of that chapter.
    std::pair<std::string, std::string> pageHtml(model::Book& book, int chapter, model::Book* bookPane2,
                                                 bool makeCurrent);
    std::unique_ptr<screens::Screen> neighbourPage(bool before, screens::Screen& from);
    std::unique_ptr<screens::Screen> neighbourPageSkippingEmpty(bool before, screens::Screen& from);
    void pageTransitionWillStart(screens::Screen& pending);
    void pageTransitionFinished(bool completed);
    // True while a finished turn moves the place to the page turned to: the
    // page is in place already.
    bool pagingInProgress() const { return mPagingInProgress; }
    // Whether the pages run on past a book's ends into the books beside it.
    bool swipesBetweenBooks() const { return mSwipeBetweenBooks; }
    void setSwipeBetweenBooks(bool swipe) { mSwipeBetweenBooks = swipe; }

    // The reader's page turns (keys, buttons, a swipe): the next or the
    // previous chapter in reading order, whichever side the pager shows it.
    bool turnToNextChapter();
    bool turnToPreviousChapter();
    // The next or the previous chapter of the shown book, in place at once;
    // false at the book's edge.
    bool nextChapter() { return stepChapter(true); }
    bool previousChapter() { return stepChapter(false); }
    // A new place forgets the scroll positions kept for a step back.
    void resetScrollOffsets();

    // PageViewControllerDataSource
    std::unique_ptr<screens::Screen> viewControllerBefore(PageViewController& pager, screens::Screen& page) override;
    std::unique_ptr<screens::Screen> viewControllerAfter(PageViewController& pager, screens::Screen& page) override;
    // PageViewControllerDelegate
    void willTransitionTo(PageViewController& pager, screens::Screen& pending) override;
    void didFinishAnimating(PageViewController& pager, bool finished, screens::Screen* previous,
                            bool completed) override;
    // A turn past the shown book's first or last page into a book that
    // cannot be opened tells the reader why; the page stays.
    void noPageToTurnTo(PageViewController& pager, bool forward) override;

private:
    // The pager's "before" side holds the next chapter when the text runs
    // the other way than the interface.
    bool pagingDirectionsSwapped() const;
    bool stepChapter(bool forward);
    bool hasPages(model::Book* book) const;
    // The verse by verse page with a note in the rows of each collection
    // that shows nothing of the chapter, saying why.
    std::string withRowNotes(std::string page, model::Book& book, int chapter);

    ReadingPlace& mPlace;
    ReadingListening& mAudio;
    ScriptureView& mPageOwner;
    ReadingScreenState& mState;
    services::AppContext& mContext;
    ScripturePageViewController::Ports mPorts;
    ALSConfig* mConfig;
    QPointer<PageViewController> mPager;
    bool mPagingInProgress = false;
    bool mSwipeBetweenBooks = false;
    // Where the chapters beside the shown one were left, as fractions of
    // their height, for a step back to them.
    double mScrollOffsetPrevious = 0;
    double mScrollOffsetNext = 0;
    // The page a turn under way goes to; the pager owns it.
    QPointer<ScripturePageViewController> mNextPageView;
};

} // namespace vellumry::reading
