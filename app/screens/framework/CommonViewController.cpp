#include "app/screens/framework/CommonViewController.h"

#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QString>
#include <QUrl>

namespace vellumry::screens {

namespace {

ALSConfig* loadedConfig(services::Scripture& scripture) {
    ALSAppLibrary* library = scripture.loadedLibrary();
    return library ? &library->getConfig() : nullptr;
}

} // namespace

CommonViewController::CommonViewController(services::AppContext& context, QWidget* parent)
    : Screen(parent), mContext(context), mScripture(context.scripture()), mConfig(loadedConfig(mScripture)) {}

void CommonViewController::willAppear() {
    Screen::willAppear();
    styleNavigationBar();
}

void CommonViewController::styleNavigationBar() {
    NavigationController* navigation = navigationController();
    services::EditionServices* services = mScripture.services();
    if (!navigation || !services) {
        return;
    }
    navigation->navigationBar().setAppearance({
        .barColor = services->colors().actionBarBackgroundColor(),
        .tintColor = QColor(Qt::white),
        .translucent = false,
        .blackStyle = true,
    });
}

bool CommonViewController::isWebLink(std::string_view text) {
    const QString address = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) {
        return false;
    }
    // QUrl lowers the scheme's case; the address as written decides.
    const QString scheme = address.left(url.scheme().size());
    return !url.scheme().isEmpty() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

} // namespace vellumry::screens
