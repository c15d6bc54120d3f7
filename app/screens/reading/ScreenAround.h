#pragma once

#include "app/screens/framework/DeviceTraits.h"

class QWidget;

namespace vellumry::screens {
class Navigator;
} // namespace vellumry::screens

namespace vellumry::reading {

// The navigator that shows the widget's screen, or the nearest screen
// around it: a page stands in a pager, which the navigator does not know.
screens::Navigator* navigatorAround(QWidget& widget);
// The traits of that navigator's window; without one, the window's size
// stands for the device.
screens::DeviceTraits traitsAround(QWidget& widget);

} // namespace vellumry::reading
