#include "app/platform/qt/WebPage.h"

#include "app/platform/qt/PageAddresses.h"
#include "app/platform/qt/ReaderGestures.h"
#include "common/utils/Log.h"
#include "common/utils/LoggedText.h"

#include <QWebEngineNewWindowRequest>

#include <string>

namespace vellumry::platform {

namespace {

std::string addressForLog(const QUrl& url) {
    return log::escaped(url.toString(QUrl::FullyEncoded).toStdString());
}

} // namespace

WebPage::WebPage(QWebEngineProfile* profile, ReaderGestures& gestures, QObject* parent)
    : QWebEnginePage(profile, parent), mGestures(gestures) {
    connect(this, &QWebEnginePage::newWindowRequested, this, &WebPage::handleNewWindow);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame) {
    if (!isMainFrame) {
        // A frame inside the page is no link the reader followed: it shows
        // one of the edition's files or a video player, or nothing.
        return isEditionAddress(url) || isVideoPlayerAddress(url);
    }
    if (!mExpected.isEmpty() && url == mExpected) {
        mExpected.clear();
        return true;
    }
    if (!mGestures.take()) {
        log::write("Navigation refused, no reader's gesture led to it: " + addressForLog(url));
        return false;
    }
    emit navigationRequested(url);
    return false;
}

QWebEnginePage* WebPage::createWindow(WebWindowType /*type*/) {
    // No page opens a window; newWindowRequested decides what the request was.
    return nullptr;
}

void WebPage::handleNewWindow(QWebEngineNewWindowRequest& request) {
    // The engine knows whether the reader's own click or key opened it.
    if (!request.isUserInitiated()) {
        log::write("New window refused, no reader's gesture opened it: " + addressForLog(request.requestedUrl()));
        return;
    }
    mGestures.take();
    emit navigationRequested(request.requestedUrl());
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                       int lineNumber, const QString& sourceId) {
    if (level == InfoMessageLevel && message.startsWith(QLatin1String(kUnreadableLinkMark))) {
        const QString written = message.mid(static_cast<qsizetype>(qstrlen(kUnreadableLinkMark)));
        if (!mGestures.take()) {
            log::write("Link refused, no reader's gesture led to it: " + log::escaped(written.toStdString()));
            return;
        }
        emit unreadableLinkFollowed(written);
        return;
    }
    if (level != ErrorMessageLevel) {
        return;
    }
    log::write("JS Error: " + message.toStdString() + " (" + sourceId.toStdString() + ":" +
               std::to_string(lineNumber) + ")");
}

} // namespace vellumry::platform
