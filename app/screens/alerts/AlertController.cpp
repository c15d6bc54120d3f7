#include "app/screens/alerts/AlertController.h"

#include "app/platform/Animator.h"
#include "app/screens/alerts/AlertButton.h"
#include "app/screens/alerts/AlertContentView.h"
#include "app/screens/alerts/AlertScrollArea.h"
#include "app/screens/alerts/AlertViews.h"
#include "app/screens/alerts/ContentTextField.h"
#include "app/screens/alerts/RespondView.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace vellumry::screens::alerts {

AlertController::AlertController(platform::Animator& animator, Style preferredStyle)
    : mAnimator(animator), mPreferredStyle(preferredStyle), mBackgroundView(new RespondView(this)),
      mCoverView(new QWidget(mBackgroundView)), mMarginView(new QWidget(mBackgroundView)),
      mContainerView(new QWidget(mMarginView)), mBaseView(new QWidget(mContainerView)),
      mMainView(new AlertScrollArea(mBaseView)), mButtonView(new AlertScrollArea(mBaseView)),
      mCancelButtonView(new AlertScrollArea(mContainerView)), mContentView(new AlertContentView(&mMainView->canvas())) {
    // A click on the box stays there; one beside it reaches the background.
    mContainerView->setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    mContentView->hide();
    mDisplayTargetView = mContentView;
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
    mCustomView = customView.release();
    if (mCustomView) {
        mCustomView->setParent(this);
        mCustomView->hide();
    }
}

AlertController::~AlertController() {
    mTornDown = true;
    mAnimator.stop(mAnimation);
    if (mHost) {
        mHost->removeEventFilter(this);
    }
    // The cover is the host's child; the host may be deleting its children
    // right now, so it goes on the next turn of the loop.
    if (mCover) {
        mCover->deleteLater();
    }
}

void AlertController::addAction(std::shared_ptr<AlertAction> action) {
    const bool sheet = mPreferredStyle == Style::ActionSheet;
    const double buttonHeight = sheet ? ActionSheetButtonHeight : AlertButtonHeight;
    auto* button = new AlertButton(&mButtonView->canvas());
    if (button->height() <= 0) {
        button->resize(button->width(), static_cast<int>(buttonHeight));
    }
    connect(button, &QPushButton::clicked, this, [this, button]() { buttonWasTapped(button); });
    action->setButton(*button);

    QFont font = button->font();
    font.setPixelSize(sheet ? ActionSheetButtonFontSize : AlertButtonFontSize);
    font.setBold(action->style() == AlertAction::Style::Cancel);
    button->setFont(font);
    if (action->style() == AlertAction::Style::Destructive) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, QColor(Qt::red));
        button->setPalette(palette);
    }
    mActions.push_back(std::move(action));
}

void AlertController::addTextField(TextFieldHandler handler) {
    mTextFieldHandlers.push_back(std::move(handler));
}

MarginInsets AlertController::marginInsets() const {
    return {mConstraints.marginViewTopSpace, mConstraints.marginViewLeftSpace, mConstraints.marginViewBottomSpace,
            mConstraints.marginViewRightSpace};
}

void AlertController::setMarginInsets(const MarginInsets& insets) {
    mConstraints.marginViewTopSpace = insets.top;
    mConstraints.marginViewLeftSpace = insets.left;
    mConstraints.marginViewBottomSpace = insets.bottom;
    mConstraints.marginViewRightSpace = insets.right;
}

