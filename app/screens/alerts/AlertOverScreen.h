#pragma once

namespace vellumry::screens {
class Screen;
}

namespace vellumry::screens::alerts {

class AlertController;

// Presents the alert over the screen, through the navigator that shows the
// screen, which records it under its title (its message without one); a
// screen on no navigator's window only shows it. A screen of the edition
// gives the alert the theme's colours.
void presentAlertOver(Screen& presenter, AlertController& alert);

} // namespace vellumry::screens::alerts
