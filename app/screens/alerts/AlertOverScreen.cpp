#include "app/screens/alerts/AlertOverScreen.h"

#include "app/screens/alerts/AlertController.h"
#include "app/screens/framework/CommonViewController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/Screen.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

namespace vellumry::screens::alerts {

void presentAlertOver(Screen& presenter, AlertController& alert) {
    // In the theme's colours, when the screen knows the edition's.
    if (const auto* screen = dynamic_cast<const CommonViewController*>(&presenter)) {
        if (services::EditionServices* services = screen->scripture().services()) {
            alert.setColours(alertColours(services->colors()));
        }
    }
    const std::optional<QString>& text = alert.title() ? alert.title() : alert.message();
    presentOverlay(
        presenter, alert, kAlertOverlay, [&presenter, &alert] { alert.present(presenter); },
        text.value_or(QString()).toStdString());
}

} // namespace vellumry::screens::alerts
