#pragma once

namespace vellumry::screens::alerts {

// How an alert stands: a box in the middle of the screen, or a sheet at its
// bottom.
enum class AlertStyle { Alert = 0, ActionSheet = 1 };

// Where an alert is in its presentation and dismissal.
enum class AlertPhase { Hidden, Presenting, Presented, Dismissing };

} // namespace vellumry::screens::alerts
