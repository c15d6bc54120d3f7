#include "app/platform/qt/ExternalRequestBlocker.h"

#include "app/platform/qt/PageAddresses.h"
#include "app/platform/qt/PageSchemeHandler.h"

#include <QUrl>

namespace vellumry::platform {

ExternalRequestBlocker::ExternalRequestBlocker(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

bool ExternalRequestBlocker::allows(const QUrl& url, QWebEngineUrlRequestInfo::ResourceType type,
                                    const QUrl& initiator) {
    const QString scheme = url.scheme();
    if (scheme == QLatin1String(PageSchemeHandler::kScheme) || scheme == QLatin1String("data")) {
        return true;
    }
    if (!isVideoPlayerAddress(url)) {
        return false;
    }
    // The player's own page in a frame of the edition's page, and what that
    // player asks for; the main frame is only ever the edition's.
    return type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame ||
           (type != QWebEngineUrlRequestInfo::ResourceTypeMainFrame && isVideoPlayerAddress(initiator));
}

void ExternalRequestBlocker::interceptRequest(QWebEngineUrlRequestInfo& info) {
    // Only a refusal touches the request: the engine asks a page's own
    // interceptor (the view's request tagger) only about requests this one
    // left unchanged, and blocking with false counts as a change.
    if (!allows(info.requestUrl(), info.resourceType(), info.initiator())) {
        info.block(true);
    }
}

} // namespace vellumry::platform
