#pragma once

#include "app/platform/WebView.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vellumry::platform {

class MainLoop;

// A web view with scripted pages for tests: it keeps what it was asked to
// show and run, answers scripts through a handler the test gives, and lets
// the test act as the page (tap a link, call the bridge). Every answer comes
// on the loop, as with the real view.
class FakeWebView final : public WebView {
public:
    using ScriptHandler = std::function<ScriptResult(const std::string& script)>;

    explicit FakeWebView(MainLoop& loop) : mLoop(loop) {}

    void loadHtml(std::string html, std::filesystem::path baseFolder, LoadDone done) override;
    void runScript(std::string script, ScriptDone done) override;
    void setNavigationHandler(NavigationHandler handler) override { mNavigationHandler = std::move(handler); }
    void setScriptingEngine(ScriptingEngineExports* exports) override { mExports = exports; }
    void setBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override {
        mBackgroundColor = (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
    }
    void setScrollBarColors(std::uint32_t track, std::uint32_t thumb) override {
        mScrollBarColors = std::pair{track, thumb};
    }
    void hideContentOfEachPage() override { mHidesContent = true; }
    void showContent() override { mContentShownAfter.push_back(mScripts.size()); }
    // Records the check, then shows the content at once, as a check that
    // passes does.
    void showContentAfter(ContentCheck check) override {
        mContentChecks.push_back(std::move(check));
        showContent();
    }

    void setScriptHandler(ScriptHandler handler) { mScriptHandler = std::move(handler); }
    // Loads still to finish report failure, as a page the engine cannot show does.
    void setLoadsFail(bool fail) { mLoadsFail = fail; }
    // The page asks to go to the address, as a tapped link does.
    void tapLink(const std::string& address);

    const std::string& html() const { return mHtml; }
    const std::filesystem::path& baseFolder() const { return mBaseFolder; }
    const std::vector<std::string>& scripts() const { return mScripts; }
    // The background as 0xRRGGBB; none set yet.
    std::optional<std::uint32_t> backgroundColor() const { return mBackgroundColor; }
    // How many pages the view was asked to show.
    int loadCount() const { return mLoadCount; }
    // The scroll bars' track and thumb as 0xRRGGBB; none set yet.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> scrollBarColors() const { return mScrollBarColors; }
    // Each page loaded draws its ground alone until its content is shown.
    bool hidesContent() const { return mHidesContent; }
    // For each time the content was shown, how many scripts had been run
    // before.
    const std::vector<std::size_t>& contentShownAfter() const { return mContentShownAfter; }
    // The checks the content was shown after, in order.
    const std::vector<ContentCheck>& contentChecks() const { return mContentChecks; }
    // The receiver of the page's bridge calls, for the test to call as the page.
    ScriptingEngineExports* scriptingEngine() const { return mExports; }

private:
    MainLoop& mLoop;
    std::string mHtml;
    std::filesystem::path mBaseFolder;
    std::vector<std::string> mScripts;
    ScriptHandler mScriptHandler;
    NavigationHandler mNavigationHandler;
    ScriptingEngineExports* mExports = nullptr;
    std::optional<std::uint32_t> mBackgroundColor;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> mScrollBarColors;
    int mLoadCount = 0;
    bool mHidesContent = false;
    std::vector<std::size_t> mContentShownAfter;
    std::vector<ContentCheck> mContentChecks;
    bool mLoadsFail = false;
    LoadDone mPendingLoad;
    // Tasks on the loop check it, so a view gone before they run is left alone.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::platform
