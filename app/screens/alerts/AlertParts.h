#pragma once

#include "app/screens/alerts/AlertConstraints.h"

#include <QSize>

class QWidget;

namespace vellumry::screens::alerts {

class AlertContentView;
class AlertScrollArea;
class RespondView;

// The views an alert is built of: the background that takes clicks beside
// the box, the sheet's backing area, the margins, the box with its content
// and button areas, and the cancel area beneath it. They are placed from
// the alert's lengths.
class AlertParts {
public:
    // The views become children of `alert`, which owns them.
    explicit AlertParts(QWidget& alert);

    RespondView& backgroundView() const { return *mBackgroundView; }
    QWidget& coverView() const { return *mCoverView; }
    QWidget& marginView() const { return *mMarginView; }
    QWidget& containerView() const { return *mContainerView; }
    QWidget& baseView() const { return *mBaseView; }
    AlertScrollArea& mainView() const { return *mMainView; }
    AlertScrollArea& buttonView() const { return *mButtonView; }
    AlertScrollArea& cancelButtonView() const { return *mCancelButtonView; }
    AlertContentView& contentView() const { return *mContentView; }

    // The caller's own content in place of the built-in one, if any.
    QWidget* customView() const { return mCustomView; }
    void setCustomView(QWidget* view) { mCustomView = view; }
    // The view shown in the content area: the built-in one or the custom one.
    QWidget* displayTargetView() const { return mDisplayTargetView; }
    void setDisplayTargetView(QWidget* view) { mDisplayTargetView = view; }

    // The box shows one colour: its three areas take the background colour
    // of the view, if it has one, and the view itself then fills nothing.
    void takeBackgroundOf(QWidget& view);
    // Places every view from the lengths in an alert of that size, the
    // background `slideOffset` below its place.
    void place(const AlertConstraints& constraints, double slideOffset, QSize alertSize, double cornerRadius);

private:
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
};

} // namespace vellumry::screens::alerts
