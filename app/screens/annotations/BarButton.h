#pragma once

#include <QStyle>

class QString;
class QToolButton;
class QWidget;

namespace vellumry::annotations {

// A flat button for a screen's navigation bar, named for tests, with the
// desktop theme's icon of that name or else the style's own; `words` say
// what it does to the reader, and the keyboard reaches it.
QToolButton* barButton(QWidget& parent, const char* name, const QString& words, const char* themeIcon,
                       QStyle::StandardPixmap fallback);

} // namespace vellumry::annotations
