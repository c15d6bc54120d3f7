#include "app/platform/qt/DesktopKeyboard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace vellumry::platform {

namespace {

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The windows this program has on the X display.
std::vector<xcb_window_t> ownWindows() {
    std::vector<xcb_window_t> own;
    for (QWindow* window : QGuiApplication::allWindows()) {
        // Asking a window without its native one for its id would make it.
        if (window->handle() != nullptr) {
            own.push_back(static_cast<xcb_window_t>(window->winId()));
        }
    }
    return own;
}

bool isRoot(xcb_connection_t* connection, xcb_window_t window) {
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem > 0;
         xcb_screen_next(&screen)) {
        if (screen.data->root == window) {
            return true;
        }
    }
    return false;
}

// The X server's word: the keys go nowhere, to the screen's root, or to
// one of this program's windows or a window inside one.
bool keyboardFreeOnX(xcb_connection_t* connection) {
    const XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
        isRoot(connection, focus->focus)) {
        return true;
    }
    const std::vector<xcb_window_t> own = ownWindows();
    for (xcb_window_t window = focus->focus; window != XCB_NONE && !isRoot(connection, window);) {
        if (std::find(own.begin(), own.end(), window) != own.end()) {
            return true;
        }
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
        if (!tree) {
            break;
        }
        window = tree->parent;
    }
    return false;
}

} // namespace

bool keyboardFreeFor(const QWidget& window) {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        return keyboardFreeOnX(x11->connection());
    }
    const QWidget* active = QApplication::activeWindow();
    return active == nullptr || active == &window;
}

} // namespace vellumry::platform
