#include "app/platform/fakes/FakeWebView.h"

#include "app/platform/MainLoop.h"

namespace vellumry::platform {

void FakeWebView::loadHtml(std::string html, std::filesystem::path baseFolder, LoadDone done) {
    mHtml = std::move(html);
    mBaseFolder = std::move(baseFolder);
    mScripts.clear();
    ++mLoadCount;
    if (mPendingLoad) {
        // As with the real view, the load this one replaces reports failure.
        mLoop.post([superseded = std::move(mPendingLoad)]() { superseded(false); });
    }
    mPendingLoad = std::move(done);
    mLoop.post([this, alive = std::weak_ptr<int>(mAlive), load = mLoadCount]() {
        if (alive.expired() || load != mLoadCount || !mPendingLoad) {
            return;
        }
        LoadDone finished = std::move(mPendingLoad);
        mPendingLoad = nullptr;
        finished(!mLoadsFail);
    });
}

void FakeWebView::runScript(std::string script, ScriptDone done) {
    mScripts.push_back(script);
    const ScriptResult result = mScriptHandler ? mScriptHandler(script) : ScriptResult{};
    mLoop.post([alive = std::weak_ptr<int>(mAlive), done = std::move(done), result]() {
        if (!alive.expired() && done) {
            done(result);
        }
    });
}

void FakeWebView::tapLink(const std::string& address) {
    mLoop.post([this, alive = std::weak_ptr<int>(mAlive), address]() {
        if (!alive.expired() && mNavigationHandler) {
            mNavigationHandler(address);
        }
    });
}

} // namespace vellumry::platform
