#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QWebEngineUrlSchemeHandler>

#include <filesystem>

namespace vellumry::platform {

// Serves the pages of every web view of a profile, and the files beside
// them, under the application's own URL scheme: a page from memory (so a page
// of any size loads, where inline HTML stops at 2 MB) and every other address
// from a file inside its base folder, or, for an icon file the folder lacks,
// from the application's own set (app/icons). Nothing outside the folder is
// served, also not through a symbolic link in it.
//
// All views share the scheme's one host, so each request carries its view's
// token in a header that the view's own request tagger sets (and that a page
// script cannot choose): a view is served only its own page and base folder,
// and a request without a known token gets nothing.
class PageSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    static constexpr const char* kScheme = "vellumry";
    static constexpr const char* kHost = "edition";
    // The request header that names the view a request comes from.
    static constexpr const char* kViewHeader = "X-Vellumry-View";

    // Makes the scheme known to the web engine; must run before the
    // application object is created.
    static void registerScheme();

    explicit PageSchemeHandler(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PageSchemeHandler)

    // A place for one more view, with nothing to serve yet; answers the
    // view's token, an unguessable random text.
    QByteArray addView();
    // Forgets the view: its requests are refused from now on.
    void removeView(const QByteArray& token);

    // Holds the view's page for its next load and answers its address; an
    // unknown token gets an empty address.
    QUrl setPage(const QByteArray& token, QByteArray html, std::filesystem::path baseFolder);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    struct ViewPage {
        QByteArray html;
        QString path;
        std::filesystem::path baseFolder;
    };

    QHash<QByteArray, ViewPage> mViews;
    int mPageCount = 0;
};

} // namespace vellumry::platform
