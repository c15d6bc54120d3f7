/*
 * Builds a popup's web view on first need and loads the stored page into it. Until then setHtml
 * only stores the page; afterwards it loads it again. Each load goes through loadHtml, which calls
 * the subclass before it starts, and on completion settles the text's colours before telling the
 * subclass of a success. The web view pointer doubles as the sign that pages can be loaded.
 */
#include "app/screens/reading/PopupPageViewController.h"

#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/PopupPage.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/screens/reading/ThemedTextStyles.h"
#include "app/services/EditionServices.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/ReadableListText.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace vellumry::reading {

PopupPageViewController::PopupPageViewController(services::AppContext& context, platform::WebViewFactory& webViews,
                                                 QWidget* parent)
    : screens::CommonViewController(context, parent), mWebViews(webViews) {}

PopupPageViewController::~PopupPageViewController() = default;

void PopupPageViewController::setHtml(std::string html) {
    mHtml = std::move(html);
    if (mWebView) {
        loadHtml();
    }
}

void PopupPageViewController::loadViewIfNeeded() {
    if (mViewLoaded) {
        return;
    }
    // Set before the building starts, so a call that comes back here from viewDidLoad returns at
    // once instead of building a second layout.
    mViewLoaded = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mAnnotationView = new QFrame(this);
    auto* inner = new QVBoxLayout(mAnnotationView);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mAnnotationView);
    auto webView = mWebViews.createWebView();
    // Its text shows once it reads on the popup's ground.
    webView->view().hideContentOfEachPage();
    inner->addWidget(webView->widget());
    applyFootnoteBackground(*this, *webView, scripture());
    viewDidLoad(*webView);
    // Comes after viewDidLoad, so a Close button added there is titled too; one added after this
    // point would stay without text.
    titleCloseButton();
    // Stored only now: a setHtml call made within viewDidLoad finds no web view and just keeps the
    // page, which the single load below then shows. For the same reason pageWebView() is still
    // null during viewDidLoad, which gets the view as its argument.
    mWebView = std::move(webView);
    loadHtml();
}

void PopupPageViewController::willAppear() {
    // The view is built before the base class handles the appearance; on later appearances this
    // does nothing.
    loadViewIfNeeded();
    screens::CommonViewController::willAppear();
}

bool PopupPageViewController::wantsDarkBorder() const {
    services::EditionServices* services = scripture().services();
    return !compactMode() && services != nullptr && services->colors().themes().isDarkTheme();
}

void PopupPageViewController::addCloseButton() {
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, [this] { dismissPopup(); });
    setRightBarButton(close);
}

void PopupPageViewController::titleCloseButton() {
    services::EditionServices* services = scripture().services();
    auto* close = qobject_cast<QPushButton*>(rightBarButton());
    // The object name marks the button made by addCloseButton, so another button that a popup puts
    // on the right of the bar keeps its own text.
    if (close != nullptr && services != nullptr && close->objectName() == QStringLiteral("closeButton")) {
        close->setText(QString::fromStdString(services->texts().buttonCloseText()));
    }
}

void PopupPageViewController::dismissPopup() {
    // The whole popup closes, the popups under this one on its stack too.
    if (screens::Navigator* shown = navigator()) {
        shown->dismiss(screens::navigationControllerOrSelf(*this));
    }
}

void PopupPageViewController::showPlaceNotShown(ScriptureView* view, const ALSReference& reference) {
    dismissPopup();
    if (view != nullptr) {
        view->goToLinkedPlace(reference);
    }
}

void PopupPageViewController::loadHtml() {
    pageWillLoad();
    mWebView->view().loadHtml(mHtml, scripture().assetsFolder(), [this](bool loaded) {
        // Also where the load reports a failure: whatever the view holds
        // shows, so the popup never stays blank.
        if (services::EditionServices* services = scripture().services(); services && showsReadersList()) {
            services::showReadableList(mWebView->view(), services->colors(),
                                       services->colors().footnoteBackgroundColor());
        } else if (services != nullptr) {
            showReadableText(mWebView->view(), scripture(), services->colors().footnoteBackgroundColor(), mHtml);
        } else {
            // Without services there are no colours to work from, so the content hidden since the
            // set-up is shown as it is.
            mWebView->view().showContent();
        }
        if (loaded) {
            webViewDidFinishLoad();
        }
    });
}

} // namespace vellumry::reading
