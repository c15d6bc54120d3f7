#include "app/screens/alerts/AlertOverScreen.h"

#include "app/screens/alerts/AlertController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/Screen.h"

namespace vellumry::screens::alerts {

void presentAlertOver(Screen& presenter, AlertController& alert) {
    const std::optional<QString>& text = alert.title() ? alert.title() : alert.message();
    presentOverlay(
        presenter, alert, kAlertOverlay, [&presenter, &alert] { alert.present(presenter); },
        text.value_or(QString()).toStdString());
}

} // namespace vellumry::screens::alerts
