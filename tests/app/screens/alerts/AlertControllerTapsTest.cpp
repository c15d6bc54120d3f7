#include "AlertFixture.h"

#include "app/screens/alerts/RespondView.h"

#include <QAbstractButton>
#include <QTest>

#include <vector>

namespace vellumry::screens::alerts {
namespace {

using Style = AlertAction::Style;
using Phase = AlertController::Phase;

class AlertTapsTest : public AlertFixture {
protected:
    AlertAction::Handler record(const char* name) {
        return [this, name](AlertAction& action) {
            ran.emplace_back(name);
            actionsWhenRun.push_back(alert->actions().size());
            EXPECT_EQ(action.title(), QString::fromUtf8(name));
        };
    }

    void presentPrompt(AlertController::Style style) {
        alert = makeAlert(style, QStringLiteral("Download audio?"));
        cancel = action("Cancel", Style::Cancel, record("Cancel"));
        ok = action("OK", Style::Ok, record("OK"));
        alert->addAction(cancel);
        alert->addAction(ok);
        presentFully(*alert);
    }

    std::unique_ptr<AlertController> alert;
    std::shared_ptr<AlertAction> cancel;
    std::shared_ptr<AlertAction> ok;
    std::vector<std::string> ran;
    std::vector<std::size_t> actionsWhenRun;
};

TEST_F(AlertTapsTest, aTapRunsItsHandlerOnceAfterTheDismissalHasEnded) {
    presentPrompt(AlertController::Style::Alert);
    QTest::mouseClick(ok->button(), Qt::LeftButton);
    EXPECT_EQ(alert->phase(), Phase::Dismissing);
    EXPECT_TRUE(ran.empty());
    // Taps while it leaves change nothing.
    QTest::mouseClick(ok->button(), Qt::LeftButton);
    QTest::mouseClick(cancel->button(), Qt::LeftButton);

    loop.advance(AlertController::TransitionDuration);
    EXPECT_EQ(ran, std::vector<std::string>{"OK"});
    EXPECT_EQ(actionsWhenRun, std::vector<std::size_t>{2});
    EXPECT_TRUE(alert->actions().empty());
    EXPECT_TRUE(alert->textFields().empty());
    EXPECT_EQ(alert->phase(), Phase::Hidden);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(alert->transitionCoverView(), nullptr);

    loop.advance(std::chrono::seconds(5));
    EXPECT_EQ(ran.size(), 1U);
}

TEST_F(AlertTapsTest, anActionThatKeepsTheAlertRunsAtOnce) {
    alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Title"));
    auto stay = std::make_shared<AlertAction>(QStringLiteral("Again"), Style::Default, false, record("Again"));
    alert->addAction(stay);
    presentFully(*alert);
    QTest::mouseClick(stay->button(), Qt::LeftButton);
    EXPECT_EQ(ran, std::vector<std::string>{"Again"});
    loop.advance(AlertController::TransitionDuration);
    EXPECT_EQ(alert->phase(), Phase::Presented);
    EXPECT_EQ(alert->actions().size(), 1U);
}

TEST_F(AlertTapsTest, aDisabledActionCannotBeTapped) {
    presentPrompt(AlertController::Style::Alert);
    ok->setEnabled(false);
    QTest::mouseClick(ok->button(), Qt::LeftButton);
    QTest::keyClick(alert.get(), Qt::Key_Return);
    loop.advance(AlertController::TransitionDuration);
    EXPECT_EQ(alert->phase(), Phase::Presented);
    EXPECT_TRUE(ran.empty());
}

TEST_F(AlertTapsTest, escapeTapsCancelAndEnterTapsOk) {
    struct Case {
        Qt::Key key;
        const char* expected;
    };
    for (const Case& c : {Case{Qt::Key_Escape, "Cancel"}, Case{Qt::Key_Return, "OK"}, Case{Qt::Key_Enter, "OK"}}) {
        ran.clear();
        presentPrompt(AlertController::Style::Alert);
        QTest::keyClick(alert.get(), c.key);
        loop.advance(AlertController::TransitionDuration);
        EXPECT_EQ(ran, std::vector<std::string>{c.expected});
    }
}

// The preferred action is the drawn default: bold in place of the cancel
// action, and Return's; Escape still taps the cancel action.
TEST_F(AlertTapsTest, thePreferredActionIsDrawnInBoldAndTappedByEnter) {
    struct Case {
        Qt::Key key;
        const char* expected;
    };
    for (const Case& c : {Case{Qt::Key_Return, "Save"}, Case{Qt::Key_Escape, "Cancel"}}) {
        ran.clear();
        alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Quit?"));
        auto save = action("Save", Style::Default, record("Save"));
        auto drop = action("Drop", Style::Destructive, record("Drop"));
        cancel = action("Cancel", Style::Cancel, record("Cancel"));
        for (const auto& each : {save, drop, cancel}) {
            alert->addAction(each);
        }
        alert->setPreferredAction(drop.get());
        alert->setPreferredAction(save.get());
        presentFully(*alert);
        EXPECT_TRUE(save->button()->font().bold());
        EXPECT_FALSE(drop->button()->font().bold());
        EXPECT_FALSE(cancel->button()->font().bold());
        QTest::keyClick(alert.get(), c.key);
        loop.advance(AlertController::TransitionDuration);
        EXPECT_EQ(ran, std::vector<std::string>{c.expected});
    }
}

TEST_F(AlertTapsTest, aTapBesideTheBoxDismissesOnlyAnActionSheet) {
    struct Case {
        AlertController::Style style;
        Phase after;
    };
    for (const Case& c : {Case{AlertController::Style::Alert, Phase::Presented},
                          Case{AlertController::Style::ActionSheet, Phase::Hidden}}) {
        presentPrompt(c.style);
        QTest::mouseClick(&alert->parts().backgroundView(), Qt::LeftButton, {}, QPoint(160, 20));
        loop.advance(AlertController::TransitionDuration);
        EXPECT_EQ(alert->phase(), c.after);
        EXPECT_TRUE(ran.empty());
        EXPECT_EQ(alert->actions().size(), 2U);
    }
}

TEST_F(AlertTapsTest, escapeDismissesAnActionSheetWithoutCancelAction) {
    alert = makeAlert(AlertController::Style::ActionSheet);
    alert->addAction(action("Share", Style::Default, record("Share")));
    presentFully(*alert);
    QTest::keyClick(alert.get(), Qt::Key_Escape);
    loop.advance(AlertController::TransitionDuration);
    EXPECT_EQ(alert->phase(), Phase::Hidden);
    EXPECT_TRUE(ran.empty());
}

TEST_F(AlertTapsTest, aTapOnTheBoxOutsideAnyButtonKeepsTheSheet) {
    presentPrompt(AlertController::Style::ActionSheet);
    QTest::mouseClick(&alert->parts().containerView(), Qt::LeftButton, {}, QPoint(5, 5));
    loop.advance(AlertController::TransitionDuration);
    EXPECT_EQ(alert->phase(), Phase::Presented);
}

TEST_F(AlertTapsTest, aViewWithoutTouchHandlerIgnoresTouches) {
    RespondView view;
    view.resize(50, 50);
    QTest::mouseClick(&view, Qt::LeftButton);
    int touches = 0;
    view.setTouchHandler([&touches, &view](QWidget& touched) {
        EXPECT_EQ(&touched, &view);
        ++touches;
    });
    QTest::mouseClick(&view, Qt::LeftButton);
    EXPECT_EQ(touches, 1);
}

} // namespace
} // namespace vellumry::screens::alerts
