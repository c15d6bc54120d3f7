#pragma once

#include "app/screens/framework/CommonViewController.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string>

class QLabel;
class QToolButton;

namespace vellumry::platform {
class PageWebView;
class UrlOpener;
class WebView;
class WebViewFactory;
} // namespace vellumry::platform

namespace vellumry::screens::alerts {
class AlertController;
}

namespace vellumry::settings {

// The application's version and build number, as the about screen shows them.
struct AppVersion {
    std::string version;
    std::string build;
};

// The edition's about text as a page in the web view, with the edition's
// assets folder as its base. Links in it open in the desktop's browser and
// load nothing in the view. A three-finger tap reveals a line with the
// application's version and build.
class AboutViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    static constexpr int kVersionLineHeight = 21;

    // The page's view is made with `webViews`; the opener outlives the screen.
    AboutViewController(services::AppContext& context, platform::WebViewFactory& webViews,
                        platform::UrlOpener& urlOpener, AppVersion version, QWidget* parent = nullptr);
    ~AboutViewController() override;

    platform::WebView& webView();
    QLabel& versionLabel() { return *mVersionLabel; }
    // The height of the version line: 0 while it is hidden.
    int versionLabelHeight() const;

    // Reveals the version line.
    void single3();
    // A link the reader followed in the page: a web or mail address goes to
    // the opener (which asks the reader before it opens it in the desktop's
    // browser or mail program); any other is refused with a word in the
    // program's own alert. The page stays as it is.
    void openLink(const std::string& address);
    // The word on the link last refused, until it is deleted.
    screens::alerts::AlertController* refusal() const;

    // Whether the about page loaded; none while it loads.
    const std::optional<bool>& pageLoaded() const { return mPageLoaded; }

protected:
    void willAppear() override;

private:
    void closeRequested();
    void tellNotOpened(const std::string& address);

    platform::UrlOpener& mUrlOpener;
    std::unique_ptr<platform::PageWebView> mWebView;
    QLabel* mVersionLabel = nullptr;
    QToolButton* mCloseButton = nullptr;
    std::optional<bool> mPageLoaded;
    QPointer<screens::alerts::AlertController> mRefusal;
};

} // namespace vellumry::settings
