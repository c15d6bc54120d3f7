#include "app/screens/alerts/AlertMetrics.h"

#include "app/screens/alerts/AlertActions.h"
#include "app/screens/alerts/AlertButton.h"
#include "app/screens/alerts/AlertContentView.h"
#include "app/screens/alerts/AlertParts.h"
#include "app/screens/alerts/AlertScrollArea.h"
#include "app/screens/alerts/AlertViews.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace vellumry::screens::alerts {

AlertMetrics::AlertMetrics(QWidget& alert, AlertParts& parts, AlertStyle style, const AlertActions& actions,
                           const std::vector<QLineEdit*>& textFields, const AlertTransitionState& transition)
    : mAlert(alert), mParts(parts), mStyle(style), mActions(actions), mTextFields(textFields), mTransition(transition) {
}

MarginInsets AlertMetrics::marginInsets() const {
    return {mConstraints.marginViewTopSpace, mConstraints.marginViewLeftSpace, mConstraints.marginViewBottomSpace,
            mConstraints.marginViewRightSpace};
}

void AlertMetrics::setMarginInsets(const MarginInsets& insets) {
    mConstraints.marginViewTopSpace = insets.top;
    mConstraints.marginViewLeftSpace = insets.left;
    mConstraints.marginViewBottomSpace = insets.bottom;
    mConstraints.marginViewRightSpace = insets.right;
}

void AlertMetrics::layoutPass() {
    // Only while presented; placing views below resizes none of ours.
    if (!mTransition.hasTransitionCover || mInLayout) {
        return;
    }
    mInLayout = true;
    const bool sheet = mStyle == AlertStyle::ActionSheet;
    double width = AlertDefaultWidth;
    if (sheet) {
        setMarginInsets({ActionSheetMargin, ActionSheetMargin, ActionSheetMargin, ActionSheetMargin});
        width = std::min(mAlert.width(), mAlert.height()) - 2 * ActionSheetMargin;
    }
    if (mConfigContainerWidth) {
        if (const auto configured = mConfigContainerWidth()) {
            width = *configured;
        }
    }
    if (mConfigContainerCornerRadius) {
        if (const auto configured = mConfigContainerCornerRadius()) {
            mCornerRadius = *configured;
        }
    }
    mConstraints.containerViewWidth = width;
    applyGeometry();

    QWidget* shown = mParts.displayTargetView();
    if (shown != nullptr) {
        shown->resize(mParts.mainView().width(), shown->height());
    }
    if (mConfigContentView) {
        auto hook = std::move(mConfigContentView);
        mConfigContentView = nullptr;
        hook(shown);
    }
    if (shown != nullptr) {
        mParts.takeBackgroundOf(*shown);
    }
    if (shown == &mParts.contentView()) {
        measureBuiltInContent();
    }
    if (shown != nullptr) {
        mConstraints.mainViewHeight = shown->height();
        shown->setParent(&mParts.mainView().canvas());
        shown->move(0, 0);
        shown->show();
        shown->raise();
    }
    layoutAllButtons();
    fitHeightsInRoom();
    if (sheet) {
        mConstraints.coverViewHeight = mConstraints.cancelButtonViewHeight + mConstraints.mainViewHeight +
                                       mConstraints.buttonViewHeight + mConstraints.buttonViewSpace +
                                       mConstraints.marginViewTopSpace + mConstraints.marginViewBottomSpace;
    }
    applyGeometry();
    mInLayout = false;
}

