#include "app/screens/alerts/AlertAction.h"

#include <QAbstractButton>

namespace vellumry::screens::alerts {

void AlertAction::setEnabled(bool enabled) {
    mEnabled = enabled;
    if (mButton) {
        mButton->setEnabled(enabled);
    }
}

QAbstractButton* AlertAction::button() const {
    return mButton;
}

void AlertAction::setButton(QAbstractButton& button) {
    mButton = &button;
    button.setText(mTitle);
    button.setEnabled(mEnabled);
}

} // namespace vellumry::screens::alerts
