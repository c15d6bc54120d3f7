#pragma once

#include "app/screens/framework/DeviceTraits.h"

class QWidget;

namespace vellumry::reading {

// The traits of the window of the navigator around the widget (a page
// stands in a pager, which the navigator does not know); without one, the
// window's size stands for the device.
screens::DeviceTraits traitsAround(QWidget& widget);

} // namespace vellumry::reading
