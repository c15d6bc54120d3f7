// The alert's layout pass: the box's width, the measured content, the
// buttons, and the heights that fit the room left on screen.
#include "app/screens/alerts/AlertController.h"

#include "app/screens/alerts/AlertButton.h"
#include "app/screens/alerts/AlertContentView.h"
#include "app/screens/alerts/AlertScrollArea.h"
#include "app/screens/alerts/AlertViews.h"
#include "app/screens/alerts/RespondView.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace vellumry::screens::alerts {

// Works in two rounds. The first applyGeometry() gives the main view its new width, at which the
// content is measured and the buttons are placed; the second applies the heights that resulted. A
// call made while a pass is running returns at once.
void AlertController::layoutPass() {
    // Only while presented; placing views below resizes none of ours.
    if (!mTransition.hasTransitionCover || mInLayout) {
        return;
    }
    mInLayout = true;
    const bool sheet = mPreferredStyle == Style::ActionSheet;
    double width = AlertDefaultWidth;
    if (sheet) {
        setMarginInsets({ActionSheetMargin, ActionSheetMargin, ActionSheetMargin, ActionSheetMargin});
        // The shorter side counts, so on a 400 by 800 screen the sheet is 400 points less two
        // margins wide, and just as wide when the screen is turned.
        width = std::min(this->width(), this->height()) - 2 * ActionSheetMargin;
    }
    if (mConfigContainerWidth) {
        if (const auto configured = mConfigContainerWidth()) {
            width = *configured;
        }
    }
    // An empty answer keeps the radius of the last pass, whereas the width above starts from its
    // default each time.
    if (mConfigContainerCornerRadius) {
        if (const auto configured = mConfigContainerCornerRadius()) {
            mCornerRadius = *configured;
        }
    }
    mConstraints.containerViewWidth = width;
    applyGeometry();

    if (mDisplayTargetView) {
        mDisplayTargetView->resize(mMainView->width(), mDisplayTargetView->height());
    }
    if (mConfigContentView) {
        // The hook is moved out and cleared before it is called, so it runs once, and a hook it
        // sets in turn is kept for the next pass. It comes before the colour and the measuring, so
        // its changes to the view count in this pass.
        auto hook = std::move(mConfigContentView);
        mConfigContentView = nullptr;
        hook(mDisplayTargetView);
    }
    if (mDisplayTargetView) {
        // The background goes to the areas behind the view, which also cover the buttons. Once it
        // is cleared, later passes find none and leave the areas as they are.
        if (const auto color = backgroundColor(*mDisplayTargetView)) {
            for (QWidget* area : {static_cast<QWidget*>(mMainView), static_cast<QWidget*>(mButtonView),
                                  static_cast<QWidget*>(mCancelButtonView)}) {
                setBackgroundColor(*area, color);
            }
            setBackgroundColor(*mDisplayTargetView, std::nullopt);
        }
    }
    if (mDisplayTargetView == mContentView) {
        measureBuiltInContent();
    }
    if (mDisplayTargetView) {
        mConstraints.mainViewHeight = mDisplayTargetView->height();
        // Qt hides a widget when it gets a new parent, hence the show() below.
        mDisplayTargetView->setParent(&mMainView->canvas());
        mDisplayTargetView->move(0, 0);
        mDisplayTargetView->show();
        mDisplayTargetView->raise();
    }
    layoutAllButtons();
    // Fitting needs the full heights of content and buttons, so it follows both steps that set
    // them.
    fitHeightsInRoom();
    if (sheet) {
        // Summed after the fitting, so the backing area matches the heights really shown, with the
        // gap and both margins.
        mConstraints.coverViewHeight = mConstraints.cancelButtonViewHeight + mConstraints.mainViewHeight +
                                       mConstraints.buttonViewHeight + mConstraints.buttonViewSpace +
                                       mConstraints.marginViewTopSpace + mConstraints.marginViewBottomSpace;
    }
    applyGeometry();
    mInLayout = false;
}

