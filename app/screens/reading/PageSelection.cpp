// The chapter page's text selection: verses tapped in and out of it, and
// what the reader does with them from the reading screen's bars (highlight,
// clear, bookmark, note, copy, share), stored in the selection's chapter.
#include "app/screens/reading/PageSelection.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/MainLoop.h"
#include "app/screens/reading/PageLinks.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/screens/reading/ShareAppDialog.h"
#include "app/services/AnnotationManager.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/PageScripts.h"
#include "app/services/Player.h"
#include "app/services/Scripture.h"
#include "common/config/ALCMetadata.h"
#include "common/utils/Log.h"
#include "common/utils/Numbers.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>

namespace vellumry::reading {

namespace {

// Marks are drawn and removed once the page has taken the deselection.
constexpr std::chrono::milliseconds kPageChangeDelay{100};
constexpr std::string_view kMaxSelectFeature = "annotation-max-select";

// The reading screen around the page, while its audio is not playing: a
// selection changes only then. None otherwise.
ScriptureView* viewWhileSilent(ScripturePageViewController& page) {
    ScriptureView* view = page.scriptureView();
    if (view == nullptr) {
        return nullptr;
    }
    const ReadingScreenState& state = view->readingState();
    return state.player != nullptr && state.player->isPlaying() ? nullptr : view;
}

} // namespace

PageSelection::PageSelection(ScripturePageViewController& page, services::AppContext& context,
                             platform::UrlOpener* urlOpener)
    : mPage(page), mContext(context), mUrlOpener(urlOpener) {}

services::ScriptingEngine* PageSelection::selectionEngine() const {
    return mPage.loading().engineOf(mPane1Selections);
}

void PageSelection::markSelected(const std::string& id, bool pane1, bool selected) {
    if (services::ScriptingEngine* engine = mPage.loading().engineOf(pane1)) {
        engine->runScript(services::markSelectedScript(id, selected));
    }
}

model::BookCollection* PageSelection::selectionCollection() const {
    return paneCollection(mPage.scripture(), mPane1Selections);
}

void PageSelection::selectedTextAdded(const std::string& id, bool pane1) {
    if (reportOfADoubleClick()) {
        return;
    }
    // The report may come while the page runs a script; the work waits for
    // the main loop.
    mContext.mainLoop().post([this, alive = std::weak_ptr<int>(mAlive), id, pane1] {
        if (alive.expired()) {
            return;
        }
        ScriptureView* view = viewWhileSilent(mPage);
        if (view == nullptr) {
            return;
        }
        // A missing or unreadable limit selects nothing.
        services::EditionServices* services = mPage.scripture().services();
        const std::optional<int32_t> limit =
            services != nullptr ? numbers::parseInt32(services->features().featureValue(kMaxSelectFeature))
                                : std::nullopt;
        if (limit.value_or(0) <= static_cast<int64_t>(mSelectedTextItems.size())) {
            return;
        }
        switchSelectionPane(pane1);
        markSelected(id, pane1, true);
        mSelectedTextItems.add(id);
        view->setAudioBarHidden(true);
        setActionBarHidden(false);
    });
}

void PageSelection::selectedTextRemoved(const std::string& id, bool pane1) {
    if (viewWhileSilent(mPage) == nullptr || reportOfADoubleClick()) {
        return;
    }
    // Out of the list at once, before any addition still waiting.
    mSelectedTextItems.remove(id);
    mContext.mainLoop().post([this, alive = std::weak_ptr<int>(mAlive), id, pane1] {
        if (alive.expired()) {
            return;
        }
        markSelected(id, pane1, false);
        if (mSelectedTextItems.isEmpty()) {
            setActionBarHidden(true);
            // In full screen the audio bar stays away with the navigation
            // bar: a double click's first click selects a verse and its
            // second deselects it on its way to full screen.
            ScriptureView* shown = mPage.scriptureView();
            if (shown != nullptr && shown->readingState().audioOn && !shown->readingState().fullscreen) {
                shown->setAudioBarHidden(false);
            }
            // The pens, when they were up, go with the selection.
            if (shown != nullptr) {
                shown->followSelection();
            }
        }
    });
}

bool PageSelection::reportOfADoubleClick() const {
    // The page holds a click's report until the time for a second click has
    // passed, by its own clock. On a busy machine the second click of a
    // double click (by the window system's times, which the engine counts
    // clicks by too) can reach the page after that, and the first click's
    // report comes anyway: a double click selects nothing.
    return mPage.links().inDoubleClick();
}

void PageSelection::switchSelectionPane(bool pane1) {
    // A selection never spans both panes: one begun in the other pane drops
    // the first, marks and all.
    if (mPane1Selections == pane1) {
        return;
    }
    deselect(mPage.loading().engineOf(!pane1));
    mSelectedTextItems = ALSSelectedTextItems();
    mPane1Selections = pane1;
}

void PageSelection::deselect(services::ScriptingEngine* engine) {
    if (engine == nullptr) {
        return;
    }
    for (const ALSSelectedTextItem& item : mSelectedTextItems) {
        engine->runScript(services::deselectElementsScript(item.getId()));
    }
}

void PageSelection::deselectAndClear(services::ScriptingEngine* engine) {
    deselect(engine);
    emptySelection();
}

void PageSelection::emptySelection() {
    mSelectedTextItems = ALSSelectedTextItems();
    if (ScriptureView* view = mPage.scriptureView()) {
        view->followSelection();
    }
}

void PageSelection::clearSelection() {
    deselectAndClear(selectionEngine());
}

void PageSelection::setActionBarHidden(bool hidden) {
    if (ScriptureView* view = mPage.scriptureView()) {
        view->setActionBarHidden(hidden);
    }
}

void PageSelection::clearOnDisappear() {
    deselectAndClear(selectionEngine());
}

std::string PageSelection::changeInWords(model::BookCollection* collection, ALSAnnotationType type,
                                         std::string_view doing) const {
    model::Book* book = collection != nullptr ? collection->currentBook() : nullptr;
    if (book == nullptr || mSelectedTextItems.isEmpty()) {
        return {};
    }
    const std::optional<ALSReference> reference = book->annotations().noteReference(*mSelectedTextItems.begin());
    return reference ? std::string(doing) + mContext.annotationManager().inWords(type, *reference) : std::string();
}

Result PageSelection::saveChapterAnnotations(model::BookCollection* collection,
                                             services::AnnotationManager::FailureTold failureTold,
                                             std::string_view what) {
    if (collection == nullptr) {
        return Result::failed({}, "No book collection to save the annotations of");
    }
    const Result saved =
        mContext.annotationManager().saveAnnotationsForChapter(*collection, nullptr, nullptr, failureTold, what);
    if (!saved.isOk()) {
        log::write("Annotations not saved: " + saved.describe());
    }
    return saved;
}

void PageSelection::runScriptShortlyAfter(bool pane1, std::string script) {
    mContext.mainLoop().postDelayed(kPageChangeDelay, [this, alive = std::weak_ptr<int>(mAlive),
                                                       generation = mPage.loading().engineGeneration(), pane1,
                                                       script = std::move(script)]() mutable {
        // A page loaded meanwhile already shows the change.
        if (alive.expired() || generation != mPage.loading().engineGeneration()) {
            return;
        }
        if (services::ScriptingEngine* engine = mPage.loading().engineOf(pane1)) {
            engine->runScript(std::move(script));
        }
    });
}

void PageSelection::reloadShortlyAfter() {
    auto reload = [this, alive = std::weak_ptr<int>(mAlive), generation = mPage.loading().engineGeneration()] {
        // A page loaded meanwhile already shows the change.
        if (alive.expired() || generation != mPage.loading().engineGeneration()) {
            return;
        }
        // A page the reader has paged away from is built afresh when shown.
        ScriptureView* view = mPage.scriptureView();
        if (view != nullptr && view->readingState().currentPageView == &mPage) {
            view->reloadCurrentPageHtml();
        }
    };
    mContext.mainLoop().postDelayed(kPageChangeDelay, std::move(reload));
}

void PageSelection::highlightSelection(const std::string& color) {
    services::ScriptingEngine* engine = selectionEngine();
    model::BookCollection* collection = selectionCollection();
    deselect(engine);
    // The pen goes into the page as a number; a colour that is none
    // changes nothing.
    const std::optional<int32_t> pen = numbers::parseInt32(color);
    if (!pen) {
        log::write("Not a highlight pen: " + color);
        emptySelection();
        return;
    }
    // A new pen replaces the old one; a verse that had none gets a new
    // highlight, and is named so while its save waits.
    const std::size_t highlightsBefore = highlightCount(collection);
    removeHighlighting(collection);
    const bool recoloured = highlightCount(collection) < highlightsBefore;
    const std::string what =
        changeInWords(collection, ALSAnnotationType::HIGHLIGHT, recoloured ? "the new colour of " : "");
    if (collection != nullptr && collection->currentBook() != nullptr) {
        collection->currentBook()->annotations().addHighlight(mSelectedTextItems, color);
    }
    if (engine != nullptr) {
        for (const ALSSelectedTextItem& item : mSelectedTextItems) {
            engine->runScript(services::highlightElementsScript(item.getId(), *pen));
        }
    }
    emptySelection();
    saveChapterAnnotations(collection, services::AnnotationManager::FailureTold::AsPendingSave, what);
}

std::size_t PageSelection::highlightCount(model::BookCollection* collection) {
    ALSChapter* chapter = collection != nullptr ? collection->currentChapter() : nullptr;
    if (chapter == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::ranges::count_if(chapter->getAnnotations(), [](const ALSAnnotation& annotation) {
            return annotation.getType() == ALSAnnotationType::HIGHLIGHT;
        }));
}

void PageSelection::removeHighlighting(model::BookCollection* collection) {
    if (collection != nullptr && collection->currentBook() != nullptr) {
        collection->currentBook()->annotations().removeHighlight(mSelectedTextItems);
    }
    if (services::ScriptingEngine* engine = selectionEngine()) {
        for (const ALSSelectedTextItem& item : mSelectedTextItems) {
            engine->runScript(services::removeHighlightingScript(item.getId()));
        }
    }
}

void PageSelection::clearHighlighting() {
    model::BookCollection* collection = selectionCollection();
    deselect(selectionEngine());
    const std::string what = changeInWords(collection, ALSAnnotationType::HIGHLIGHT, "removing ");
    removeHighlighting(collection);
    saveChapterAnnotations(collection, services::AnnotationManager::FailureTold::AsPendingSave, what);
    emptySelection();
}

void PageSelection::toggleBookmark() {
    if (mSelectedTextItems.isEmpty()) {
        return;
    }
    model::BookCollection* collection = selectionCollection();
    deselect(selectionEngine());
    // The bookmark is the first verse's alone.
    ALSSelectedTextItem item = *mSelectedTextItems.begin();
    const std::string id = item.getId();
    model::Book* book = collection != nullptr ? collection->currentBook() : nullptr;
    if (book == nullptr) {
        emptySelection();
        return;
    }
    // The chapter and its file change at once; only the page's mark waits
    // until the page has taken the deselection.
    const std::optional<ALSAnnotations> bookmarks = book->annotations().bookmarks(id);
    const bool adding = !bookmarks || bookmarks->isEmpty();
    const std::string what = changeInWords(collection, ALSAnnotationType::BOOKMARK, adding ? "adding " : "removing ");
    if (adding) {
        const int32_t index = book->annotations().addBookmark(item, mSelectedTextItems);
        if (index >= 0) {
            runScriptShortlyAfter(mPane1Selections, services::addBookmarkScript(id, index));
        }
    } else {
        // The page's marks and annotation links are numbered by their place
        // in the chapter's list, which this removal shifts: a mark removed by
        // its new number would miss (or take another's). The page is shown
        // again from the chapter's text, renumbered.
        book->annotations().removeAnnotation(id);
        reloadShortlyAfter();
    }
    if (ALSChapter* chapter = collection->currentChapter()) {
        chapter->flushCachedHtml();
    }
    saveChapterAnnotations(collection, services::AnnotationManager::FailureTold::AsPendingSave, what);
    emptySelection();
}

Result PageSelection::addNote(const std::string& text) {
    model::BookCollection* collection = selectionCollection();
    deselect(selectionEngine());
    model::Book* book = collection != nullptr ? collection->currentBook() : nullptr;
    std::shared_ptr<ALSAnnotation> note;
    if (!mSelectedTextItems.isEmpty() && book != nullptr) {
        ALSSelectedTextItem item = *mSelectedTextItems.begin();
        note = book->annotations().addNote(item, text);
    }
    emptySelection();
    if (note == nullptr) {
        return Result::failed({}, "There is no verse on the page to put the note on");
    }
    // The editor tells a failure, and keeps the note.
    const Result saved = saveChapterAnnotations(collection, services::AnnotationManager::FailureTold::ByCaller);
    if (!saved.isOk()) {
        // The note stays with the editor, which still shows it: a later save
        // of the chapter must not store it behind the reader's back.
        book->annotations().removeNote(*note);
        saveChapterAnnotations(collection, services::AnnotationManager::FailureTold::ByCaller);
    }
    return saved;
}

std::optional<ALSReference> PageSelection::noteReference() const {
    model::BookCollection* collection = selectionCollection();
    if (mSelectedTextItems.isEmpty() || collection == nullptr || collection->currentBook() == nullptr) {
        return std::nullopt;
    }
    return collection->currentBook()->annotations().noteReference(*mSelectedTextItems.begin());
}

std::string PageSelection::selectedTextWithReference() {
    model::BookCollection* collection = selectionCollection();
    ALSChapter* chapter = collection != nullptr ? collection->currentChapter() : nullptr;
    if (chapter == nullptr) {
        return {};
    }
    ALSBookCollection* core = collection->alsBookCollection();
    ALSBook* book = collection->currentBook() != nullptr ? collection->currentBook()->getBook() : nullptr;
    std::string text =
        mPage.scripture().displayWriter().getSelectedTextAndReference(core, book, *chapter, mSelectedTextItems);
    const std::optional<std::string> message =
        core != nullptr ? core->getMetadata().getItemContent(ALCMetadata::COPY_SHARE_MESSAGE) : std::nullopt;
    if (message) {
        text += "\n" + *message;
    }
    return text;
}

void PageSelection::copySelection() {
    deselect(selectionEngine());
    // Without a chapter there is nothing to copy: the clipboard keeps what it had.
    if (const std::string text = selectedTextWithReference(); !text.empty()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    emptySelection();
}

void PageSelection::shareSelection() {
    deselect(selectionEngine());
    const std::string text = selectedTextWithReference();
    emptySelection();
    if (text.empty()) {
        return;
    }
    services::EditionServices* services = mPage.scripture().services();
    const QString subject =
        services != nullptr ? QString::fromStdString(services->features().annotationShareFeatures().second) : QString();
    auto* dialog = new ShareAppDialog(QString::fromStdString(text), subject, mUrlOpener, &mPage);
    dialog->setObjectName(QStringLiteral("shareSelectionDialog"));
    dialog->openOver(mPage);
}

} // namespace vellumry::reading
