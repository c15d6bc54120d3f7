/*
 * Asks the annotation manager which sections of each pane's chapter still wait to be saved, and
 * hands that set to the page's script. Two events lead here: a save observer refreshes both panes,
 * and the page's paneLoaded signal refreshes the pane just loaded. Both go through showInPane,
 * which keeps one flag per pane to skip scripts that would change nothing.
 */
#include "app/screens/reading/PageSaveMarks.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/WebView.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/AppContext.h"
#include "app/services/PageScripts.h"
#include "scripture/library/ALSBook.h"

#include <set>
#include <string>

namespace vellumry::reading {

namespace {

// The book the pane shows: pane 1 the page's, pane 2 the same book of its
// own collection.
model::Book* paneBook(ScripturePageViewController& page, model::BookCollection& collection, bool pane1) {
    // The page's book number is an index into the first collection, so even pane 2 starts its
    // lookup there.
    model::BookCollection* first = paneCollection(page.scripture(), true);
    model::Book* book = first != nullptr && page.bookNumber() ? first->flattenedBook(*page.bookNumber()) : nullptr;
    if (pane1 || book == nullptr || book->getBook() == nullptr) {
        return book;
    }
    // Matched by book id, as the same index can stand for a different book in pane 2's collection.
    return collection.flattenedBook(collection.bookIndex(book->getBook()->getBookId()));
}

} // namespace

PageSaveMarks::PageSaveMarks(ScripturePageViewController& page, services::AppContext& context)
    : mPage(page), mContext(context) {
    // The context may go before the page: the observer stays, and does
    // nothing once the marks are gone.
    context.annotationManager().addSaveObserver([this, alive = std::weak_ptr<int>(mAlive)] {
        if (alive.expired()) {
            return;
        }
        for (const bool pane1 : {true, false}) {
            showInPane(pane1);
        }
    });
    mLoaded = QObject::connect(&page, &ScripturePageViewController::paneLoaded, &page, [this](bool pane1) {
        // Reset before showInPane: with the old flag left true, an empty set would still run a
        // script on the fresh page.
        mMarked[pane1 ? 0 : 1] = false;
        showInPane(pane1);
    });
}

// The paneLoaded handler holds a bare `this` and, unlike the save observer, does not check mAlive,
// so it must be disconnected here.
PageSaveMarks::~PageSaveMarks() {
    QObject::disconnect(mLoaded);
}

void PageSaveMarks::showInPane(bool pane1) {
    platform::WebView* view = pane1 ? mPage.panes().webView() : mPage.panes().pane2WebView();
    model::BookCollection* collection = paneCollection(mPage.scripture(), pane1);
    if (view == nullptr || collection == nullptr || !mPage.loading().paneShowing(pane1) || !mPage.chapterNumber()) {
        return;
    }
    model::Book* book = paneBook(mPage, *collection, pane1);
    const std::set<std::string> waiting =
        book != nullptr ? mContext.annotationManager().sectionsWaiting(*collection, *book, *mPage.chapterNumber())
                        : std::set<std::string>();
    bool& marked = mMarked[pane1 ? 0 : 1];
    // An empty set still has to reach the page once after marks were shown, to clear them. With
    // one section waiting, then none, then none again, the script runs, runs with the empty set,
    // then is skipped.
    if (waiting.empty() && !marked) {
        return;
    }
    marked = !waiting.empty();
    view->runScript(services::markUnsavedScript(waiting), nullptr);
}

} // namespace vellumry::reading
