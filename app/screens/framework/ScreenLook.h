#pragma once

#include <QFont>

#include <optional>

class QColor;
class QWidget;

namespace vellumry::services {
class Scripture;
}

namespace vellumry::screens {

class Screen;

// The edition's menu font (the style "ui.menu") at that size; none when the
// style names no font, names "system", or a font the desktop does not have.
std::optional<QFont> menuFont(services::Scripture& scripture, int pointSize);

// The title of the navigation bar the screen stands in takes the menu font
// at 18 points; without a bar or a menu font the bar keeps its font.
void applyMenuFontToBar(Screen& screen, services::Scripture& scripture);

// The look every popover shares: with the theme "Dark" exactly, the
// container gets a 2-point dark grey border with rounded corners of 10
// points; with any other theme, none. A style sheet that draws a border
// takes the container's palette away, so the background the container fills
// itself with (as set before) goes into the border's rule.
void applyPopoverBorder(QWidget& container, bool darkTheme);

// Paints the widget's background in the colour.
void setBackgroundColor(QWidget& widget, const QColor& color);
// Sets the text colour of a label or button.
void setTextColor(QWidget& widget, const QColor& color);

} // namespace vellumry::screens
