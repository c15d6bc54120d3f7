/*
 * Connects the reading screen's action and colour bars, and the note editor's reports, to
 * whichever page is in place. A button first switches the bars through the host, then asks the
 * host for the current page and passes the request to that page's own selection; with no page,
 * nothing more happens. For notes the object gives itself to the editor as delegate, so the text
 * comes back through noteAdded, noteUpdated or noteDeleted. No selection is kept here, so the page
 * is looked up afresh on every call.
 */
#include "app/screens/reading/ReadingSelection.h"

#include "app/screens/annotations/NoteEditor.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "scripture/annotations/ALSAnnotation.h"

#include <optional>
#include <utility>

namespace vellumry::reading {

ReadingSelection::ReadingSelection(ReadingSelectionHost& host) : mHost(host) {}

void ReadingSelection::actionHighlightPressed() {
    mHost.setActionBarHidden(true);
    mHost.setColorBarHidden(false);
}

void ReadingSelection::actionNotePressed() {
    mHost.setActionBarHidden(true);
    showNewNoteEditor();
}

void ReadingSelection::actionBookmarkPressed() {
    mHost.setActionBarHidden(true);
    if (ScripturePageViewController* page = mHost.currentPage()) {
        page->selection().toggleBookmark();
    }
}

void ReadingSelection::actionCopyPressed() {
    mHost.setActionBarHidden(true);
    if (ScripturePageViewController* page = mHost.currentPage()) {
        page->selection().copySelection();
    }
}

void ReadingSelection::actionSharePressed() {
    mHost.setActionBarHidden(true);
    if (ScripturePageViewController* page = mHost.currentPage()) {
        page->selection().shareSelection();
    }
}

void ReadingSelection::colorButtonPressed(const std::string& pen) {
    mHost.setColorBarHidden(true);
    if (ScripturePageViewController* page = mHost.currentPage()) {
        page->selection().highlightSelection(pen);
    }
}

void ReadingSelection::clearHighlightingPressed() {
    mHost.setColorBarHidden(true);
    if (ScripturePageViewController* page = mHost.currentPage()) {
        page->selection().clearHighlighting();
    }
}

void ReadingSelection::showNewNoteEditor() {
    // Also out of full screen: the editor is left by its bar.
    mHost.showNavigationBar();
    // The editor keeps its own copy: the page may drop its selection while
    // the reader types.
    std::optional<ALSSelectedTextItems> items;
    // Both stay empty when no page is in place; the editor still opens.
    std::optional<ALSReference> reference;
    if (ScripturePageViewController* page = mHost.currentPage()) {
        items = page->selection().selectedTextItems();
        reference = page->selection().noteReference();
    }
    // The two locals are captured by reference and moved out, so the host must run this callback
    // before pushNoteEditor returns, and only once.
    mHost.pushNoteEditor([this, &items, &reference](annotations::NoteEditor& editor) {
        editor.editNewNote(std::move(items), std::move(reference), this);
    });
}

void ReadingSelection::showSavedNoteEditor() {
    ScripturePageViewController* page = mHost.currentPage();
    if (page == nullptr || page->links().savedNoteAnnotation() == nullptr) {
        return;
    }
    // The note pointer is captured by value, so the editor gets the note found now, even if the
    // page's link changes later.
    mHost.pushNoteEditor([this, note = page->links().savedNoteAnnotation()](annotations::NoteEditor& editor) {
        editor.editNote(note, this);
    });
}

bool ReadingSelection::hasSelection() const {
    const ScripturePageViewController* page = mHost.currentPage();
    return page != nullptr && page->selection().hasSelection();
}

// The page may have lost its selection while the editor was open, so the editor's copy is put back
// first: addNote is given only the text. The page is reloaded only after success; a failure goes
// back to the caller with the page left as it was.
Result ReadingSelection::noteAdded(const std::string& text, const ALSSelectedTextItems& items) {
    ScripturePageViewController* page = mHost.currentPage();
    if (page == nullptr) {
        return Result::failed({}, "The page the note was written for is no longer shown");
    }
    page->selection().setSelectedTextItems(items);
    const Result added = page->selection().addNote(text);
    if (added.isOk()) {
        mHost.reloadCurrentPageHtml();
    }
    return added;
}

void ReadingSelection::noteUpdated() {
    mHost.rebuildCurrentChapter();
}

void ReadingSelection::noteDeleted() {
    mHost.reloadCurrentPageHtml();
}

} // namespace vellumry::reading
