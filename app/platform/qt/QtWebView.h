#pragma once

#include "app/platform/ContentBound.h"
#include "app/platform/WebView.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <cstdint>
#include <memory>

class QWebChannel;
class QWebEngineView;
class QWidget;

namespace vellumry::platform {

class MainLoop;
class PageProfile;
class ReaderGestures;
class WebChannelBridge;
class WebPage;

// The web view on Qt WebEngine (Chromium). The views share one profile that
// keeps nothing on disk, serves each view its own page through the
// application's URL scheme and refuses every other request; each view
// publishes the page-script bridge over Qt WebChannel to its page's own
// script context.
class QtWebView final : public QObject, public WebView {
    Q_OBJECT
public:
    // The loop and the profile outlive the view.
    QtWebView(MainLoop& loop, PageProfile& profile, QObject* parent = nullptr);
    ~QtWebView() override;
    Q_DISABLE_COPY_MOVE(QtWebView)

    void loadHtml(std::string html, std::filesystem::path baseFolder, LoadDone done) override;
    void runScript(std::string script, ScriptDone done) override;
    void setNavigationHandler(NavigationHandler handler) override { mNavigationHandler = std::move(handler); }
    void setScriptingEngine(ScriptingEngineExports* exports) override;
    void setBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;
    void setScrollBarColors(std::uint32_t track, std::uint32_t thumb) override;
    void hideContentOfEachPage() override;
    void showContent() override;
    void showContentAfter(ContentCheck check) override;

    // The widget that shows the page, for a screen to lay out.
    QWidget* widget() const;

private:
    void finishLoad(bool ok);
    // One round of the content's bound: runs the check or the fallback on
    // the page and answers where the page stands.
    void askContent(const ContentBound::Round& round, std::function<void(ContentBound::Answer)> answered);
    // Hands the address of a navigation the page asked for to the handler,
    // on the main loop.
    void handOver(std::string address);
    // Runs the script in the application's own script world at the start of
    // every page loaded from now on, in place of an earlier one of the name.
    void runOnEachPage(const char* name, const QString& script);

    MainLoop& mLoop;
    PageProfile& mProfile;
    // What this view's requests carry to be served its own page.
    QByteArray mToken;
    ReaderGestures* mGestures = nullptr; // owned by this object; outlives the page
    WebChannelBridge* mBridge = nullptr; // owned by this object
    QWebChannel* mChannel = nullptr;     // owned by this object
    std::unique_ptr<QWebEngineView> mView;
    WebPage* mPage = nullptr; // owned by the view
    LoadDone mLoadDone;
    // The address of the page the view was asked to load last.
    QUrl mPageAsked;
    ContentCheck mContentCheck;
    ContentBound mContentBound;
    NavigationHandler mNavigationHandler;
    // Answers posted to the loop check it, so a view gone before they run
    // reports nothing.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::platform