void AlertController::measureBuiltInContent() {
    AlertContentView::Spaces& spaces = mContentView->spaces();
    spaces.textViewHeight = 0;
    // Stacks the fields from the top: two fields without a height of their own stand at 0 and 25
    // and make the area 50 high.
    for (QLineEdit* field : mTextFields) {
        QRect frame = field->geometry();
        frame.moveTop(static_cast<int>(spaces.textViewHeight));
        if (frame.height() <= 0) {
            frame.setHeight(static_cast<int>(AlertContentView::TextFieldHeight));
        }
        field->setGeometry(frame);
        spaces.textViewHeight += frame.height();
    }
    // The children of the area decide, not the list of fields, so other widgets placed there count
    // too.
    const bool hasFields = !mContentView->textBackgroundView().children().isEmpty();
    if (!hasFields) {
        spaces.messageSpace = 0;
    }
    const bool hasTitle = !mContentView->titleLabel().text().isEmpty();
    const bool hasMessage = !mContentView->messageLabel().text().isEmpty();
    // A space goes when one of its neighbours is missing. With no text and no fields the vertical
    // space goes too, and the content shrinks to nothing.
    if (!hasTitle && !hasMessage) {
        spaces.titleSpace = 0;
        spaces.messageSpace = 0;
        if (!hasFields) {
            spaces.verticalSpace = 0;
        }
    } else if (hasTitle != hasMessage) {
        spaces.titleSpace = 0;
    }
    // For a title 20 high, a message 32 high and no fields, the base box is 20 + 4 + 32 = 56 high
    // and the view 56 + 2 * 20 = 96.
    const double baseHeight = mContentView->layoutBase();
    mContentView->resize(mContentView->width(), static_cast<int>(baseHeight + 2 * spaces.verticalSpace));
    // The fields take their width only now, because layoutBase() has just set that of the area.
    for (QLineEdit* field : mTextFields) {
        field->resize(mContentView->textBackgroundView().width(), field->height());
    }
}

void AlertController::layoutAllButtons() {
    std::vector<AlertAction*> main;
    std::vector<AlertAction*> cancel;
    const bool sheet = mPreferredStyle == Style::ActionSheet;
    // Only an action sheet separates its cancel actions; in an alert they stay among the others in
    // the order added.
    for (const auto& action : mActions) {
        (sheet && action->style() == AlertAction::Style::Cancel ? cancel : main).push_back(action.get());
    }
    if (sheet) {
        mConstraints.cancelButtonViewHeight = layoutButtons(*mCancelButtonView, cancel);
        mConstraints.buttonViewSpace = ActionSheetMargin;
    }
    const double buttonsHeight = layoutButtons(*mButtonView, main);
    // Two alert buttons side by side keep the button area's own height.
    if (sheet || main.size() != 2) {
        mConstraints.buttonViewHeight = buttonsHeight;
    }
}

