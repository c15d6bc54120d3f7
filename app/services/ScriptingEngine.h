#pragma once

#include "app/model/BookPositionReports.h"
#include "app/platform/ScriptingEngineExports.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vellumry::platform {
class WebView;
} // namespace vellumry::platform

namespace vellumry::services {

class Scripture;

// Told of the verses a reader taps to select or deselect them on a page.
class ScriptingEngineDelegate {
public:
    virtual ~ScriptingEngineDelegate() = default;

    virtual void selectedTextAdded(const std::string& id, bool pane1) = 0;
    virtual void selectedTextRemoved(const std::string& id, bool pane1) = 0;
};

// The application's side of the page-script bridge of one web view: it
// receives what the page's scripts report (verse and section-heading
// positions for the current book of its book collection, an element's
// bottom, selection taps) and runs scripts in the page. An owner makes a
// fresh engine for every page its view loads, attaches it, and then sets
// the collection, the pane and the delegate.
class ScriptingEngine final : public platform::ScriptingEngineExports {
public:
    // The model object outlives the engine.
    explicit ScriptingEngine(Scripture& scripture);
    // The view no longer reports to an engine that has gone.
    ~ScriptingEngine() override;
    ScriptingEngine(const ScriptingEngine&) = delete;
    ScriptingEngine& operator=(const ScriptingEngine&) = delete;

    // Receives the page's reports from now on, in place of any engine
    // attached before. The view outlives the engine or is detached first.
    void attachWebView(platform::WebView& webView);
    // Runs the script in the attached page; the view logs a script that
    // fails ("JS Error: ..."), and the caller learns nothing of it. Nothing
    // happens before an attach.
    void runScript(std::string script);
    platform::WebView* webView() const { return mWebView; }

    // The id of the book collection shown in the engine's pane.
    std::optional<std::string> bcId;
    // True for the first pane's engine, false for the second's.
    std::optional<bool> pane1;
    // Receives selection taps; none drops them. Not owned.
    ScriptingEngineDelegate* delegate = nullptr;

    void addVersePositionYTopYBottom(const std::string& id, const std::string& top,
                                     const std::string& bottom) override;
    void addSectionHeadingPositionYTopYBottom(const std::string& id, const std::string& top,
                                              const std::string& bottom) override;
    void finishedUpdatingVersePositions() override;
    // Keeps the bottom, read as a number, as the last element bottom; a
    // text that is no number leaves it as it was.
    void returnElementBottom(const std::string& bottom) override;
    // The bottom of the element the page last located; 0 before any.
    int32_t lastElementBottom() const { return mLastElementBottom; }
    void addSelectedText(const std::string& id) override;
    void removeSelectedText(const std::string& id) override;

private:
    Scripture& mScripture;
    platform::WebView* mWebView = nullptr;
    int32_t mLastElementBottom = 0;
    // Hands position reports to the current book of the collection `bcId`.
    model::BookPositionReports mPositions;
};

} // namespace vellumry::services
