#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace vellumry::platform {

// Refuses every request of a page that does not go to the application's own
// scheme (or an inline data: address): a page of the edition loads nothing
// from the network or the rest of the disk.
class ExternalRequestBlocker final : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit ExternalRequestBlocker(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ExternalRequestBlocker)

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

} // namespace vellumry::platform