// Places the buttons and answers the sum of their heights. Each action must already have the
// AlertButton made for it when it was added.
double AlertController::layoutButtons(AlertScrollArea& area, const std::vector<AlertAction*>& actions) {
    const bool sideBySide = mPreferredStyle == Style::Alert && actions.size() == 2;
    const double boxWidth = mConstraints.containerViewWidth;
    int total = 0;
    for (AlertAction* action : actions) {
        auto* button = static_cast<AlertButton*>(action->button());
        // Buttons are made on the canvas of the button area, so those of a sheet's cancel actions
        // move to their own area here.
        button->setParent(&area.canvas());
        const int buttonHeight = button->height();
        // The position follows from the heights so far, which needs buttons of equal height: at 48
        // each, totals of 0, 48 and 96 give 0, 1 and 2. A height of zero would divide by zero, so
        // it counts as the first place.
        const int index = buttonHeight == 0 ? 0 : total / buttonHeight;
        if (sideBySide) {
            // In a box 270 wide the two buttons are 135 each, at 0 and 135, and the second one
            // carries the separator.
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

// Shares the room out by importance: cancel area first, then the buttons, then the content. An
// area that gets less than it needs records its full height as content height, so that it can
// scroll. With a room of 580, a cancel area of 50, a gap of 10 and buttons of 150, 370 is left,
// and content 500 high is shown in 370.
void AlertController::fitHeightsInRoom() {
    AlertConstraints& c = mConstraints;
    double room = height() - c.backgroundViewBottomSpace - c.marginViewTopSpace - c.marginViewBottomSpace;
    c.cancelButtonViewHeight = std::max(c.cancelButtonViewHeight, mCancelButtonView->contentHeight());
    // Even the cancel area does not fit, so it takes all the room and the other two get no height.
    if (room < c.cancelButtonViewHeight) {
        mCancelButtonView->setContentHeight(c.cancelButtonViewHeight);
        c.cancelButtonViewHeight = room;
        c.mainViewHeight = 0;
        c.buttonViewHeight = 0;
        return;
    }
    room -= c.cancelButtonViewHeight + c.buttonViewSpace;
    // A pair of buttons side by side does not get its area height computed anew, so the recorded
    // content height brings back the full row after a squeeze: from 30 back to 48.
    c.buttonViewHeight = std::max(c.buttonViewHeight, mButtonView->contentHeight());
    if (room < c.buttonViewHeight) {
        mButtonView->setContentHeight(c.buttonViewHeight);
        c.buttonViewHeight = room;
        c.mainViewHeight = 0;
        return;
    }
    room -= c.buttonViewHeight;
    if (room < c.mainViewHeight) {
        mMainView->setContentHeight(c.mainViewHeight);
        c.mainViewHeight = room;
    }
}

// Turns the lengths into rectangles, each relative to the view around it, and measures nothing
// itself, so the lengths must be up to date before the call.
void AlertController::applyGeometry() {
    const AlertConstraints& c = mConstraints;
    // The slide moves the top only and leaves the height alone, so the sheet travels as a whole
    // without a change in its inner layout.
    const double top = c.backgroundViewTopSpace + mTransition.slideOffset;
    const QRectF background(0, top, width(), height() - c.backgroundViewTopSpace - c.backgroundViewBottomSpace);
    place(*mBackgroundView, background);
    place(*mCoverView, QRectF(0, background.height() - c.coverViewHeight, background.width(), c.coverViewHeight));
    const QRectF margins(c.marginViewLeftSpace, c.marginViewTopSpace,
                         background.width() - c.marginViewLeftSpace - c.marginViewRightSpace,
                         background.height() - c.marginViewTopSpace - c.marginViewBottomSpace);
    place(*mMarginView, margins);

    const double baseHeight = c.mainViewHeight + c.buttonViewHeight;
    const double boxHeight = baseHeight + c.buttonViewSpace + c.cancelButtonViewHeight;
    // With 800 points between the margins and a box of 200, a centred box starts at 300 and a
    // pinned one without bottom space at 600.
    const double boxTop = c.pinnedToBottom() ? margins.height() - boxHeight - c.containerViewBottomSpace
                                             : (margins.height() - boxHeight) / 2;
    place(*mContainerView,
          QRectF((margins.width() - c.containerViewWidth) / 2, boxTop, c.containerViewWidth, boxHeight));
    place(*mBaseView, QRectF(0, 0, c.containerViewWidth, baseHeight));
    place(*mMainView, QRectF(0, 0, c.containerViewWidth, c.mainViewHeight));
    place(*mButtonView, QRectF(0, c.mainViewHeight, c.containerViewWidth, c.buttonViewHeight));
    place(*mCancelButtonView,
          QRectF(0, baseHeight + c.buttonViewSpace, c.containerViewWidth, c.cancelButtonViewHeight));
    // Content and buttons share one rounded box, and the cancel area is rounded on its own because
    // it stands apart below the gap.
    roundCorners(*mBaseView, mCornerRadius);
    roundCorners(*mCancelButtonView, mCornerRadius);
}

} // namespace vellumry::screens::alerts
