#include "app/platform/qt/ExternalRequestBlocker.h"

#include "app/platform/qt/PageSchemeHandler.h"

#include <QUrl>
#include <QWebEngineUrlRequestInfo>

namespace vellumry::platform {

ExternalRequestBlocker::ExternalRequestBlocker(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

void ExternalRequestBlocker::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QString scheme = info.requestUrl().scheme();
    const bool own = scheme == QLatin1String(PageSchemeHandler::kScheme) || scheme == QLatin1String("data");
    info.block(!own);
}

} // namespace vellumry::platform
