// The reading screen's side of a selection on the page: what the selection
// (ReadingSelection) asks of the screen.

#include "app/model/Book.h"
#include "app/model/Constants.h"
#include "app/screens/annotations/NoteEditor.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"

namespace vellumry::reading {

using model::Constants;

void ScriptureViewController::showNavigationBar() {
    if (screens::NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false);
    }
}

void ScriptureViewController::pushNoteEditor(const std::function<void(annotations::NoteEditor&)>& setUp) {
    pushScene(Constants::editNoteControllerId, [&setUp](screens::Screen& screen) {
        if (auto* editor = dynamic_cast<annotations::NoteEditor*>(&screen)) {
            setUp(*editor);
        }
    });
}

void ScriptureViewController::reloadCurrentPageHtml() {
    ScripturePageViewController* page = currentPage();
    if (page == nullptr || !page->chapterNumber() || shownBook() == nullptr) {
        return;
    }
    auto [html, html2] = mPaging.pageHtml(*shownBook(), *page->chapterNumber(), shownPane2Book(), false);
    // The page shown again keeps the reader's place.
    const ScripturePageViewController::PaneOffsets offsets = page->scrolling().paneOffsets();
    page->setPane2Html(std::move(html2));
    page->setHtml(std::move(html));
    page->scrolling().scrollOnLoadTo(offsets);
}

} // namespace vellumry::reading
