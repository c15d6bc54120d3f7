#include "app/platform/fakes/FakeWebView.h"

#include "app/platform/MainLoop.h"

namespace vellumry::platform {

void FakeWebView::loadHtml(std::string html, std::filesystem::path baseFolder, LoadDone done) {
    mHtml = std::move(html);
    mBaseFolder = std::move(baseFolder);
    mScripts.clear();
    mLoop.post([done = std::move(done)]() {
        if (done) {
            done(true);
        }
    });
}

void FakeWebView::runScript(std::string script, ScriptDone done) {
    mScripts.push_back(script);
    const ScriptResult result = mScriptHandler ? mScriptHandler(script) : ScriptResult{};
    mLoop.post([done = std::move(done), result]() {
        if (done) {
            done(result);
        }
    });
}

void FakeWebView::tapLink(const std::string& address) {
    mLoop.post([this, address]() {
        if (mNavigationHandler) {
            mNavigationHandler(address);
        }
    });
}

} // namespace vellumry::platform
