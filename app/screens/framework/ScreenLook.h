#pragma once

#include "app/screens/common/AlertColours.h"

#include <QFont>
#include <QString>

#include <optional>

class QColor;
class QWidget;

namespace vellumry::platform {
class PageWebView;
class WebView;
} // namespace vellumry::platform

namespace vellumry::services {
class Scripture;
class ThemeColors;
} // namespace vellumry::services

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

// An alert in the theme: the box in the popups' background, its text in
// the page's text colour and its buttons' titles in the colour of the
// edition's dialog buttons (the style "ui.dialog.button"), each moved only
// as far as it must to read on the box at 4.5:1.
AlertColours alertColours(const services::ThemeColors& colors);

// Paints the widget's background in the colour.
void setBackgroundColor(QWidget& widget, const QColor& color);

// The thumb of a scroll bar whose track is the ground it stands on: a grey
// that reads on it at 4.5:1, as every scroll bar of the program has.
QColor scrollBarThumb(const QColor& ground);
// A web view on the ground: what it shows before its page draws (and where
// the page draws nothing), and the page's scroll bars.
void setWebViewGround(platform::PageWebView& view, const QColor& ground);
// The scroll bars of the web view's pages on their ground.
void setWebViewScrollBars(platform::WebView& view, const QColor& ground);
// Sets the text colour of a label or button.
void setTextColor(QWidget& widget, const QColor& color);

// The style rules of a bar's glyph buttons (those that `selector` picks) on
// the bar's `background`: a faint wash of the glyph colour under the
// pointer, a stronger one while pressed or checked, a ring in the glyph
// colour for the keyboard's focus, and a faded glyph while disabled. The
// glyph colour is `glyph`, moved only as far as it must to read at 4.5:1 on
// the bar and on every wash. A glyph size in pixels, when given, makes thin
// strokes solid enough to show their colour.
QString barButtonRules(const QString& selector, const QColor& glyph, const QColor& background, int glyphPixelSize = 0);
// The glyph colour those rules give: `glyph` moved only as far as it must.
QColor barButtonGlyph(const QColor& glyph, const QColor& background);

} // namespace vellumry::screens
