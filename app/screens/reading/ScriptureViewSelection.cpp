// The reading screen's side of a selection on the page: the buttons of the
// action bar and the colour bar hand the request to the page in place, and
// the note editor's reports come back here.

#include "app/model/Book.h"
#include "app/model/Constants.h"
#include "app/screens/annotations/NoteEditor.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "scripture/annotations/ALSAnnotation.h"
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
    if (book->hasTimings() && !mState.downloadInProgress) {
        if (ScripturePageViewController* page = currentPage(); page != nullptr && page->hasSelection()) {
            timing = book->timing(page->selectedTextItems().begin()->getId());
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

void ScriptureViewController::actionHighlightPressed() {
    setActionBarHidden(true);
    setColorBarHidden(false);
}

void ScriptureViewController::actionNotePressed() {
    setActionBarHidden(true);
    showNewNoteEditor();
}

void ScriptureViewController::actionBookmarkPressed() {
    setActionBarHidden(true);
    if (ScripturePageViewController* page = currentPage()) {
        page->toggleBookmark();
    }
}

void ScriptureViewController::actionCopyPressed() {
    setActionBarHidden(true);
    if (ScripturePageViewController* page = currentPage()) {
        page->copySelection();
    }
}

void ScriptureViewController::actionSharePressed() {
    setActionBarHidden(true);
    if (ScripturePageViewController* page = currentPage()) {
        page->shareSelection();
    }
}

void ScriptureViewController::colorButtonPressed(const std::string& pen) {
    setColorBarHidden(true);
    if (ScripturePageViewController* page = currentPage()) {
        page->highlightSelection(pen);
    }
}

void ScriptureViewController::clearHighlightingPressed() {
    setColorBarHidden(true);
    if (ScripturePageViewController* page = currentPage()) {
        page->clearHighlighting();
    }
}

void ScriptureViewController::showNewNoteEditor() {
    // Also out of full screen: the editor is left by its bar.
    if (screens::NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false);
    }
    // The editor keeps its own copy: the page may drop its selection while
    // the reader types.
    std::optional<ALSSelectedTextItems> items;
    if (ScripturePageViewController* page = currentPage()) {
        items = page->selectedTextItems();
    }
    pushScene(Constants::editNoteControllerId, [this, &items](screens::Screen& screen) {
        if (auto* editor = dynamic_cast<annotations::NoteEditor*>(&screen)) {
            editor->editNewNote(std::move(items), this);
        }
    });
}

void ScriptureViewController::showSavedNoteEditor() {
    ScripturePageViewController* page = currentPage();
    if (page == nullptr || page->savedNoteAnnotation() == nullptr) {
        return;
    }
    pushScene(Constants::editNoteControllerId, [this, note = page->savedNoteAnnotation()](screens::Screen& screen) {
        if (auto* editor = dynamic_cast<annotations::NoteEditor*>(&screen)) {
            editor->editNote(note, this);
        }
    });
}

void ScriptureViewController::noteAdded(const std::string& text, const ALSSelectedTextItems& items) {
    ScripturePageViewController* page = currentPage();
    if (page == nullptr) {
        return;
    }
    page->setSelectedTextItems(items);
    page->addNote(text);
    reloadCurrentPageHtml();
}

void ScriptureViewController::noteUpdated() {
    rebuildCurrentChapter();
}

void ScriptureViewController::noteDeleted() {
    reloadCurrentPageHtml();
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
