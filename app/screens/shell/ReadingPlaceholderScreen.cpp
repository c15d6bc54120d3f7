/*
 * Shows one book's chapters in a pager, making each page when it is asked for. `showFirstChapter`
 * picks the book and the chapter and hands the pager its first page; for the pages beside a page,
 * the data source methods go through `neighbourOf` to `makePage`. They share `mBook`, which only
 * `showFirstChapter` sets, so `makePage` returns nullptr until that has run. The pages hold this
 * screen as their scripture view, so it has to outlive them.
 */
#include "app/screens/shell/ReadingPlaceholderScreen.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSFactoryCommon.h"

#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace vellumry::shell {

ReadingPlaceholderScreen::ReadingPlaceholderScreen(services::AppContext& context, reading::PageWebViewFactory& webViews,
                                                   platform::Animator& animator, QWidget* parent)
    : screens::CommonViewController(context, parent), mWebViews(webViews), mAnimator(animator),
      mState(context.settings(), context.player()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPager = new reading::PageViewController(reading::PageViewController::TransitionStyle::Scroll, this);
    mPager->setDataSource(this);
    layout->addWidget(mPager);
    // The state goes out through `readingState`, so it gets the pager before any page is made.
    mState.pageViewController = mPager;
    // The keys that scroll (arrows, Page Up and Down, Space) go to the page.
    setFocusProxy(mPager);
}

ReadingPlaceholderScreen::~ReadingPlaceholderScreen() {
    // The pages ask this screen for things until they go.
    delete mPager;
}

void ReadingPlaceholderScreen::didAppear() {
    // Without a current page the focus stays where it is.
    if (screens::Screen* page = mPager->currentPage()) {
        page->setFocus();
    }
}

// Chapters count from 1 and `pageIndex` from 0: chapter 3 becomes page index 2, and a book of 28
// chapters takes 1 to 28. The caller owns the page.
std::unique_ptr<reading::ScripturePageViewController> ReadingPlaceholderScreen::makePage(int chapter) {
    model::BookCollection* collection = scripture().currentBookCollection();
    if (mBook == nullptr || collection == nullptr || chapter < 1 || chapter > mBook->chapterCount()) {
        return nullptr;
    }
    std::string html = scripture().pageText(collection->id(), mBook, chapter, false);
    // An empty text is treated like a number outside the book: no page is made.
    if (html.empty()) {
        return nullptr;
    }
    auto page = std::make_unique<reading::ScripturePageViewController>(
        context(), reading::ScripturePageViewController::Ports{mWebViews, mAnimator});
    page->setScriptureView(this);
    page->pageIndex = chapter - 1;
    page->chapterNumber = chapter;
    page->setHtml(std::move(html));
    // The view is loaded last, when the page already has its screen, its numbers and its text.
    page->loadViewIfNeeded();
    return page;
}

// The ends of the book need no check here: a step of -1 from chapter 1 asks `makePage` for chapter
// 0, which it refuses. A page of another type, or one without a chapter number, has no neighbours.
std::unique_ptr<screens::Screen> ReadingPlaceholderScreen::neighbourOf(screens::Screen& page, int step) {
    auto* chapterPage = dynamic_cast<reading::ScripturePageViewController*>(&page);
    if (chapterPage == nullptr || !chapterPage->chapterNumber) {
        return nullptr;
    }
    return makePage(*chapterPage->chapterNumber + step);
}

std::unique_ptr<screens::Screen> ReadingPlaceholderScreen::viewControllerBefore(reading::PageViewController&,
                                                                                screens::Screen& page) {
    return neighbourOf(page, -1);
}

std::unique_ptr<screens::Screen> ReadingPlaceholderScreen::viewControllerAfter(reading::PageViewController&,
                                                                               screens::Screen& page) {
    return neighbourOf(page, 1);
}

double ReadingPlaceholderScreen::storyBookPageDuration(int32_t /*chapter*/) {
    return 5.0;
}

void ReadingPlaceholderScreen::setCurrentTiming(const std::string& /*label*/, model::Book& /*book*/) {
    // No audio plays here.
}

void ReadingPlaceholderScreen::goToReference(const ALSReference& /*reference*/, bool /*highlightVerse*/) {
    // Moving to a reference is the reading screen's.
}

// Each failure in here calls `done(false)` before returning; otherwise `done` is kept until the
// first pane reports.
void ReadingPlaceholderScreen::showFirstChapter(std::function<void(bool loaded)> done) {
    model::BookCollection* collection = scripture().currentBookCollection();
    ALSBook* coreBook =
        scripture().libraryLoaded() ? ALSFactoryCommon::getBookToShowFirst(scripture().library(), "") : nullptr;
    // A call that finds no book also forgets the book of an earlier call.
    mBook = collection != nullptr && coreBook != nullptr ? collection->wrappedBook(coreBook) : nullptr;
    if (mBook == nullptr) {
        done(false);
        return;
    }
    // A start chapter of 0 or less becomes 1, the lowest that `makePage` takes.
    const int32_t chapter = std::max(scripture().factory().getChapterNumberToShowFirst(), 1);
    // The book becomes the collection's current one, whose pages report their positions.
    if (scripture().pageText(collection->id(), mBook, chapter, true).empty()) {
        done(false);
        return;
    }
    std::unique_ptr<reading::ScripturePageViewController> page = makePage(chapter);
    if (!page) {
        done(false);
        return;
    }
    setNavigationTitle(QStringLiteral("%1 %2").arg(QString::fromStdString(mBook->name())).arg(chapter));
    // Both connections below hold a copy of the lambda; sharing the function lets whichever signal
    // comes first empty it for the other.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
    // Start-up waits for the first pane's page, whether it shows or fails.
    const auto reportOnce = [shared](bool pane1, bool loaded) {
        if (pane1 && *shared) {
            // Emptied before it is called, so that a signal raised during the report finds nothing
            // left to call.
            auto report = std::move(*shared);
            *shared = nullptr;
            report(loaded);
        }
    };
    // Connected before the page moves into `pages`, after which `page.get()` is null.
    connect(page.get(), &reading::ScripturePageViewController::paneLoaded, this,
            [reportOnce](bool pane1) { reportOnce(pane1, true); });
    connect(page.get(), &reading::ScripturePageViewController::paneLoadFailed, this,
            [reportOnce](bool pane1) { reportOnce(pane1, false); });
    reading::PageViewController::Pages pages;
    pages.push_back(std::move(page));
    reading::setViewControllers(*mPager, std::move(pages), reading::PageViewController::Direction::Forward, false,
                                false);
}

} // namespace vellumry::shell
