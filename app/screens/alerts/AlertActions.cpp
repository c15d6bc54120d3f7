/*
 * Keeps the actions of an alert in the order they were added, builds a button for each, and finds
 * the action behind a button or a key. The preferred action is a bare pointer compared by address
 * and not followed here, so one that is not in the list matches nothing. Both the bold title and
 * the choice for Enter depend on it.
 */
#include "app/screens/alerts/AlertActions.h"

#include "app/screens/alerts/AlertButton.h"
#include "app/screens/alerts/AlertMetrics.h"

#include <algorithm>

namespace vellumry::screens::alerts {

AlertButton& AlertActions::add(std::shared_ptr<AlertAction> action, QWidget& canvas) {
    const bool sheet = mStyle == AlertStyle::ActionSheet;
    const double buttonHeight = sheet ? AlertMetrics::ActionSheetButtonHeight : AlertMetrics::AlertButtonHeight;
    auto* button = new AlertButton(&canvas);
    // A new AlertButton has an empty geometry, so it gets the row height of the style here; its
    // width stays zero until the layout places it.
    if (button->height() <= 0) {
        button->resize(button->width(), static_cast<int>(buttonHeight));
    }
    // The button must be attached before the font is set, because setTitleFont() reaches it
    // through the action and returns early without one.
    action->setButton(*button);
    setTitleFont(*action);
    if (action->style() == AlertAction::Style::Destructive) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, QColor(Qt::red));
        button->setPalette(palette);
    }
    mActions.push_back(std::move(action));
    return *button;
}

void AlertActions::setTitleFont(AlertAction& action) const {
    QAbstractButton* button = action.button();
    if (button == nullptr) {
        return;
    }
    QFont font = button->font();
    font.setPixelSize(mStyle == AlertStyle::ActionSheet ? ActionSheetButtonFontSize : AlertButtonFontSize);
    font.setBold(drawnAsDefault(action));
    button->setFont(font);
}

// A preferred action takes the bold from the cancel actions even while it is disabled.
bool AlertActions::drawnAsDefault(const AlertAction& action) const {
    if (mPreferred != nullptr) {
        return &action == mPreferred;
    }
    return action.style() == AlertAction::Style::Cancel;
}

void AlertActions::setPreferred(const AlertAction* preferred) {
    mPreferred = preferred;
    // All titles are set again, since the former preferred action loses its bold and cancel
    // actions may gain or lose theirs.
    for (const std::shared_ptr<AlertAction>& action : mActions) {
        setTitleFont(*action);
    }
}

std::shared_ptr<AlertAction> AlertActions::actionOf(const QAbstractButton* button) const {
    const auto found =
        std::ranges::find_if(mActions, [button](const auto& action) { return action->button() == button; });
    return found == mActions.end() ? nullptr : *found;
}

AlertAction* AlertActions::firstEnabledCancel() const {
    return firstEnabled([](AlertAction::Style style) { return style == AlertAction::Style::Cancel; });
}

// The preferred action may have any style, but the fallback skips cancel and destructive ones, so
// Enter reaches those only when they are preferred.
AlertAction* AlertActions::firstEnabledConfirm() const {
    const auto preferred =
        std::ranges::find_if(mActions, [this](const auto& action) { return action.get() == mPreferred; });
    if (preferred != mActions.end() && (*preferred)->enabled()) {
        return preferred->get();
    }
    return firstEnabled([](AlertAction::Style style) {
        return style == AlertAction::Style::Ok || style == AlertAction::Style::Default;
    });
}

AlertAction* AlertActions::firstEnabled(bool (*accepts)(AlertAction::Style)) const {
    const auto found = std::ranges::find_if(
        mActions, [accepts](const auto& action) { return action->enabled() && accepts(action->style()); });
    return found == mActions.end() ? nullptr : found->get();
}

} // namespace vellumry::screens::alerts
