#include "app/platform/qt/PageSchemeHandler.h"

#include "app/icons/BuiltInImages.h"
#include "common/utils/ContainedName.h"
#include "common/utils/RegularFile.h"
#include "common/writer/AssetAddresses.h"

#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <array>
#include <filesystem>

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

QByteArray PageSchemeHandler::addView() {
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray token = QByteArray(reinterpret_cast<const char*>(random.data()), sizeof(random)).toHex();
    mViews.insert(token, ViewPage{});
    return token;
}

void PageSchemeHandler::removeView(const QByteArray& token) {
    mViews.remove(token);
}

QUrl PageSchemeHandler::setPage(const QByteArray& token, QByteArray html, std::filesystem::path baseFolder) {
    const auto view = mViews.find(token);
    if (view == mViews.end()) {
        return {};
    }
    view->html = std::move(html);
    view->baseFolder = std::move(baseFolder);
    // A fresh address for every page, at the root so that relative
    // addresses resolve in the base folder; the leading dot and the name keep it apart
    // from any file name an edition uses.
    view->path = QStringLiteral("/.vellumry-page-%1.html").arg(++mPageCount);
    QUrl url;
    url.setScheme(QLatin1String(kScheme));
    url.setHost(QLatin1String(kHost));
    url.setPath(view->path);
    return url;
}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    const auto view = mViews.constFind(job->requestHeaders().value(kViewHeader));
    // A view with no page yet has nothing to serve.
    if (job->requestMethod() != "GET" || url.host() != QLatin1String(kHost) || view == mViews.constEnd() ||
        view->path.isEmpty()) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = url.path(QUrl::FullyDecoded);
    if (path == view->path) {
        auto* buffer = new QBuffer(job);
        buffer->setData(view->html);
        buffer->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", buffer);
        return;
    }
    // The file is found by the rule the measuring of fonts and the e-book
    // follow, from the path as the page wrote it.
    const QString written = url.path(QUrl::FullyEncoded);
    const std::optional<std::string> name =
        html::assetFileName((written.startsWith(QLatin1Char('/')) ? written.mid(1) : written).toStdString());
    const std::optional<std::filesystem::path> file =
        name ? resolvedContainedPath(view->baseFolder, *name) : std::nullopt;
    if (!file) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    // Only a file is served, opened as one: opening a FIFO would hold the
    // window up for ever, and a device would never end.
    OpenedFile opened = openRegularFile(*file);
    auto* device = new QFile(job);
    if (!opened.isOpen() || !device->open(opened.descriptor(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // A mark or button the edition brings no picture for is drawn from
        // the application's own set.
        if (std::optional<QByteArray> image = icons::builtInPageImage(QString::fromStdString(*name))) {
            auto* buffer = new QBuffer(job);
            buffer->setData(*image);
            buffer->open(QIODevice::ReadOnly);
            job->reply("image/png", buffer);
            return;
        }
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    opened.release();
    const QByteArray mime =
        QMimeDatabase().mimeTypeForFile(QString::fromStdString(file->string()), QMimeDatabase::MatchExtension)
            .name()
            .toUtf8();
    job->reply(mime, device);
}

} // namespace vellumry::platform
