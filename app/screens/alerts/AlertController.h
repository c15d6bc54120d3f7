#pragma once

#include "app/screens/alerts/AlertAction.h"
#include "app/screens/alerts/AlertActions.h"
#include "app/screens/alerts/AlertConstraints.h"
#include "app/screens/alerts/AlertMetrics.h"
#include "app/screens/alerts/AlertParts.h"
#include "app/screens/alerts/AlertStyle.h"
#include "app/screens/alerts/AlertTransition.h"
#include "app/screens/alerts/DimmingCover.h"
#include "app/screens/common/AlertColours.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;

namespace vellumry::platform {
class Animator;
}

namespace vellumry::screens::alerts {

// The application's own alert and action sheet, presented over a screen
// under a dimming cover: a box with either the built-in content (title,
// message, text fields) or the caller's own view, and one button per action.
// An alert is a 270-point box in the middle; an action sheet stands at the
// bottom, as wide as the screen's shorter side less two margins, with its
// cancel buttons in an area of their own. Both present and dismiss
// themselves through the animator in 0.25 seconds. The box is drawn as it
// stands, without a graphics effect (one that does not reach a display that
// composes a web page), so its fading and scaling are state only; the cover
// behind it dims on the screen. While presented, the host
// owns the controller as a child; after dismissal it stays there hidden
// until its owner deletes it.
//
// Its views, its layout, its actions and its transitions are collaborators
// of their own; the controller builds the content and answers taps and keys.
//
// Desktop keys: Escape taps the first cancel action (in an action sheet
// without one it dismisses the sheet), Enter taps the preferred action, else
// the first "ok" or default action.
class AlertController final : public QWidget {
    Q_OBJECT
public:
    using Style = AlertStyle;
    using Phase = AlertPhase;

    static constexpr std::chrono::milliseconds TransitionDuration = AlertTransition::Duration;

    using TextFieldHandler = std::function<void(QLineEdit&)>;

    AlertController(platform::Animator& animator, std::optional<QString> title, std::optional<QString> message,
                    Style preferredStyle);
    // Shows the custom view, which the controller takes, instead of the
    // built-in content; its width follows the box and its height is kept.
    AlertController(platform::Animator& animator, std::unique_ptr<QWidget> customView, Style preferredStyle);
    ~AlertController() override;
    Q_DISABLE_COPY_MOVE(AlertController)

    void addAction(std::shared_ptr<AlertAction> action);
    // The action that is the alert's default: drawn in bold (its cancel
    // action then is not) and tapped by Enter. One of its actions.
    void setPreferredAction(const AlertAction* action) { mActions.setPreferred(action); }
    const AlertAction* preferredAction() const { return mActions.preferred(); }
    // Asks for a text field in the built-in content of an alert; the handler
    // configures it when the alert is about to be shown.
    void addTextField(TextFieldHandler handler = {});

    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return mActions.all(); }
    const std::vector<QLineEdit*>& textFields() const { return mTextFields; }
    const std::optional<QString>& title() const { return mTitle; }
    void setTitle(std::optional<QString> title) { mTitle = std::move(title); }
    const std::optional<QString>& message() const { return mMessage; }
    void setMessage(std::optional<QString> message) { mMessage = std::move(message); }
    // A new message for the built-in content, shown at once when the alert
    // is already on screen (the box grows or shrinks to it).
    void changeMessage(const QString& message);
    Style preferredStyle() const { return mPreferredStyle; }
    const QColor& coverColor() const { return mCoverColor; }
    void setCoverColor(const QColor& color) { mCoverColor = color; }
    // The colours of the box, its text and its buttons, in place of the
    // white box of the built-in content; they take effect when the alert is
    // shown. Without them the box keeps the colours of its content.
    void setColours(const AlertColours& colours) { mColours = colours; }

    // Shows the controller over the host widget, which it covers, animated.
    void present(QWidget& host);
    // Dismisses it, animated; the completion runs when it is gone. Ignored
    // unless the controller is presented or being presented.
    void dismiss(std::function<void()> completion = {});

    // The keyboard's end frame in the window's coordinates, as it comes up:
    // the part of the screen it covers is taken from the room of the box.
    void keyboardWillShow(const std::optional<QRectF>& endFrameInWindow);
    void keyboardDidHide();

    // State for those who look without pixels.
    Phase phase() const { return mTransition.phase(); }
    const AlertTransitionState& transition() const { return mTransitionState; }
    // The dimming cover on screen, if any.
    DimmingCover* transitionCoverView() const { return mTransition.cover(); }
    // The lengths, the margins, the corner radius and the layout's hooks.
    AlertMetrics& metrics() { return mMetrics; }
    const AlertMetrics& metrics() const { return mMetrics; }
    // The parts of the alert.
    const AlertParts& parts() const { return mParts; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    AlertController(platform::Animator& animator, Style preferredStyle);

    void prepareToAppear();
    void applyColours(const AlertColours& colours);
    void createTextFields();
    void buttonWasTapped(QAbstractButton* sender);
    void dismissFromBackground();

    Style mPreferredStyle;
    std::optional<QString> mTitle;
    std::optional<QString> mMessage;
    QColor mCoverColor{0, 0, 0, 102};
    std::optional<AlertColours> mColours;

    AlertParts mParts;
    AlertActions mActions;
    std::vector<QLineEdit*> mTextFields;
    std::vector<TextFieldHandler> mTextFieldHandlers;
    AlertTransitionState mTransitionState;
    AlertMetrics mMetrics;
    // Last, so that it goes first: it stops a running transition.
    AlertTransition mTransition;
};

} // namespace vellumry::screens::alerts
