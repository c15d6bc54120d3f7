#pragma once

#include "app/screens/annotations/EditNoteDelegate.h"

#include <QObject>

#include <functional>
#include <string>

namespace vellumry::annotations {
class NoteEditor;
}

namespace vellumry::reading {

class ScripturePageViewController;

// What the selection asks of the reading screen around it.
class ReadingSelectionHost {
public:
    // The page in place, whose selection the actions work on; none between
    // pages.
    virtual ScripturePageViewController* currentPage() const = 0;
    // The bars under the page: true hides.
    virtual void setActionBarHidden(bool hidden) = 0;
    virtual void setColorBarHidden(bool hidden) = 0;
    // The navigation bar back, also in full screen.
    virtual void showNavigationBar() = 0;
    // Pushes the note editor, set up by `setUp` before it shows.
    virtual void pushNoteEditor(const std::function<void(annotations::NoteEditor&)>& setUp) = 0;
    // The page in place again from fresh text, keeping the reader's place;
    // the chapter built anew.
    virtual void reloadCurrentPageHtml() = 0;
    virtual void rebuildCurrentChapter() = 0;

protected:
    ~ReadingSelectionHost() = default;
};

// The verses selected on the reading screen's page and what the action bar
// and the colour bar do with them: highlight, bookmark, note, copy, share.
// The selection itself lives on the page; this hands each request to the
// page in place and takes the note editor's reports. A QObject so that an
// editor outliving the screen finds it gone.
class ReadingSelection final : public QObject, public annotations::EditNoteDelegate {
    Q_OBJECT
public:
    // The host outlives the selection.
    explicit ReadingSelection(ReadingSelectionHost& host);

    // The action bar's buttons.
    void actionHighlightPressed();
    void actionNotePressed();
    void actionBookmarkPressed();
    void actionCopyPressed();
    void actionSharePressed();
    // The colour bar's buttons: `pen` is the identifier of the colour button
    // pressed, its pen's number.
    void colorButtonPressed(const std::string& pen);
    void clearHighlightingPressed();
    // The note editor, for a new note on the selection or for the note whose
    // link the page kept.
    void showNewNoteEditor();
    void showSavedNoteEditor();
    // Whether the page in place has verses selected.
    bool hasSelection() const;

    // annotations::EditNoteDelegate
    Result noteAdded(const std::string& text, const ALSSelectedTextItems& items) override;
    void noteUpdated() override;
    void noteDeleted() override;

private:
    ReadingSelectionHost& mHost;
};

} // namespace vellumry::reading
