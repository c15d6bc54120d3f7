#pragma once

#include <QStyle>

class QToolButton;
class QWidget;

namespace vellumry::annotations {

// A flat button for a screen's navigation bar, named for tests, with the
// desktop theme's icon of that name or else the style's own.
QToolButton* barButton(QWidget& parent, const char* name, const char* themeIcon, QStyle::StandardPixmap fallback);

} // namespace vellumry::annotations
