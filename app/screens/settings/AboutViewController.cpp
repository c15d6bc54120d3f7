/*
 * Shows the edition's about page in a web view, with a version line under it that starts folded
 * away. The constructor connects the link handler, the tap and the key shortcut before it loads
 * the page, so they are in place when the page appears. A link followed on the page goes to
 * openLink, which either passes it to the URL opener or calls tellNotOpened to show an alert. The
 * alert is kept in mRefusal between calls, which is how repeated refusals are held to one visible
 * alert.
 */
#include "app/screens/settings/AboutViewController.h"

#include "app/platform/UrlOpener.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/alerts/AlertOverScreen.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/settings/SettingsLook.h"
#include "app/screens/settings/ThreeFingerTap.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "common/utils/LoggedText.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace vellumry::settings {

namespace {

constexpr int kBarFontSize = 18;

// Whether the address is written as a web or mail address, whether or not
// it reads as one: the gate reads it, and says why one does not open.
bool isWrittenAsWebOrMail(std::string_view address) {
    // The length is passed because a string_view need not end in a null. The colon is part of each
    // prefix and case is ignored, so "HTTPS:" counts, while "httpx:" or an address with a space in
    // front does not.
    const QString written = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
    return written.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive) ||
           written.startsWith(QStringLiteral("https:"), Qt::CaseInsensitive) ||
           written.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
}

} // namespace

AboutViewController::AboutViewController(services::AppContext& context, platform::WebViewFactory& webViews,
                                         platform::UrlOpener& urlOpener, AppVersion version, QWidget* parent)
    : screens::CommonViewController(context, parent), mUrlOpener(urlOpener), mWebView(webViews.createWebView()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mWebView->widget(), 1);
    mVersionLabel = new QLabel(QString::fromStdString(version.version + " " + version.build), this);
    mVersionLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(mVersionLabel);
    // Collapsed until a three-finger tap.
    mVersionLabel->setFixedHeight(0);
    mVersionLabel->hide();

    mWebView->view().setNavigationHandler([this](const std::string& address) { openLink(address); });
    auto* tap = new ThreeFingerTap(this);
    tap->watch(*mWebView->widget());
    connect(tap, &ThreeFingerTap::tapped, this, &AboutViewController::single3);
    // The desktop's way to the same line: a mouse has no three fingers.
    auto* versionKeys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this, this, &AboutViewController::single3,
                                      Qt::WindowShortcut);
    versionKeys->setAutoRepeat(false);

    // Shown on the navigation bar, which the about segue wraps the screen in.
    mCloseButton = new QToolButton(this);
    // Kept hidden until it is handed to the bar; a visible child without a layout would be drawn
    // over the page's corner.
    mCloseButton->hide();
    connect(mCloseButton, &QToolButton::clicked, this, &AboutViewController::closeRequested);
    setRightBarButton(mCloseButton);

    services::EditionServices* services = scripture().services();
    // Without edition services no page is loaded and the close button has no text, though the
    // handlers above are connected.
    if (services == nullptr) {
        return;
    }
    setBackgroundColor(*this, services->colors().viewerBackgroundColor());
    screens::setWebViewGround(*mWebView, services->colors().viewerBackgroundColor());
    setNavigationTitle(QString::fromStdString(services->texts().menuAboutText()));
    mCloseButton->setText(QString::fromStdString(services->texts().buttonCloseText()));
    // Without a menu font the button keeps the font it has.
    if (const std::optional<QFont> font = menuFont(scripture(), kBarFontSize)) {
        mCloseButton->setFont(*font);
    }
    mWebView->view().loadHtml(scripture().extras().aboutHtml(), scripture().assetsFolder(),
                              [this](bool ok) { mPageLoaded = ok; });
}

AboutViewController::~AboutViewController() = default;

platform::WebView& AboutViewController::webView() {
    return mWebView->view();
}

int AboutViewController::versionLabelHeight() const {
    // setFixedHeight sets the maximum too, so this is 0 while folded and kVersionLineHeight after
    // single3, even before the layout has run.
    return mVersionLabel->maximumHeight();
}

void AboutViewController::single3() {
    // Nothing folds the line away again: a further tap sets the same height once more.
    mVersionLabel->setFixedHeight(kVersionLineHeight);
    mVersionLabel->show();
}

void AboutViewController::openLink(const std::string& address) {
    // Only addresses a browser or mail program handles leave the
    // application; a link to a local file or program is not run.
    if (!isWrittenAsWebOrMail(address)) {
        log::write("About page link not opened: " + log::escaped(address));
        tellNotOpened(address);
        return;
    }
    mUrlOpener.openUrl(address);
}

screens::alerts::AlertController* AboutViewController::refusal() const {
    return mRefusal.data();
}

void AboutViewController::tellNotOpened(const std::string& address) {
    // One word at a time: a burst of clicks tells once.
    if (mRefusal != nullptr && mRefusal->isVisible()) {
        return;
    }
    // The earlier alert is no longer visible by now and is replaced; on the first refusal the
    // pointer is null and delete does nothing.
    delete mRefusal.data();
    const QString said = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
    // The part before the first colon, or the whole address if it has none: "TEL:5" gives "TEL"
    // and the telephone message, "page.html" gives itself and the general one.
    const QString scheme = said.section(QLatin1Char(':'), 0, 0);
    const bool telephone = scheme.compare(QStringLiteral("tel"), Qt::CaseInsensitive) == 0;
    const QString message =
        telephone ? QCoreApplication::translate("AboutViewController",
                                                "This link was not opened: it calls a telephone number, and the "
                                                "program opens only web pages and mail.")
                  : QCoreApplication::translate("AboutViewController",
                                                "This link was not opened: it leads neither to a web page nor to a "
                                                "mail program.");
    mRefusal = new screens::alerts::AlertController(context().animator(), std::nullopt, message,
                                                    screens::alerts::AlertController::Style::Alert);
    // Checked for null here as well, because the link handler is connected even without edition
    // services; the button then falls back to a plain "OK".
    services::EditionServices* services = scripture().services();
    mRefusal->addAction(std::make_shared<screens::alerts::AlertAction>(
        QString::fromStdString(services != nullptr ? services->texts().buttonOKText() : "OK"),
        screens::alerts::AlertAction::Style::Default));
    screens::alerts::presentAlertOver(*this, *mRefusal);
}

void AboutViewController::willAppear() {
    screens::CommonViewController::willAppear();
    // Done here and not in the constructor, since the bar comes with the segue that wraps the
    // finished screen.
    applyMenuFontToBar(*this, scripture());
}

void AboutViewController::closeRequested() {
    if (screens::Navigator* shown = navigator()) {
        shown->dismiss(*this);
    }
}

} // namespace vellumry::settings
