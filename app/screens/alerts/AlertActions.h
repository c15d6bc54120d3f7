#pragma once

#include "app/screens/alerts/AlertAction.h"
#include "app/screens/alerts/AlertStyle.h"

#include <memory>
#include <vector>

class QAbstractButton;
class QWidget;

namespace vellumry::screens::alerts {

class AlertButton;

// The actions of an alert in the order they came, each with the button made
// for it in the alert's style, and the ones the keyboard reaches.
class AlertActions {
public:
    static constexpr int AlertButtonFontSize = 17;
    static constexpr int ActionSheetButtonFontSize = 21;

    explicit AlertActions(AlertStyle style) : mStyle(style) {}

    // Makes the action's button on the canvas: a bold title for a cancel
    // action, a red one for a destructive action.
    AlertButton& add(std::shared_ptr<AlertAction> action, QWidget& canvas);
    const std::vector<std::shared_ptr<AlertAction>>& all() const { return mActions; }
    void clear() { mActions.clear(); }

    // The action whose button that is; none for another button.
    std::shared_ptr<AlertAction> actionOf(const QAbstractButton* button) const;
    // The first enabled cancel action, which Escape taps.
    AlertAction* firstEnabledCancel() const;
    // The first enabled "ok" or default action, which Enter taps.
    AlertAction* firstEnabledConfirm() const;

private:
    AlertAction* firstEnabled(bool (*accepts)(AlertAction::Style)) const;

    AlertStyle mStyle;
    std::vector<std::shared_ptr<AlertAction>> mActions;
};

} // namespace vellumry::screens::alerts
