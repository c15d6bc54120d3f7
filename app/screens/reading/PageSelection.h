#pragma once

#include "app/services/AnnotationManager.h"
#include "app/services/ScriptingEngine.h"
#include "common/utils/Result.h"
#include "scripture/library/ALSReference.h"
#include "scripture/library/ALSSelectedTextItems.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry::model {
class BookCollection;
} // namespace vellumry::model

namespace vellumry::platform {
class UrlOpener;
} // namespace vellumry::platform

namespace vellumry::services {
class AppContext;
} // namespace vellumry::services

namespace vellumry::reading {

class ScripturePageViewController;

// The chapter page's text selection: verses tapped in and out of it (the
// panes' bridges report to it), and what the reader does with them from the
// reading screen's bars (highlight, clear, bookmark, note, copy, share),
// stored in the selection's chapter.
class PageSelection final : public services::ScriptingEngineDelegate {
public:
    // The page and the context outlive the selection; the opener, when
    // there is one, too.
    PageSelection(ScripturePageViewController& page, services::AppContext& context, platform::UrlOpener* urlOpener);

    // ScriptingEngineDelegate: the selection taps of the panes.
    void selectedTextAdded(const std::string& id, bool pane1) override;
    void selectedTextRemoved(const std::string& id, bool pane1) override;

    // The verses the reader tapped, all of one pane, in verse order. The
    // reading screen replaces them with the ones a new note is for.
    const ALSSelectedTextItems& selectedTextItems() const { return mSelectedTextItems; }
    void setSelectedTextItems(ALSSelectedTextItems items) { mSelectedTextItems = std::move(items); }
    // True while the selection is pane 1's (and when there is none yet).
    bool pane1Selections() const { return mPane1Selections; }
    bool hasSelection() const { return !mSelectedTextItems.isEmpty(); }
    // Each operation below takes the marks off the page, stores what it
    // changed in the selection's chapter (its annotation file written) and
    // empties the selection; none touches the reading screen's bars.
    // `color` is the pen's number as decimal text ("3"); a new pen replaces
    // the old one.
    void highlightSelection(const std::string& color);
    void clearHighlighting();
    // Adds a bookmark to the first selected verse, or removes its own; the
    // page shows the change 0.1 s later.
    void toggleBookmark();
    // A note on the first selected verse, stored in its chapter's file. A
    // failure when there is no verse to put it on, or when the file cannot
    // be written: the chapter then holds no trace of the note.
    Result addNote(const std::string& text);
    // Where that note would go; none without a selection or chapter.
    std::optional<ALSReference> noteReference() const;
    // The selected text with its reference (and the collection's message).
    std::string selectedTextWithReference();
    // Onto the clipboard; into the share dialog (copy or e-mail).
    void copySelection();
    void shareSelection();
    void clearSelection();
    // The page has left the screen: the selection goes, marks and all.
    void clearOnDisappear();

private:
    // The report is one the page sent for the first click of the double
    // click the reader has just made.
    bool reportOfADoubleClick() const;
    services::ScriptingEngine* selectionEngine() const;
    // Marks the element selected in the pane's page, or unmarks it.
    void markSelected(const std::string& id, bool pane1, bool selected);
    model::BookCollection* selectionCollection() const;
    void switchSelectionPane(bool pane1);
    void deselect(services::ScriptingEngine* engine);
    void deselectAndClear(services::ScriptingEngine* engine);
    // Empties the list; the bars that acted on it go.
    void emptySelection();
    void removeHighlighting(model::BookCollection* collection);
    // How many highlights the collection's current chapter holds.
    static std::size_t highlightCount(model::BookCollection* collection);
    // The change to the first selected verse in the reader's words:
    // `doing` and "the bookmark on John 3:16".
    std::string changeInWords(model::BookCollection* collection, ALSAnnotationType type,
                              std::string_view doing) const;
    Result saveChapterAnnotations(model::BookCollection* collection,
                                  services::AnnotationManager::FailureTold failureTold =
                                      services::AnnotationManager::FailureTold::AsPendingSave,
                                  std::string_view what = {});
    void setActionBarHidden(bool hidden);
    // Runs the script 0.1 s later in that pane, unless the page or the
    // pane's page has been replaced meanwhile.
    void runScriptShortlyAfter(bool pane1, std::string script);
    // Asks the reading screen to show this page again from fresh text,
    // once the page has taken the deselection.
    void reloadShortlyAfter();

    ScripturePageViewController& mPage;
    services::AppContext& mContext;
    platform::UrlOpener* mUrlOpener;
    ALSSelectedTextItems mSelectedTextItems;
    bool mPane1Selections = true;
    // Delayed work checks it, so a page gone meanwhile is left alone.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::reading
