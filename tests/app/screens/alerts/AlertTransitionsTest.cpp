#include "AlertFixture.h"
#include "FocusRecorder.h"

#include "app/screens/alerts/AlertViews.h"

#include <QApplication>
#include <QCoreApplication>

namespace vellumry::screens::alerts {
namespace {

using std::chrono::milliseconds;
using Phase = AlertController::Phase;

using AlertTransitionsTest = AlertFixture;

int boxTop(const AlertController& alert, const QWidget& host) {
    return alert.parts().containerView().mapTo(&host, QPoint(0, 0)).y();
}

TEST_F(AlertTransitionsTest, anAlertFadesInWhileItShrinksToItsSize) {
    auto alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Title"));
    alert->present(host);
    EXPECT_EQ(alert->phase(), Phase::Presenting);
    EXPECT_TRUE(alert->transition().hasTransitionCover);
    EXPECT_EQ(alert->transition().coverAlpha, 0);
    EXPECT_EQ(alert->transition().scale, 1.2);

    loop.advance(milliseconds(125));
    EXPECT_GT(alert->transition().coverAlpha, 0);
    EXPECT_LT(alert->transition().coverAlpha, 1);
    EXPECT_GT(alert->transition().scale, 1);
    EXPECT_LT(alert->transition().scale, 1.2);

    loop.advance(milliseconds(125));
    EXPECT_EQ(alert->phase(), Phase::Presented);
    EXPECT_EQ(alert->transition().coverAlpha, 1);
    EXPECT_EQ(alert->transition().scale, 1);
    ASSERT_NE(alert->transitionCoverView(), nullptr);
    EXPECT_EQ(alert->transitionCoverView()->geometry(), host.rect());
    EXPECT_EQ(alert->transitionCoverView()->colour(), QColor(0, 0, 0, 102));
    EXPECT_EQ(alert->transitionCoverView()->opacity(), 1);
    for (const auto& request : animator.requests()) {
        EXPECT_EQ(request.duration, milliseconds(250));
    }
}

TEST_F(AlertTransitionsTest, anAlertFadesOutWithTheDimming) {
    auto alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Title"));
    presentFully(*alert);
    bool completed = false;
    alert->dismiss([&completed] { completed = true; });
    EXPECT_FALSE(alert->transition().hasTransitionCover);
    EXPECT_FALSE(alert->transition().presentedAnimation);
    loop.advance(milliseconds(125));
    EXPECT_LT(alert->transition().coverAlpha, 1);
    EXPECT_FALSE(completed);
    loop.advance(milliseconds(125));
    EXPECT_TRUE(completed);
    EXPECT_EQ(alert->transitionCoverView(), nullptr);
    EXPECT_TRUE(host.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size() == 1);
}

TEST_F(AlertTransitionsTest, anActionSheetSlidesUpFromBelowTheScreenAndBackDown) {
    auto alert = makeAlert(AlertController::Style::ActionSheet, QStringLiteral("Title"));
    alert->addAction(std::make_shared<AlertAction>(QStringLiteral("Cancel"), AlertAction::Style::Cancel));
    alert->present(host);
    const int start = boxTop(*alert, host);
    loop.advance(milliseconds(125));
    const int halfway = boxTop(*alert, host);
    loop.advance(milliseconds(125));
    const int placed = boxTop(*alert, host);
    EXPECT_EQ(start - placed, 568);
    EXPECT_LT(halfway, start);
    EXPECT_GT(halfway, placed);
    EXPECT_EQ(alert->transition().coverAlpha, 1);
    EXPECT_EQ(alert->transition().scale, 1);

    alert->dismiss();
    EXPECT_EQ(boxTop(*alert, host), placed);
    loop.advance(milliseconds(125));
    EXPECT_GT(boxTop(*alert, host), placed);
    loop.advance(milliseconds(125));
    EXPECT_EQ(alert->phase(), Phase::Hidden);
    EXPECT_EQ(alert->metrics().constraints().backgroundViewTopSpace, 568);
}

TEST_F(AlertTransitionsTest, aChangedCoverColourDimsTheScreen) {
    auto alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Title"));
    alert->setCoverColor(QColor(0, 0, 255, 50));
    presentFully(*alert);
    ASSERT_NE(alert->transitionCoverView(), nullptr);
    EXPECT_EQ(alert->transitionCoverView()->colour(), QColor(0, 0, 255, 50));
}

TEST_F(AlertTransitionsTest, aDismissalDuringThePresentationStartsFromWhereItStands) {
    auto alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Title"));
    alert->present(host);
    loop.advance(milliseconds(100));
    bool completed = false;
    alert->dismiss([&completed] { completed = true; });
    EXPECT_EQ(alert->phase(), Phase::Dismissing);
    loop.advance(milliseconds(250));
    EXPECT_TRUE(completed);
    EXPECT_EQ(animator.runningCount(), 0U);
}

TEST_F(AlertTransitionsTest, aDismissedControllerCanBePresentedAgainWithANewCover) {
    auto alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Title"));
    presentFully(*alert);
    alert->dismiss();
    loop.advance(milliseconds(250));
    presentFully(*alert);
    EXPECT_EQ(alert->phase(), Phase::Presented);
    EXPECT_NE(alert->transitionCoverView(), nullptr);
    EXPECT_EQ(alert->transition().coverAlpha, 1);
}

} // namespace
} // namespace vellumry::screens::alerts

namespace vellumry::screens::alerts {
namespace {

// The page under an alert has the focus back once the alert has gone, and
// not as a Tab press (a web page would scroll to its first link).
TEST_F(AlertTransitionsTest, theFocusGoesBackToThePageUnderTheAlert) {
    auto* page = new testing::FocusRecorder(&host);
    page->show();
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(host.isActiveWindow());
    for (const AlertController::Style style : {AlertController::Style::Alert, AlertController::Style::ActionSheet}) {
        SCOPED_TRACE(style == AlertController::Style::Alert ? "alert" : "action sheet");
        page->setFocus(Qt::MouseFocusReason);
        page->reasons.clear();
        auto alert = makeAlert(style, QStringLiteral("Title"));
        presentFully(*alert);
        EXPECT_FALSE(page->hasFocus());
        alert->dismiss({});
        loop.advance(AlertController::TransitionDuration);
        EXPECT_TRUE(page->hasFocus());
        EXPECT_FALSE(page->tabbedInto());
    }
}

TEST_F(AlertTransitionsTest, deletingAPresentedAlertTakesItsDimmingAway) {
    for (auto style : {AlertController::Style::Alert, AlertController::Style::ActionSheet}) {
        auto alert = makeAlert(style, QStringLiteral("Title"));
        presentFully(*alert);
        alert.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(host.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        loop.advance(milliseconds(500));
    }
}

} // namespace
} // namespace vellumry::screens::alerts
