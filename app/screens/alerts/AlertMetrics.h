#pragma once

#include "app/screens/alerts/AlertConstraints.h"
#include "app/screens/alerts/AlertStyle.h"

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace vellumry::screens::alerts {

class AlertActions;
class AlertParts;
class AlertScrollArea;
class AlertAction;

// The alert's layout: the box's width and corner radius (which hooks may
// set), the measured content, the buttons, and the heights that fit the
// room left on screen, kept as the alert's lengths and applied to its views.
class AlertMetrics {
public:
    static constexpr double AlertDefaultWidth = 270;
    static constexpr double AlertButtonHeight = 48;
    static constexpr double ActionSheetMargin = 8;
    static constexpr double ActionSheetButtonHeight = 44;

    // None is owned: all are the alert's own and outlive the metrics.
    AlertMetrics(QWidget& alert, AlertParts& parts, AlertStyle style, const AlertActions& actions,
                 const std::vector<QLineEdit*>& textFields, const AlertTransitionState& transition);

    AlertConstraints& constraints() { return mConstraints; }
    const AlertConstraints& constraints() const { return mConstraints; }
    double cornerRadius() const { return mCornerRadius; }
    MarginInsets marginInsets() const;
    void setMarginInsets(const MarginInsets& insets);

    // Hooks: a width for the box, a corner radius for its rounded parts, and
    // a last look at the shown content view at the first layout.
    void setConfigContainerWidth(std::function<std::optional<double>()> hook) {
        mConfigContainerWidth = std::move(hook);
    }
    void setConfigContainerCornerRadius(std::function<std::optional<double>()> hook) {
        mConfigContainerCornerRadius = std::move(hook);
    }
    void setConfigContentView(std::function<void(QWidget*)> hook) { mConfigContentView = std::move(hook); }

    // Lays the alert out afresh; only while it is presented, and placing
    // the views starts no second pass.
    void layoutPass();
    // Places the views from the lengths as they stand.
    void applyGeometry();

private:
    void measureBuiltInContent();
    void layoutAllButtons();
    double layoutButtons(AlertScrollArea& area, const std::vector<AlertAction*>& actions);
    void fitHeightsInRoom();

    QWidget& mAlert;
    AlertParts& mParts;
    AlertStyle mStyle;
    const AlertActions& mActions;
    const std::vector<QLineEdit*>& mTextFields;
    const AlertTransitionState& mTransition;
    AlertConstraints mConstraints;
    double mCornerRadius = 3;
    std::function<std::optional<double>()> mConfigContainerWidth;
    std::function<std::optional<double>()> mConfigContainerCornerRadius;
    std::function<void(QWidget*)> mConfigContentView;
    bool mInLayout = false;
};

} // namespace vellumry::screens::alerts