void AlertMetrics::measureBuiltInContent() {
    AlertContentView& content = mParts.contentView();
    AlertContentView::Spaces& spaces = content.spaces();
    spaces.textViewHeight = 0;
    for (QLineEdit* field : mTextFields) {
        QRect frame = field->geometry();
        frame.moveTop(static_cast<int>(spaces.textViewHeight));
        if (frame.height() <= 0) {
            frame.setHeight(static_cast<int>(AlertContentView::TextFieldHeight));
        }
        field->setGeometry(frame);
        spaces.textViewHeight += frame.height();
    }
    const bool hasFields = !content.textBackgroundView().children().isEmpty();
    if (!hasFields) {
        spaces.messageSpace = 0;
    }
    const bool hasTitle = !content.titleLabel().text().isEmpty();
    const bool hasMessage = !content.messageLabel().text().isEmpty();
    if (!hasTitle && !hasMessage) {
        spaces.titleSpace = 0;
        spaces.messageSpace = 0;
        if (!hasFields) {
            spaces.verticalSpace = 0;
        }
    } else if (hasTitle != hasMessage) {
        spaces.titleSpace = 0;
    }
    const double baseHeight = content.layoutBase();
    content.resize(content.width(), static_cast<int>(baseHeight + 2 * spaces.verticalSpace));
    for (QLineEdit* field : mTextFields) {
        field->resize(content.textBackgroundView().width(), field->height());
    }
}

void AlertMetrics::layoutAllButtons() {
    std::vector<AlertAction*> main;
    std::vector<AlertAction*> cancel;
    const bool sheet = mStyle == AlertStyle::ActionSheet;
    for (const auto& action : mActions.all()) {
        (sheet && action->style() == AlertAction::Style::Cancel ? cancel : main).push_back(action.get());
    }
    if (sheet) {
        mConstraints.cancelButtonViewHeight = layoutButtons(mParts.cancelButtonView(), cancel);
        mConstraints.buttonViewSpace = ActionSheetMargin;
    }
    const double buttonsHeight = layoutButtons(mParts.buttonView(), main);
    // Two alert buttons side by side keep the button area's own height.
    if (sheet || main.size() != 2) {
        mConstraints.buttonViewHeight = buttonsHeight;
    }
}

double AlertMetrics::layoutButtons(AlertScrollArea& area, const std::vector<AlertAction*>& actions) {
    const bool sideBySide = mStyle == AlertStyle::Alert && actions.size() == 2;
    const double boxWidth = mConstraints.containerViewWidth;
    int total = 0;
    for (AlertAction* action : actions) {
        auto* button = static_cast<AlertButton*>(action->button());
        button->setParent(&area.canvas());
        const int buttonHeight = button->height();
        const int index = buttonHeight == 0 ? 0 : total / buttonHeight;
        if (sideBySide) {
            const double buttonWidth = boxWidth / 2;
            place(*button, QRectF(buttonWidth * index, button->y(), buttonWidth, buttonHeight));
            button->setLeadingSeparator(index != 0);
        } else {
            place(*button, QRectF(0, static_cast<double>(buttonHeight) * index, boxWidth, buttonHeight));
            button->setLeadingSeparator(false);
        }
        button->show();
        total += buttonHeight;
    }
    return total;
}

void AlertMetrics::fitHeightsInRoom() {
    AlertConstraints& c = mConstraints;
    double room = mAlert.height() - c.backgroundViewBottomSpace - c.marginViewTopSpace - c.marginViewBottomSpace;
    c.cancelButtonViewHeight = std::max(c.cancelButtonViewHeight, mParts.cancelButtonView().contentHeight());
    if (room < c.cancelButtonViewHeight) {
        mParts.cancelButtonView().setContentHeight(c.cancelButtonViewHeight);
        c.cancelButtonViewHeight = room;
        c.mainViewHeight = 0;
        c.buttonViewHeight = 0;
        return;
    }
    room -= c.cancelButtonViewHeight + c.buttonViewSpace;
    c.buttonViewHeight = std::max(c.buttonViewHeight, mParts.buttonView().contentHeight());
    if (room < c.buttonViewHeight) {
        mParts.buttonView().setContentHeight(c.buttonViewHeight);
        c.buttonViewHeight = room;
        c.mainViewHeight = 0;
        return;
    }
    room -= c.buttonViewHeight;
    if (room < c.mainViewHeight) {
        mParts.mainView().setContentHeight(c.mainViewHeight);
        c.mainViewHeight = room;
    }
}

void AlertMetrics::applyGeometry() {
    mParts.place(mConstraints, mTransition.slideOffset, mAlert.size(), mCornerRadius);
}

} // namespace vellumry::screens::alerts
