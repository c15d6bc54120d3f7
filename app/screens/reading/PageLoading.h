#pragma once

#include "app/platform/MainLoop.h"
#include "app/services/ScriptingEngine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::platform {
class Animator;
class WebView;
} // namespace vellumry::platform

namespace vellumry::reading {

class ScripturePageViewController;

// The chapter page's loads: the page's text into its panes, what follows a
// finished load (the fade, a fresh bridge, the theme, the text size and the
// verse to scroll to), and the scroll and highlight the reading screen asks
// for while audio plays.
class PageLoading final {
public:
    // The page outlives its loads; the animator and the loop outlive the page.
    PageLoading(ScripturePageViewController& page, platform::Animator& animator, platform::MainLoop& loop);
    ~PageLoading();

    // The verse both panes scroll to once loaded ("": none), coloured in
    // pane 1 when `highlight`; each pane forgets it once it has scrolled.
    void setVerseOnLoad(const std::string& verse, bool highlight);
    const std::string& verseNumber() const { return mVerseNumber; }
    const std::string& pane2VerseNumber() const { return mPane2VerseNumber; }
    bool highlight() const { return mHighlight; }
    // Pane 1 has loaded its page.
    bool webViewLoaded() const { return mWebViewLoaded; }
    // The pane has finished loading the page it was last given.
    bool paneShowing(bool pane1) const { return mPaneShowing[pane1 ? 0 : 1]; }
    // The pane's latest load is still covered: it may not be where it is
    // going yet.
    bool paneCovered(bool pane1) const { return mCoverTimer[pane1 ? 0 : 1].has_value(); }

    // The bridges of the panes, replaced at every finished load; none
    // before the pane has loaded.
    services::ScriptingEngine* engine() const { return mEngine.get(); }
    services::ScriptingEngine* pane2Engine() const { return mPane2Engine.get(); }
    services::ScriptingEngine* engineOf(bool pane1) const { return pane1 ? engine() : pane2Engine(); }
    // Counts the bridges attached, so that delayed scripts reach only the
    // page they were meant for.
    std::uint64_t engineGeneration() const { return mEngineGeneration; }

    // Loads the page's text into the panes (once the views are there).
    void loadHtml();
    // The steps after a pane has loaded.
    void pageDidFinishLoad(platform::WebView& webView);
    void applyTextSelectionSetting(platform::WebView& webView);
    void attachScriptingEngine(platform::WebView& webView, bool pane1);
    // Colours the element at once when pane 1 has loaded; else it is
    // scrolled to and coloured with the highlight colour at the end of the
    // load, without fading.
    void highlightElement(const std::string& id, const std::string& color);
    // Scrolls pane 1 to the element; before pane 1 has loaded, at the end
    // of its load.
    void scrollToVerse(const std::string& id, bool animated);
    // Runs the work once pane 1 has loaded (at once when it has).
    void whenLoaded(std::function<void()> work);

private:
    void fadeIn(bool pane1);
    // What fades the pane in after this load, once, however often it is
    // called; it also runs by itself after a while.
    std::function<void()> coverLiftedOnce(bool pane1);
    // Scrolls the pane to the element, with the bottom its bridge reports;
    // `asked` (may be empty) runs once the scroll has been sent, or none will.
    void scrollPaneToElement(bool pane1, const std::string& collectionId, const std::string& elementId, bool animated,
                             std::function<void()> asked = nullptr);

    ScripturePageViewController& mPage;
    platform::Animator& mAnimator;
    platform::MainLoop& mLoop;
    std::string mVerseNumber;
    std::string mPane2VerseNumber;
    bool mHighlight = false;
    bool mFadeHighlightOnLoad = true;
    bool mWebViewLoaded = false;
    bool mPaneShowing[2] = {false, false};
    std::unique_ptr<services::ScriptingEngine> mEngine;
    std::unique_ptr<services::ScriptingEngine> mPane2Engine;
    std::uint64_t mEngineGeneration = 0;
    // Counts each pane's loads; the cover of the latest one lifts by itself
    // at the end of its timer, unless it was lifted before.
    std::uint64_t mLoadsCovered[2] = {0, 0};
    std::optional<platform::MainLoop::TaskId> mCoverTimer[2];
    // Work waiting for pane 1's first load.
    std::vector<std::function<void()>> mWhenLoaded;
    // Delayed work checks it, so a page gone meanwhile is left alone.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::reading
