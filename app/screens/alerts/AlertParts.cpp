#include "app/screens/alerts/AlertParts.h"

#include "app/screens/alerts/AlertContentView.h"
#include "app/screens/alerts/AlertScrollArea.h"
#include "app/screens/alerts/AlertViews.h"
#include "app/screens/alerts/RespondView.h"

#include <QRectF>

namespace vellumry::screens::alerts {

AlertParts::AlertParts(QWidget& alert)
    : mBackgroundView(new RespondView(&alert)), mCoverView(new QWidget(mBackgroundView)),
      mMarginView(new QWidget(mBackgroundView)), mContainerView(new QWidget(mMarginView)),
      mBaseView(new QWidget(mContainerView)), mMainView(new AlertScrollArea(mBaseView)),
      mButtonView(new AlertScrollArea(mBaseView)), mCancelButtonView(new AlertScrollArea(mContainerView)),
      mContentView(new AlertContentView(&mMainView->canvas())), mDisplayTargetView(mContentView) {
    // A click on the box stays there; one beside it reaches the background.
    mContainerView->setAttribute(Qt::WA_NoMousePropagation);
    mContentView->hide();
}

void AlertParts::takeBackgroundOf(QWidget& view) {
    if (const auto color = backgroundColor(view)) {
        for (QWidget* area : {static_cast<QWidget*>(mMainView), static_cast<QWidget*>(mButtonView),
                              static_cast<QWidget*>(mCancelButtonView)}) {
            setBackgroundColor(*area, color);
        }
        setBackgroundColor(view, std::nullopt);
    }
}

void AlertParts::place(const AlertConstraints& c, double slideOffset, QSize alertSize, double cornerRadius) {
    const double top = c.backgroundViewTopSpace + slideOffset;
    const QRectF background(0, top, alertSize.width(),
                            alertSize.height() - c.backgroundViewTopSpace - c.backgroundViewBottomSpace);
    alerts::place(*mBackgroundView, background);
    alerts::place(*mCoverView,
                  QRectF(0, background.height() - c.coverViewHeight, background.width(), c.coverViewHeight));
    const QRectF margins(c.marginViewLeftSpace, c.marginViewTopSpace,
                         background.width() - c.marginViewLeftSpace - c.marginViewRightSpace,
                         background.height() - c.marginViewTopSpace - c.marginViewBottomSpace);
    alerts::place(*mMarginView, margins);

    const double baseHeight = c.mainViewHeight + c.buttonViewHeight;
    const double boxHeight = baseHeight + c.buttonViewSpace + c.cancelButtonViewHeight;
    const double boxTop = c.pinnedToBottom() ? margins.height() - boxHeight - c.containerViewBottomSpace
                                             : (margins.height() - boxHeight) / 2;
    alerts::place(*mContainerView,
                  QRectF((margins.width() - c.containerViewWidth) / 2, boxTop, c.containerViewWidth, boxHeight));
    alerts::place(*mBaseView, QRectF(0, 0, c.containerViewWidth, baseHeight));
    alerts::place(*mMainView, QRectF(0, 0, c.containerViewWidth, c.mainViewHeight));
    alerts::place(*mButtonView, QRectF(0, c.mainViewHeight, c.containerViewWidth, c.buttonViewHeight));
    alerts::place(*mCancelButtonView,
                  QRectF(0, baseHeight + c.buttonViewSpace, c.containerViewWidth, c.cancelButtonViewHeight));
    roundCorners(*mBaseView, cornerRadius);
    roundCorners(*mCancelButtonView, cornerRadius);
}

} // namespace vellumry::screens::alerts
