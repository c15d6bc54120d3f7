/*
 * Answers which device traits a widget should lay itself out by: the current ones of the navigator
 * around it, or else traits worked out from its window's size.
 */
#include "app/screens/reading/ScreenAround.h"

#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/Screen.h"
#include "app/screens/framework/WindowTraits.h"

#include <QWidget>

namespace vellumry::reading {

screens::DeviceTraits traitsAround(QWidget& widget) {
    if (screens::Navigator* navigator = screens::navigatorAround(widget)) {
        return navigator->traits().current();
    }
    return screens::DeviceTraits::forWindowSize(widget.window()->size());
}

} // namespace vellumry::reading
