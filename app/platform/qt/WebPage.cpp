#include "app/platform/qt/WebPage.h"

#include "app/platform/qt/PageAddresses.h"
#include "common/utils/Log.h"

#include <string>

namespace vellumry::platform {

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame) {
    if (!isMainFrame) {
        // A frame inside the page is no link the reader followed: it shows
        // one of the edition's files or a video player, or nothing.
        return isEditionAddress(url) || isVideoPlayerAddress(url);
    }
    if (isMainFrame && !mExpected.isEmpty() && url == mExpected) {
        mExpected.clear();
        return true;
    }
    emit navigationRequested(url);
    return false;
}

QWebEnginePage* WebPage::createWindow(WebWindowType /*type*/) {
    // A link that asks for a new window is handed over like any other: a
    // throwaway page receives its address and reports it here.
    auto* opened = new WebPage(profile(), this);
    connect(opened, &WebPage::navigationRequested, this, [this, opened](const QUrl& url) {
        emit navigationRequested(url);
        opened->deleteLater();
    });
    return opened;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                       int lineNumber, const QString& sourceId) {
    if (level != ErrorMessageLevel) {
        return;
    }
    log::write("JS Error: " + message.toStdString() + " (" + sourceId.toStdString() + ":" +
               std::to_string(lineNumber) + ")");
}

} // namespace vellumry::platform
