#pragma once

#include <QStyle>

class QString;
class QToolButton;
class QWidget;

namespace vellumry::annotations {

// A flat button for a screen's navigation bar, named for tests, with the
// shape of the desktop theme's icon of that name or else of the style's own,
// drawn in the colour of the bar's titles; `words` say what it does to the
// reader, and the keyboard reaches it.
QToolButton* barButton(QWidget& parent, const char* name, const QString& words, const char* themeIcon,
                       QStyle::StandardPixmap fallback);
// The same button with the program's own picture of that name (app/icons),
// which looks the same on every desktop, with an icon theme or without.
QToolButton* barButton(QWidget& parent, const char* name, const QString& words, const char* ownPicture);

} // namespace vellumry::annotations
