#pragma once

#include "app/screens/alerts/AlertAction.h"
#include "app/screens/alerts/AlertConstraints.h"
#include "app/screens/alerts/DimmingCover.h"

#include <QColor>
#include <QPointer>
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

class AlertButton;
class AlertContentView;
class AlertScrollArea;
class RespondView;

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
// Desktop keys: Escape taps the first cancel action (in an action sheet
// without one it dismisses the sheet), Enter taps the first "ok" or default
// action.
class AlertController final : public QWidget {
    Q_OBJECT
public:
    enum class Style { Alert = 0, ActionSheet = 1 };
    enum class Phase { Hidden, Presenting, Presented, Dismissing };

    static constexpr double AlertDefaultWidth = 270;
    static constexpr double AlertButtonHeight = 48;
    static constexpr int AlertButtonFontSize = 17;
    static constexpr double ActionSheetMargin = 8;
    static constexpr double ActionSheetButtonHeight = 44;
    static constexpr int ActionSheetButtonFontSize = 21;
    static constexpr std::chrono::milliseconds TransitionDuration{250};
    static constexpr double PresentingScale = 1.2;

    using TextFieldHandler = std::function<void(QLineEdit&)>;

    AlertController(platform::Animator& animator, std::optional<QString> title, std::optional<QString> message,
                    Style preferredStyle);
    // Shows the custom view, which the controller takes, instead of the
    // built-in content; its width follows the box and its height is kept.
    AlertController(platform::Animator& animator, std::unique_ptr<QWidget> customView, Style preferredStyle);
    ~AlertController() override;
    Q_DISABLE_COPY_MOVE(AlertController)

    void addAction(std::shared_ptr<AlertAction> action);
    // Asks for a text field in the built-in content of an alert; the handler
    // configures it when the alert is about to be shown.
    void addTextField(TextFieldHandler handler = {});

    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return mActions; }
    const std::vector<QLineEdit*>& textFields() const { return mTextFields; }
    const std::optional<QString>& title() const { return mTitle; }
    void setTitle(std::optional<QString> title) { mTitle = std::move(title); }
    const std::optional<QString>& message() const { return mMessage; }
    void setMessage(std::optional<QString> message) { mMessage = std::move(message); }
    Style preferredStyle() const { return mPreferredStyle; }
    const QColor& coverColor() const { return mCoverColor; }
    void setCoverColor(const QColor& color) { mCoverColor = color; }

    // Hooks: a width for the box, a corner radius for its rounded parts, and
    // a last look at the shown content view at the first layout.
    void setConfigContainerWidth(std::function<std::optional<double>()> hook) {
        mConfigContainerWidth = std::move(hook);
    }
    void setConfigContainerCornerRadius(std::function<std::optional<double>()> hook) {
        mConfigContainerCornerRadius = std::move(hook);
    }
    void setConfigContentView(std::function<void(QWidget*)> hook) { mConfigContentView = std::move(hook); }

    // Shows the controller over the host widget, which it covers, animated.
    void present(QWidget& host);
    // Dismisses it, animated; the completion runs when it is gone. Ignored
    // unless the controller is presented or being presented.
    void dismiss(std::function<void()> completion = {});

    // The keyboard's end frame in the window's coordinates, as it comes up:
    // the part of the screen it covers is taken from the room of the box.
    void keyboardWillShow(const std::optional<QRectF>& endFrameInWindow);
    void keyboardDidHide();

    MarginInsets marginInsets() const;
    void setMarginInsets(const MarginInsets& insets);

    // State for those who look without pixels.
    Phase phase() const { return mPhase; }
    const AlertConstraints& constraints() const { return mConstraints; }
    const AlertTransitionState& transition() const { return mTransition; }
    double cornerRadius() const { return mCornerRadius; }

    // The parts of the alert.
    RespondView& backgroundView() const { return *mBackgroundView; }
    QWidget& coverView() const { return *mCoverView; }
    QWidget& marginView() const { return *mMarginView; }
    QWidget& containerView() const { return *mContainerView; }
    QWidget& baseView() const { return *mBaseView; }
    AlertScrollArea& mainView() const { return *mMainView; }
    AlertScrollArea& buttonView() const { return *mButtonView; }
    AlertScrollArea& cancelButtonView() const { return *mCancelButtonView; }
    AlertContentView& contentView() const { return *mContentView; }
    // The view shown in the content area: the built-in one or the custom one.
    QWidget* displayTargetView() const { return mDisplayTargetView; }
    // The dimming cover on screen, if any.
    DimmingCover* transitionCoverView() const { return mCover; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AlertController(platform::Animator& animator, Style preferredStyle);

    // Building (AlertController.cpp).
    void prepareToAppear();
    void createTextFields();
    void buttonWasTapped(QAbstractButton* sender);
    void dismissFromBackground();
    AlertAction* firstEnabledAction(const std::function<bool(AlertAction::Style)>& accepts) const;

    // Layout (AlertControllerLayout.cpp).
    void layoutPass();
    void measureBuiltInContent();
    void layoutAllButtons();
    double layoutButtons(AlertScrollArea& area, const std::vector<AlertAction*>& actions);
    void fitHeightsInRoom();
    void applyGeometry();

    // Transitions (AlertTransitions.cpp).
    QWidget* createCoverView(const QRect& frame);
    void presentAlert(QWidget& host);
    void presentActionSheet(QWidget& host);
    void dismissAlert();
    void dismissActionSheet();
    void runTransition(std::function<void(double)> step, std::function<void()> completion);
    void setCoverAlpha(double alpha);
    void setScale(double scale);
    void finishDismissal();

    platform::Animator& mAnimator;
    Style mPreferredStyle;
    std::optional<QString> mTitle;
    std::optional<QString> mMessage;
    QColor mCoverColor{0, 0, 0, 102};
    double mCornerRadius = 3;

    std::function<std::optional<double>()> mConfigContainerWidth;
    std::function<std::optional<double>()> mConfigContainerCornerRadius;
    std::function<void(QWidget*)> mConfigContentView;

    // Views.
    RespondView* mBackgroundView;
    QWidget* mCoverView;
    QWidget* mMarginView;
    QWidget* mContainerView;
    QWidget* mBaseView;
    AlertScrollArea* mMainView;
    AlertScrollArea* mButtonView;
    AlertScrollArea* mCancelButtonView;
    AlertContentView* mContentView;
    QWidget* mCustomView = nullptr;
    QWidget* mDisplayTargetView = nullptr;

    // State.
    std::vector<std::shared_ptr<AlertAction>> mActions;
    std::vector<QLineEdit*> mTextFields;
    std::vector<TextFieldHandler> mTextFieldHandlers;
    AlertConstraints mConstraints;
    AlertTransitionState mTransition;
    Phase mPhase = Phase::Hidden;
    QPointer<QWidget> mHost;
    // Where the keyboard focus was before the alert came; it goes back there.
    QPointer<QWidget> mFocusBefore;
    QPointer<DimmingCover> mCover;
    std::uint64_t mAnimation = 0;
    std::function<void()> mDismissCompletion;
    bool mInLayout = false;
    bool mTornDown = false;
};

} // namespace vellumry::screens::alerts