void AlertController::prepareToAppear() {
    if (mCustomView) {
        mDisplayTargetView = mCustomView;
    }
    if (mDisplayTargetView == mContentView) {
        if (const auto color = backgroundColor(*mContentView)) {
            for (QWidget* area : {static_cast<QWidget*>(mMainView), static_cast<QWidget*>(mButtonView),
                                  static_cast<QWidget*>(mCancelButtonView)}) {
                setBackgroundColor(*area, color);
            }
            setBackgroundColor(*mContentView, std::nullopt);
        }
        mContentView->titleLabel().setText(mTitle.value_or(QString()));
        mContentView->messageLabel().setText(mMessage.value_or(QString()));
        if (mPreferredStyle == Style::Alert) {
            createTextFields();
        }
    }
    // Requests left in an action sheet or with a custom view are dropped.
    mTextFieldHandlers.clear();
    if (mPreferredStyle == Style::ActionSheet) {
        mConstraints.containerViewBottomSpacePriority = AlertConstraints::PriorityRequired;
        mBackgroundView->setTouchHandler([this](QWidget&) { dismissFromBackground(); });
    }
}

void AlertController::createTextFields() {
    QWidget& area = mContentView->textBackgroundView();
    for (auto& handler : mTextFieldHandlers) {
        auto* field = new ContentTextField(&area);
        field->setGeometry(QRect(QPoint(0, 0), area.size()));
        QFont font = field->font();
        font.setPixelSize(static_cast<int>(AlertContentView::TextFieldFontSize));
        field->setFont(font);
        field->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid darkgray; }"));
        mTextFields.push_back(field);
        if (handler) {
            handler(*field);
        }
    }
}

void AlertController::buttonWasTapped(QAbstractButton* sender) {
    if (mPhase != Phase::Presented) {
        return;
    }
    const auto found = std::find_if(mActions.begin(), mActions.end(),
                                    [sender](const auto& action) { return action->button() == sender; });
    if (found == mActions.end()) {
        dismiss();
        return;
    }
    std::shared_ptr<AlertAction> action = *found;
    if (!action->dismissesAlert()) {
        if (action->handler()) {
            action->handler()(*action);
        }
        return;
    }
    dismiss([this, action]() {
        if (action->handler()) {
            action->handler()(*action);
        }
        mActions.clear();
        mTextFields.clear();
    });
}

void AlertController::dismissFromBackground() {
    if (mPhase == Phase::Presented) {
        dismiss();
    }
}

AlertAction* AlertController::firstEnabledAction(const std::function<bool(AlertAction::Style)>& accepts) const {
    const auto found = std::find_if(mActions.begin(), mActions.end(), [&accepts](const auto& action) {
        return action->enabled() && accepts(action->style());
    });
    return found == mActions.end() ? nullptr : found->get();
}

void AlertController::keyPressEvent(QKeyEvent* event) {
    const bool escape = event->key() == Qt::Key_Escape;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!escape && !enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (mPhase != Phase::Presented) {
        return;
    }
    if (escape) {
        if (AlertAction* cancel = firstEnabledAction([](auto style) { return style == AlertAction::Style::Cancel; })) {
            buttonWasTapped(cancel->button());
        } else if (mPreferredStyle == Style::ActionSheet) {
            dismissFromBackground();
        }
        return;
    }
    if (AlertAction* confirm = firstEnabledAction(
            [](auto style) { return style == AlertAction::Style::Ok || style == AlertAction::Style::Default; })) {
        buttonWasTapped(confirm->button());
    }
}

void AlertController::keyboardWillShow(const std::optional<QRectF>& endFrameInWindow) {
    if (!endFrameInWindow || !isVisible()) {
        return;
    }
    const QPointF origin = mapFrom(window(), endFrameInWindow->topLeft());
    mConstraints.backgroundViewBottomSpace = height() - origin.y();
    layoutPass();
}

void AlertController::keyboardDidHide() {
    mConstraints.backgroundViewBottomSpace = 0;
    layoutPass();
}

void AlertController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutPass();
}

bool AlertController::eventFilter(QObject* watched, QEvent* event) {
    // The cover and the controller follow the host's size.
    if (watched == mHost && event->type() == QEvent::Resize) {
        const QRect bounds(QPoint(0, 0), mHost->size());
        if (mCover) {
            mCover->setGeometry(bounds);
        }
        setGeometry(bounds);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vellumry::screens::alerts
