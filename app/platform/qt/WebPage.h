#pragma once

#include <QUrl>
#include <QWebEnginePage>

namespace vellumry::platform {

// The page of a web view: it loads only the address the application gives
// it and turns every other navigation of the main frame into
// navigationRequested. Frames inside the page load the edition's own files
// and the players of embedded videos, and are never reported. Script errors
// and console errors go to the log as "JS Error: " lines.
class WebPage final : public QWebEnginePage {
    Q_OBJECT
public:
    WebPage(QWebEngineProfile* profile, QObject* parent);
    Q_DISABLE_COPY_MOVE(WebPage)

    // The next main-frame load of exactly this address is the application's.
    void expectLoad(const QUrl& url) { mExpected = url; }

signals:
    void navigationRequested(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceId) override;

private:
    QUrl mExpected;
};

} // namespace vellumry::platform
