// The reading screen's side of a selection on the page: the action bar's
// play button, and what the selection (ReadingSelection) asks of the screen.

#include "app/model/Book.h"
#include "app/model/Constants.h"
#include "app/screens/annotations/NoteEditor.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "scripture/audio/ALSTiming.h"

namespace vellumry::reading {

using model::Constants;

void ScriptureViewController::actionPlayPressed() {
    model::Book* book = shownBook();
    if (book == nullptr) {
        return;
    }
    // Taken before the audio comes on, which clears the selection.
    const ALSTiming* timing = nullptr;
    if (book->media().hasTimings() && !mState.downloadInProgress) {
        if (ScripturePageViewController* page = currentPage(); page != nullptr && page->hasSelection()) {
            timing = book->media().timing(page->selectedTextItems().begin()->getId());
        }
    }
    turnAudioOn();
    mState.wasPlaying = true;
    if (timing != nullptr) {
        mState.currentTiming = timingNumber(timing);
        mState.queuedTiming = timingNumber(timing);
    }
    startAudio(true);
}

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
    auto [html, html2] = pageHtml(*shownBook(), *page->chapterNumber(), shownPane2Book(), false);
    // The page shown again keeps the reader's place.
    const ScripturePageViewController::PaneOffsets offsets = page->paneOffsets();
    page->setPane2Html(std::move(html2));
    page->setHtml(std::move(html));
    page->scrollOnLoadTo(offsets);
}

} // namespace vellumry::reading
