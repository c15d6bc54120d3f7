/*
 * Drives an alert from its creation to its dismissal: it collects actions and text-field requests,
 * fills the content as the alert is about to appear, and turns taps and keys into calls of the
 * action handlers. The transition is handed the step that prepares the content, and a changed
 * message, keyboard or size ends in a layout pass of the metrics. Enter and Escape go through the
 * same method as a click, so all three follow the same rules about the phase and the order of
 * handler and dismissal.
 */
#include "app/screens/alerts/AlertController.h"

#include "app/screens/alerts/AlertButton.h"
#include "app/screens/alerts/AlertContentView.h"
#include "app/screens/alerts/AlertScrollArea.h"
#include "app/screens/alerts/AlertViews.h"
#include "app/screens/alerts/ContentTextField.h"
#include "app/screens/alerts/RespondView.h"

#include <QKeyEvent>
#include <QLabel>

namespace vellumry::screens::alerts {

// The metrics and the transition are built from members declared before them, so the order of the
// members in the class has to be kept.
AlertController::AlertController(platform::Animator& animator, Style preferredStyle)
    : mPreferredStyle(preferredStyle), mParts(*this), mActions(preferredStyle),
      mMetrics(*this, mParts, preferredStyle, mActions, mTextFields, mTransitionState),
      mTransition(*this, animator, mMetrics, mTransitionState, preferredStyle) {
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

AlertController::AlertController(platform::Animator& animator, std::optional<QString> title,
                                 std::optional<QString> message, Style preferredStyle)
    : AlertController(animator, preferredStyle) {
    mTitle = std::move(title);
    mMessage = std::move(message);
}

AlertController::AlertController(platform::Animator& animator, std::unique_ptr<QWidget> customView,
                                 Style preferredStyle)
    : AlertController(animator, preferredStyle) {
    // Ownership passes from the unique pointer to the Qt parent, so the pointer has to let go or
    // the view would be deleted twice. A null view sets nothing.
    if (QWidget* custom = customView.release()) {
        custom->setParent(this);
        custom->hide();
        mParts.setCustomView(custom);
    }
}

AlertController::~AlertController() = default;

void AlertController::addAction(std::shared_ptr<AlertAction> action) {
    AlertButton& button = mActions.add(std::move(action), mParts.buttonView().canvas());
    // The button is the sender of the signal, so the reference captured here is used only while
    // the button exists.
    connect(&button, &QPushButton::clicked, this, [this, &button]() { buttonWasTapped(&button); });
}

// The text is stored in any case: an alert still hidden picks it up in prepareToAppear(), and one
// with a custom view has no label showing it.
void AlertController::changeMessage(const QString& message) {
    mMessage = message;
    AlertContentView& content = mParts.contentView();
    if (phase() == Phase::Hidden || mParts.displayTargetView() != &content) {
        return;
    }
    content.messageLabel().setText(message);
    mMetrics.layoutPass();
}

void AlertController::addTextField(TextFieldHandler handler) {
    mTextFieldHandlers.push_back(std::move(handler));
}

void AlertController::present(QWidget& host) {
    if (mTransition.phase() != Phase::Hidden) {
        return;
    }
    mTransition.present(host, mCoverColor, [this] { prepareToAppear(); });
    // The text fields are made by the preparing step given to present(), so the focus can be
    // chosen only after that call.
    if (!mTextFields.empty()) {
        mTextFields.front()->setFocus();
    } else {
        setFocus();
    }
}

void AlertController::dismiss(std::function<void()> completion) {
    mTransition.dismiss(std::move(completion));
}

// The view to show is chosen first, because the texts, the text fields and the colours all depend
// on it.
void AlertController::prepareToAppear() {
    if (QWidget* custom = mParts.customView()) {
        mParts.setDisplayTargetView(custom);
    }
    AlertContentView& content = mParts.contentView();
    if (mParts.displayTargetView() == &content) {
        mParts.takeBackgroundOf(content);
        content.titleLabel().setText(mTitle.value_or(QString()));
        content.messageLabel().setText(mMessage.value_or(QString()));
        if (mPreferredStyle == Style::Alert) {
            createTextFields();
        }
    }
    if (mColours) {
        applyColours(*mColours);
    }
    // Requests left in an action sheet or with a custom view are dropped.
    mTextFieldHandlers.clear();
    if (mPreferredStyle == Style::ActionSheet) {
        // Raising the priority from 250 to 1000 makes pinnedToBottom() true, which moves the box
        // from the centre to the bottom.
        mMetrics.constraints().containerViewBottomSpacePriority = AlertConstraints::PriorityRequired;
        mParts.backgroundView().setTouchHandler([this](QWidget&) { dismissFromBackground(); });
    }
}

void AlertController::applyColours(const AlertColours& colours) {
    // The text of the box and of what stands in it, unless a part has a
    // colour of its own.
    QPalette palette = this->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        palette.setColor(role, colours.text);
    }
    setPalette(palette);
    for (QWidget* area : {static_cast<QWidget*>(&mParts.mainView()), static_cast<QWidget*>(&mParts.buttonView()),
                          static_cast<QWidget*>(&mParts.cancelButtonView())}) {
        setBackgroundColor(*area, colours.box);
    }
    // A colour left on the shown view would be moved onto the three areas by the layout and
    // replace the box colour just set. A view without a background stays without one.
    if (QWidget* shown = mParts.displayTargetView(); shown != nullptr && backgroundColor(*shown)) {
        setBackgroundColor(*shown, colours.box);
    }
    // A button held down or under the pointer is drawn in the box's colour,
    // so that its title reads there too.
    for (const std::shared_ptr<AlertAction>& action : mActions.all()) {
        if (QAbstractButton* button = action->button()) {
            QPalette titles = button->palette();
            titles.setColor(QPalette::ButtonText, action->style() == AlertAction::Style::Destructive
                                                      ? colours.destructiveAction
                                                      : colours.action);
            titles.setColor(QPalette::Button, colours.box);
            button->setPalette(titles);
        }
    }
}

void AlertController::createTextFields() {
    QWidget& area = mParts.contentView().textBackgroundView();
    for (auto& handler : mTextFieldHandlers) {
        auto* field = new ContentTextField(&area);
        // A field left without a height gets the standard 25 points when the content is measured,
        // while a height set by its handler is kept.
        field->setGeometry(QRect(QPoint(0, 0), area.size()));
        QFont font = field->font();
        font.setPixelSize(static_cast<int>(AlertContentView::TextFieldFontSize));
        field->setFont(font);
        field->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid darkgray; }"));
        mTextFields.push_back(field);
        // The handler runs last, so that its settings win over the font and style sheet given
        // above.
        if (handler) {
            handler(*field);
        }
    }
}

