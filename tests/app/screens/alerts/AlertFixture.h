#pragma once

#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/screens/alerts/AlertController.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace vellumry::screens::alerts {

// A phone-sized screen to present alerts over, with time that passes only
// when the test says so.
class AlertFixture : public testing::Test {
protected:
    AlertFixture() {
        host.resize(320, 568);
        host.show();
    }

    std::unique_ptr<AlertController> makeAlert(AlertController::Style style, std::optional<QString> title = {},
                                               std::optional<QString> message = {}) {
        return std::make_unique<AlertController>(animator, std::move(title), std::move(message), style);
    }

    // A custom content view of the given height.
    std::unique_ptr<AlertController> makeCustomAlert(AlertController::Style style, int contentHeight) {
        auto view = std::make_unique<QWidget>();
        view->resize(100, contentHeight);
        return std::make_unique<AlertController>(animator, std::move(view), style);
    }

    static std::shared_ptr<AlertAction> action(const char* title, AlertAction::Style style,
                                               AlertAction::Handler handler = {}) {
        return std::make_shared<AlertAction>(QString::fromUtf8(title), style, std::move(handler));
    }

    // Presents the alert and lets its transition run to the end.
    void presentFully(AlertController& alert) {
        alert.present(host);
        loop.advance(AlertController::TransitionDuration);
    }

    platform::FakeMainLoop loop;
    platform::FakeAnimator animator{loop};
    QWidget host;
};

} // namespace vellumry::screens::alerts
