#include "app/platform/qt/ViewRequestTagger.h"

#include "app/platform/qt/PageSchemeHandler.h"

#include <QWebEngineUrlRequestInfo>

namespace vellumry::platform {

ViewRequestTagger::ViewRequestTagger(QByteArray token, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), mToken(std::move(token)) {}

void ViewRequestTagger::interceptRequest(QWebEngineUrlRequestInfo& info) {
    info.setHttpHeader(PageSchemeHandler::kViewHeader, mToken);
}

} // namespace vellumry::platform
