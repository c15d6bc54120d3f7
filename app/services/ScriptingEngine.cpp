/*
 * Passes what a page's scripts report on to the model or the delegate, and sends scripts the other
 * way to the attached view. Positions go to a helper that asks for the current book through a
 * callback, an element's bottom is kept here, and selection taps go to the delegate with their
 * pane. The engine and its view point at each other from the attach until the engine is destroyed.
 */
#include "app/services/ScriptingEngine.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/WebView.h"
#include "app/services/Scripture.h"

#include <utility>

namespace vellumry::services {

ScriptingEngine::ScriptingEngine(Scripture& scripture)
    : mScripture(scripture), mPositions([this]() -> model::Book* {
          // `bcId` is read when the callback runs, so it may be set or changed after construction.
          // The answer is null while it is unset, names no known collection, or the collection has
          // no current book.
          model::BookCollection* collection = bcId ? mScripture.bookCollection(*bcId) : nullptr;
          return collection != nullptr ? collection->currentBook() : nullptr;
      }) {}

ScriptingEngine::~ScriptingEngine() {
    if (mWebView != nullptr) {
        mWebView->setScriptingEngine(nullptr);
    }
}

void ScriptingEngine::attachWebView(platform::WebView& webView) {
    mWebView = &webView;
    webView.setScriptingEngine(this);
}

void ScriptingEngine::runScript(std::string script) {
    if (mWebView != nullptr) {
        mWebView->runScript(std::move(script), nullptr);
    }
}

void ScriptingEngine::addVersePositionYTopYBottom(const std::string& id, const std::string& top,
                                                  const std::string& bottom) {
    mPositions.addVersePositionYTopYBottom(id, top, bottom);
}

void ScriptingEngine::addSectionHeadingPositionYTopYBottom(const std::string& id, const std::string& top,
                                                           const std::string& bottom) {
    mPositions.addSectionHeadingPositionYTopYBottom(id, top, bottom);
}

void ScriptingEngine::finishedUpdatingVersePositions() {
    mPositions.finishedUpdatingVersePositions();
}

void ScriptingEngine::returnElementBottom(const std::string& bottom) {
    if (const std::optional<int32_t> value = model::readReportedPosition(bottom)) {
        mLastElementBottom = *value;
    }
}

void ScriptingEngine::addSelectedText(const std::string& id) {
    if (delegate != nullptr) {
        // A pane not yet set counts as the first.
        delegate->selectedTextAdded(id, pane1.value_or(true));
    }
}

void ScriptingEngine::removeSelectedText(const std::string& id) {
    if (delegate != nullptr) {
        delegate->selectedTextRemoved(id, pane1.value_or(true));
    }
}

} // namespace vellumry::services
