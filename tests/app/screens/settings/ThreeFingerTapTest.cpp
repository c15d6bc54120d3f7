#include "app/screens/settings/ThreeFingerTap.h"

#include <QPointingDevice>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace vellumry::settings::testing {
namespace {

// Takes every touch, as a web view's page widget does.
class TouchTarget final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate ||
            event->type() == QEvent::TouchEnd) {
            event->accept();
            return true;
        }
        return QWidget::event(event);
    }
};

// A window with a child that takes touches itself and is added only after
// watching began, as a web view adds its page widget when it loads.
class ThreeFingerTapTest : public ::testing::Test {
protected:
    ThreeFingerTapTest() {
        window.resize(300, 200);
        auto* layout = new QVBoxLayout(&window);
        tap.watch(window);
        inner = new TouchTarget(&window);
        inner->setAttribute(Qt::WA_AcceptTouchEvents);
        layout->addWidget(inner);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QObject::connect(&tap, &ThreeFingerTap::tapped, [this] { ++taps; });
    }

    // Puts `fingers` fingers down on the child at once and lifts them.
    void touch(int fingers) {
        const QPoint centre = inner->rect().center();
        QTest::QTouchEventWidgetSequence down = QTest::touchEvent(inner, device.get());
        for (int finger = 0; finger < fingers; ++finger) {
            down.press(finger, centre + QPoint(finger * 20, 0), inner);
        }
        down.commit();
        QTest::QTouchEventWidgetSequence up = QTest::touchEvent(inner, device.get());
        for (int finger = 0; finger < fingers; ++finger) {
            up.release(finger, centre + QPoint(finger * 20, 0), inner);
        }
        up.commit();
    }

    std::unique_ptr<QPointingDevice> device{QTest::createTouchDevice()};
    QWidget window;
    QWidget* inner = nullptr;
    ThreeFingerTap tap;
    int taps = 0;
};

TEST_F(ThreeFingerTapTest, onlyThreeFingersAtOnce_makeATap) {
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {4, 0}, {3, 1}};
    for (const auto& [fingers, expected] : cases) {
        SCOPED_TRACE(fingers);
        taps = 0;
        touch(fingers);
        EXPECT_EQ(taps, expected);
    }
}

} // namespace
} // namespace vellumry::settings::testing
