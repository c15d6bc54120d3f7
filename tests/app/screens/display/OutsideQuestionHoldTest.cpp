// The question before an address leaves takes no click on Open for a moment
// after its first frame is on the screen, also when the program is too busy
// to hear the click before that moment has passed: clicks go through the X
// server, as a reader's do, and the program is kept busy (every core loaded,
// its own loop held) until after the moment ends. A click the reader made
// after it opens the address.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WindowRig.h"
#include "app/screens/shell/OutsideAddressDialog.h"
#include "app/services/AppContext.h"
#include "support/TestData.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <atomic>
#include <thread>
#include <vector>

namespace vellumry::screens::testing {
namespace {

using shell::OutsideAddressDialog;
using shell::testing::WindowRig;

// A click of the first button at the middle of the widget, sent through the
// X server to the window the widget is on, as the server sends a reader's.
void clickThroughTheServer(const QWidget& widget) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    const QWidget* window = widget.window();
    const QPoint inWindow = widget.mapTo(window, widget.rect().center());
    const QPoint onScreen = widget.mapToGlobal(widget.rect().center());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    for (const uint8_t type : {uint8_t{XCB_BUTTON_PRESS}, uint8_t{XCB_BUTTON_RELEASE}}) {
        xcb_button_press_event_t event = {};
        event.response_type = type;
        event.detail = 1;
        event.time = XCB_CURRENT_TIME;
        event.root = screen->root;
        event.event = static_cast<xcb_window_t>(window->winId());
        event.child = XCB_NONE;
        event.root_x = static_cast<int16_t>(onScreen.x());
        event.root_y = static_cast<int16_t>(onScreen.y());
        event.event_x = static_cast<int16_t>(inWindow.x());
        event.event_y = static_cast<int16_t>(inWindow.y());
        event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
        event.same_screen = 1;
        // No mask: the server hands it to the client that made the window.
        xcb_send_event(connection, 0, event.event, 0, reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection);
}

// Every core busy while it stands.
class Load {
public:
    Load() {
        for (unsigned i = 0; i < std::max(2U, std::thread::hardware_concurrency()); ++i) {
            mThreads.emplace_back([this] {
                while (!mDone) {
                    mWork = mWork + 1;
                }
            });
        }
    }
    ~Load() {
        mDone = true;
        for (std::thread& thread : mThreads) {
            thread.join();
        }
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

private:
    std::atomic<bool> mDone{false};
    std::atomic<unsigned long> mWork{0};
    std::vector<std::thread> mThreads;
};

// Counts the presses the window system brings to a window.
struct Presses : QObject {
    int count = 0;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            ++count;
        }
        return false;
    }
};

TEST(OutsideQuestionHoldTest, openIgnoresAClickMadeDuringTheHoldHoweverLateItIsHeard) {
    if (!onRealDisplay()) {
        GTEST_SKIP() << "needs an X display (ctest runs it on one)";
    }
    WindowRig rig{test::dataPath("editions/hostile")};
    rig.context.setContentsMenuEnabled(false);
    rig.show();
    ASSERT_TRUE(rig.finish());

    ASSERT_TRUE(rig.context.urlOpener().openUrl("https://example.org/held"));
    // The question is made at once; its first frame comes later.
    auto* dialog = rig.window.findChild<OutsideAddressDialog*>();
    ASSERT_NE(dialog, nullptr);
    QPointer<OutsideAddressDialog> question(dialog);
    Presses presses;
    bool clickSent = false;
    bool heldPastTheHold = false;
    // Half a second after the first frame, by the program's own clock: a
    // click on Open, then the program kept busy until the hold has ended, so
    // that it hears the click only after that.
    QObject::connect(dialog, &OutsideAddressDialog::firstFrameShown, dialog, [&] {
        EXPECT_FALSE(dialog->openButton()->isEnabled());
        dialog->windowHandle()->installEventFilter(&presses);
        QTimer::singleShot(OutsideAddressDialog::kOpenEnabledAfter - std::chrono::milliseconds(200), dialog, [&] {
            EXPECT_FALSE(dialog->openButton()->isEnabled());
            clickThroughTheServer(*dialog->openButton());
            clickSent = true;
            const Load load;
            while (!dialog->holdEnds().hasExpired()) {
                std::this_thread::yield();
            }
            heldPastTheHold = true;
        });
    });
    ASSERT_TRUE(test::runUntil([&] { return question && question->openButton()->isEnabled(); }));
    ASSERT_TRUE(clickSent);
    ASSERT_TRUE(heldPastTheHold);
    // The click reached the question, and was dropped: nothing opened.
    ASSERT_TRUE(test::runUntil([&] { return presses.count >= 1; }));
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(question->result(), QDialog::Rejected);
    EXPECT_TRUE(rig.rest.urlOpener.opened.empty());

    // A click after the hold opens the address, sent the same way.
    clickThroughTheServer(*question->openButton());
    ASSERT_TRUE(test::runUntil([&] { return !rig.rest.urlOpener.opened.empty(); }));
    EXPECT_EQ(rig.rest.urlOpener.opened, std::vector<std::string>{"https://example.org/held"});
    EXPECT_EQ(presses.count, 2);
}

} // namespace
} // namespace vellumry::screens::testing