// Taps during the presenting or dismissing animation are dropped, so a quick second tap cannot run
// another action. A button that belongs to no action just dismisses the alert.
void AlertController::buttonWasTapped(QAbstractButton* sender) {
    if (phase() != Phase::Presented) {
        return;
    }
    std::shared_ptr<AlertAction> action = mActions.actionOf(sender);
    if (!action) {
        dismiss();
        return;
    }
    // Such an action runs its handler at once and leaves the alert up, with its actions and text
    // fields in place for another tap.
    if (!action->dismissesAlert()) {
        if (action->handler()) {
            action->handler()(*action);
        }
        return;
    }
    // The handler waits until the alert is gone and runs before the lists are emptied, so it can
    // still read the text fields. The captured shared pointer keeps the action alive beyond that.
    dismiss([this, action]() {
        if (action->handler()) {
            action->handler()(*action);
        }
        mActions.clear();
        mTextFields.clear();
    });
}

void AlertController::dismissFromBackground() {
    if (phase() == Phase::Presented) {
        dismiss();
    }
}

void AlertController::keyPressEvent(QKeyEvent* event) {
    const bool escape = event->key() == Qt::Key_Escape;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!escape && !enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Both keys are consumed even when nothing comes of them, so they do not travel on to the host
    // during an animation.
    event->accept();
    if (phase() != Phase::Presented) {
        return;
    }
    if (escape) {
        // Only an enabled cancel action counts: a sheet whose sole cancel action is disabled is
        // dismissed without a handler, while an alert in that state stays up.
        if (AlertAction* cancel = mActions.firstEnabledCancel()) {
            buttonWasTapped(cancel->button());
        } else if (mPreferredStyle == Style::ActionSheet) {
            dismissFromBackground();
        }
        return;
    }
    if (AlertAction* confirm = mActions.firstEnabledConfirm()) {
        buttonWasTapped(confirm->button());
    }
}

void AlertController::keyboardWillShow(const std::optional<QRectF>& endFrameInWindow) {
    if (!endFrameInWindow || !isVisible()) {
        return;
    }
    // Only the top edge of the keyboard matters. In a controller 800 points high, a keyboard
    // starting at 500 in its coordinates leaves a bottom space of 800 - 500 = 300.
    const QPointF origin = mapFrom(window(), endFrameInWindow->topLeft());
    mMetrics.constraints().backgroundViewBottomSpace = height() - origin.y();
    mMetrics.layoutPass();
}

void AlertController::keyboardDidHide() {
    mMetrics.constraints().backgroundViewBottomSpace = 0;
    mMetrics.layoutPass();
}

void AlertController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    mMetrics.layoutPass();
}

} // namespace vellumry::screens::alerts
