#include "app/platform/qt/PageSchemeHandler.h"

#include "common/utils/ContainedName.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace vellumry::platform {

void PageSchemeHandler::registerScheme() {
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    // A secure, local origin of its own: its pages may load files from it
    // (local access), while web pages cannot reach into it.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::LocalAccessAllowed | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

PageSchemeHandler::PageSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

QUrl PageSchemeHandler::setPage(QByteArray html, std::filesystem::path baseFolder) {
    mHtml = std::move(html);
    mBaseFolder = std::move(baseFolder);
    // A fresh address for every page, at the root so that relative
    // addresses resolve in the base folder; the leading dot and the name keep it apart
    // from any file name an edition uses.
    mPagePath = QStringLiteral("/.vellumry-page-%1.html").arg(++mPageCount);
    QUrl url;
    url.setScheme(QLatin1String(kScheme));
    url.setHost(QLatin1String(kHost));
    url.setPath(mPagePath);
    return url;
}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    if (job->requestMethod() != "GET" || url.host() != QLatin1String(kHost)) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = url.path(QUrl::FullyDecoded);
    if (path == mPagePath) {
        auto* buffer = new QBuffer(job);
        buffer->setData(mHtml);
        buffer->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", buffer);
        return;
    }
    const std::string name = path.startsWith(QLatin1Char('/')) ? path.mid(1).toStdString() : path.toStdString();
    const std::optional<std::filesystem::path> file = resolvedContainedPath(mBaseFolder, name);
    if (!file) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    auto* device = new QFile(QString::fromStdString(file->string()), job);
    if (!device->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const QByteArray mime =
        QMimeDatabase().mimeTypeForFile(device->fileName(), QMimeDatabase::MatchExtension).name().toUtf8();
    job->reply(mime, device);
}

} // namespace vellumry::platform
