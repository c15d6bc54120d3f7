#pragma once

#include <QUrl>
#include <QWebEnginePage>

class QWebEngineNewWindowRequest;

namespace vellumry::platform {

class ReaderGestures;

// The page of a web view: it loads only the address the application gives
// it. A navigation of the main frame that follows a reader's gesture (a
// tapped link, or the page's own script acting on a tap) is turned into
// navigationRequested; one that a script starts by itself is refused with a
// log line, and so is a new window that no gesture opened (a window the
// reader opens, with a link that asks for one, is handed over like any
// other link). A link whose address the engine cannot read, which it would
// follow to an empty page, leaves the page as it is and is reported as
// written, when a reader's gesture led to it. Frames inside the page load
// the edition's own files and the players of embedded videos, and are never
// reported. Script errors and console errors go to the log as "JS Error: "
// lines.
class WebPage final : public QWebEnginePage {
    Q_OBJECT
public:
    // What starts the console line that reports a link the engine cannot
    // read, followed by the address as written.
    static constexpr const char* kUnreadableLinkMark = "vellumry-unreadable-link: ";

    // The gestures are the reader's on the view that shows the page; they
    // must outlive the page.
    WebPage(QWebEngineProfile* profile, ReaderGestures& gestures, QObject* parent);
    Q_DISABLE_COPY_MOVE(WebPage)

    // The next main-frame load of exactly this address is the application's.
    void expectLoad(const QUrl& url) { mExpected = url; }

signals:
    void navigationRequested(const QUrl& url);
    void unreadableLinkFollowed(const QString& written);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceId) override;

private:
    void handleNewWindow(QWebEngineNewWindowRequest& request);

    ReaderGestures& mGestures;
    QUrl mExpected;
};

} // namespace vellumry::platform
