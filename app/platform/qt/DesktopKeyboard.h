#pragma once

class QWidget;

namespace vellumry::platform {

// Whether the desktop's keyboard may go to the window without taking it
// from another program: no window holds it, or one of this program's does.
// On an X display the server says where the keys go; elsewhere the
// program's own view counts (no active window, or this one).
bool keyboardFreeFor(const QWidget& window);

} // namespace vellumry::platform
