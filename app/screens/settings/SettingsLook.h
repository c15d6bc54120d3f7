#pragma once

#include "app/screens/framework/ScreenLook.h"

#include <functional>

class QListWidget;
class QListWidgetItem;

namespace vellumry::settings {

// The shared look of the screens, under the names these screens have used.
using screens::applyMenuFontToBar;
using screens::applyPopoverBorder;
using screens::menuFont;
using screens::setBackgroundColor;
using screens::setTextColor;

// Calls `picked` with the row that a click, or Return, Enter or Space on
// the current row, picks in the list.
void onRowPicked(QListWidget& list, std::function<void(QListWidgetItem* item)> picked);

} // namespace vellumry::settings
