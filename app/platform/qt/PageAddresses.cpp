#include "app/platform/qt/PageAddresses.h"

#include "app/platform/qt/PageSchemeHandler.h"
#include "common/writer/VideoPlayerHosts.h"

namespace vellumry::platform {

bool isEditionAddress(const QUrl& url) {
    return url.scheme() == QLatin1String(PageSchemeHandler::kScheme) &&
           url.host() == QLatin1String(PageSchemeHandler::kHost);
}

bool isVideoPlayerAddress(const QUrl& url) {
    return url.scheme() == QLatin1String("https") && html::isVideoPlayerHost(url.host().toStdString());
}

} // namespace vellumry::platform
