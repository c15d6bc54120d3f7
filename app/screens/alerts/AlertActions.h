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
    // action (or for the preferred one, when there is one), a red one for a
    // destructive action.
    AlertButton& add(std::shared_ptr<AlertAction> action, QWidget& canvas);
    const std::vector<std::shared_ptr<AlertAction>>& all() const { return mActions; }
    void clear() {
        mActions.clear();
        mPreferred = nullptr;
    }

    // The action whose button that is; none for another button.
    std::shared_ptr<AlertAction> actionOf(const QAbstractButton* button) const;
    // The first enabled cancel action, which Escape taps.
    AlertAction* firstEnabledCancel() const;
    // The preferred action when it is enabled, else the first enabled "ok"
    // or default action: the one Enter taps.
    AlertAction* firstEnabledConfirm() const;

    // The action drawn as the alert's default, in bold in place of its
    // cancel action, and tapped by Enter; one of the actions added (or to
    // be added). Nullptr draws each action by its style alone.
    void setPreferred(const AlertAction* preferred);
    const AlertAction* preferred() const { return mPreferred; }

private:
    AlertAction* firstEnabled(bool (*accepts)(AlertAction::Style)) const;
    // Bold for the action drawn as the default.
    void setTitleFont(AlertAction& action) const;
    bool drawnAsDefault(const AlertAction& action) const;

    AlertStyle mStyle;
    std::vector<std::shared_ptr<AlertAction>> mActions;
    const AlertAction* mPreferred = nullptr;
};

} // namespace vellumry::screens::alerts
