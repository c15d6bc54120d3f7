#pragma once

#include <QByteArray>
#include <QString>
#include <QWebEngineUrlSchemeHandler>

#include <filesystem>

namespace vellumry::platform {

// Serves one web view's page and the files beside it under the application's
// own URL scheme: the page from memory (so a page of any size loads, where
// inline HTML stops at 2 MB) and every other address from a file inside the
// base folder. Nothing outside the folder is served, also not through a
// symbolic link in it.
class PageSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    static constexpr const char* kScheme = "vellumry";
    static constexpr const char* kHost = "edition";

    // Makes the scheme known to the web engine; must run before the
    // application object is created.
    static void registerScheme();

    explicit PageSchemeHandler(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PageSchemeHandler)

    // Holds the page for its next load and answers its address.
    QUrl setPage(QByteArray html, std::filesystem::path baseFolder);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QByteArray mHtml;
    QString mPagePath;
    std::filesystem::path mBaseFolder;
    int mPageCount = 0;
};

} // namespace vellumry::platform
