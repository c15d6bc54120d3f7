#pragma once

namespace vellumry::screens::alerts {

// The lengths, in points, that place the parts of an alert: the alert's
// metrics set them as they lay it out, and the views are placed from them.
// The starting values suit an alert: no cancel area and no gap, and a button
// area one alert button row high.
struct AlertConstraints {
    // Priority at which the box is pinned to the bottom of the screen.
    static constexpr float PriorityRequired = 1000.0F;

    double containerViewWidth = 270;
    // The box's distance from the bottom, which holds only at the required
    // priority (action sheets); otherwise the box is centred.
    double containerViewBottomSpace = 0;
    float containerViewBottomSpacePriority = 250.0F;
    // The background layer's distances from the top and the bottom of the
    // screen: the keyboard's overlap, and the sheet's slide when shown.
    double backgroundViewTopSpace = 0;
    double backgroundViewBottomSpace = 0;
    // The sheet's backing area, standing on the bottom of the screen.
    double coverViewHeight = 0;
    double mainViewHeight = 0;
    double buttonViewHeight = 48;
    double cancelButtonViewHeight = 0;
    // The gap between the button area and the cancel area.
    double buttonViewSpace = 0;
    double marginViewTopSpace = 0;
    double marginViewLeftSpace = 0;
    double marginViewBottomSpace = 0;
    double marginViewRightSpace = 0;

    bool pinnedToBottom() const { return containerViewBottomSpacePriority >= PriorityRequired; }
};

// The four margins around the box, as the action sheet keeps them.
struct MarginInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const MarginInsets&) const = default;
};

// Where the alert is in its presentation and dismissal.
struct AlertTransitionState {
    // Whether the running or last transition presents (true) or dismisses.
    bool presentedAnimation = true;
    // Whether the dimming cover belongs to the alert; the alert is laid out
    // only while it does.
    bool hasTransitionCover = false;
    // Opacity of the dimming cover on screen (also while it fades out).
    double coverAlpha = 0;
    // Scale of the alert about its centre.
    double scale = 1;
    // How far below its place the sheet is drawn while it slides.
    double slideOffset = 0;
};

} // namespace vellumry::screens::alerts
