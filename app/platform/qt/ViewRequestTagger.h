#pragma once

#include <QByteArray>
#include <QWebEngineUrlRequestInterceptor>

namespace vellumry::platform {

// Installed on one web view's page: marks every request of the page and its
// frames with the view's token, in the header the page scheme handler reads.
// It runs after the page's own scripts have set their headers, so a page
// cannot pass for another view.
class ViewRequestTagger final : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    ViewRequestTagger(QByteArray token, QObject* parent);
    Q_DISABLE_COPY_MOVE(ViewRequestTagger)

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    QByteArray mToken;
};

} // namespace vellumry::platform
