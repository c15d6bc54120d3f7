#pragma once

#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

class QUrl;

namespace vellumry::platform {

// Refuses every request of a page that does not go to the application's own
// scheme (or an inline data: address): a page of the edition loads nothing
// from the network or the rest of the disk. The one exception is an embedded
// video: a frame may load a player from the video hosts the page writer
// uses, and that player may load from the same hosts.
class ExternalRequestBlocker final : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit ExternalRequestBlocker(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ExternalRequestBlocker)

    // The decision for one request: its address, what it loads, and the
    // origin of the document that asked for it.
    static bool allows(const QUrl& url, QWebEngineUrlRequestInfo::ResourceType type, const QUrl& initiator);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

} // namespace vellumry::platform
