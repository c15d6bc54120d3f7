#pragma once

#include <QPointer>
#include <QWidget>

namespace vellumry::screens {

// The keyboard focus as screens cover and uncover one another.
//
// A widget that hides while it holds the focus makes Qt pass the focus on as
// a Tab press would, and a web view that gets the focus by Tab focuses the
// first link of its page and scrolls to it: the reader would lose their
// place. So whatever hides a screen first takes the focus out of it, and
// whatever uncovers one gives the focus back as a plain focus change.

// The focus widget of `area`'s window when it is `area` or lies inside it;
// nullptr otherwise. The window need not be the active one.
QWidget* focusInside(const QWidget& area);

// Takes the focus out of `area` without passing it on, and answers the
// widget that held it (nullptr when `area` did not hold it).
QPointer<QWidget> takeFocusFrom(const QWidget& area);

// Where the focus goes in a screen that comes into view, as Qt would send
// it: the widget the screen chose last, else its first widget that takes
// the focus by Tab, else the screen itself.
QWidget& focusTargetIn(QWidget& screen);

// Gives the focus to `widget` when it is still there, shown and enabled,
// else to `fallback` on the same terms; else leaves it where it is.
void giveFocusBack(QWidget* widget, QWidget* fallback = nullptr);

} // namespace vellumry::screens
