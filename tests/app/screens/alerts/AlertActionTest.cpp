#include "AlertFixture.h"

#include <QAbstractButton>

namespace vellumry::screens::alerts {
namespace {

using AlertActionTest = AlertFixture;

TEST_F(AlertActionTest, startsDismissingAndEnabledWithoutButton) {
    AlertAction plain(QStringLiteral("OK"), AlertAction::Style::Ok);
    EXPECT_TRUE(plain.dismissesAlert());
    EXPECT_TRUE(plain.enabled());
    EXPECT_EQ(plain.button(), nullptr);
    AlertAction staying(QStringLiteral("More"), AlertAction::Style::Default, false);
    EXPECT_FALSE(staying.dismissesAlert());
}

TEST_F(AlertActionTest, theEnabledStateReachesTheButtonBeforeAndAfterItIsAttached) {
    auto alert = makeAlert(AlertController::Style::Alert);
    auto early = action("Early", AlertAction::Style::Default);
    early->setEnabled(false);
    auto late = action("Late", AlertAction::Style::Default);
    alert->addAction(early);
    alert->addAction(late);
    EXPECT_FALSE(early->button()->isEnabled());
    EXPECT_TRUE(late->button()->isEnabled());
    late->setEnabled(false);
    EXPECT_FALSE(late->button()->isEnabled());
}

TEST_F(AlertActionTest, aNewTitleLeavesTheAttachedButtonsTitle) {
    auto alert = makeAlert(AlertController::Style::Alert);
    auto ok = action("OK", AlertAction::Style::Ok);
    alert->addAction(ok);
    ok->setTitle(QStringLiteral("Fine"));
    EXPECT_EQ(ok->button()->text(), QStringLiteral("OK"));
}

} // namespace
} // namespace vellumry::screens::alerts
