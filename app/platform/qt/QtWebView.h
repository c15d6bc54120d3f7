#pragma once

#include "app/platform/WebView.h"

#include <QObject>

#include <memory>

class QWebChannel;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace vellumry::platform {

class ExternalRequestBlocker;
class MainLoop;
class PageSchemeHandler;
class WebChannelBridge;
class WebPage;

// The web view on Qt WebEngine (Chromium). Each view has a private profile
// that keeps nothing on disk, serves its page through the application's URL
// scheme, refuses every other request and publishes the page-script bridge
// over Qt WebChannel to the page's own script context.
class QtWebView final : public QObject, public WebView {
    Q_OBJECT
public:
    explicit QtWebView(MainLoop& loop, QObject* parent = nullptr);
    ~QtWebView() override;
    Q_DISABLE_COPY_MOVE(QtWebView)

    void loadHtml(std::string html, std::filesystem::path baseFolder, LoadDone done) override;
    void runScript(std::string script, ScriptDone done) override;
    void setNavigationHandler(NavigationHandler handler) override { mNavigationHandler = std::move(handler); }
    void setScriptingEngine(ScriptingEngineExports* exports) override;
    void setBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;

    // The widget that shows the page, for a screen to lay out.
    QWidget* widget() const;

private:
    void finishLoad(bool ok);
    void installBridgeScript();

    MainLoop& mLoop;
    // Declared before the view: the page must go before its profile.
    std::unique_ptr<QWebEngineProfile> mProfile;
    PageSchemeHandler* mSchemeHandler = nullptr; // owned by the profile
    ExternalRequestBlocker* mBlocker = nullptr;  // owned by the profile
    WebChannelBridge* mBridge = nullptr;         // owned by this object
    QWebChannel* mChannel = nullptr;             // owned by this object
    std::unique_ptr<QWebEngineView> mView;
    WebPage* mPage = nullptr; // owned by the view
    LoadDone mLoadDone;
    NavigationHandler mNavigationHandler;
    // Answers posted to the loop check it, so a view gone before they run
    // reports nothing.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::platform
