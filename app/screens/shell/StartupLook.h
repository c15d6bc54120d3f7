#pragma once

#include <QColor>

#include <string_view>

class QWidget;

namespace vellumry::services {
class ThemeColors;
}

namespace vellumry::shell {

// The colours of the start-up screen and of the window around it: the
// reader's colour theme from the window's first frame.
struct StartupColours {
    QColor background;
    QColor text;
};

// Before the edition is read: the theme's default page colours, which an
// edition may change (its own come once it is read). A theme of another name
// than the three every edition starts with has the first one's defaults.
StartupColours defaultStartupColours(std::string_view theme);

// Once the edition is read: its page background and text colour, the text
// moved only as far as it must to read there.
StartupColours editionStartupColours(const services::ThemeColors& colors);

// Paints the widget and everything in it that takes its colours from it.
void applyStartupColours(QWidget& widget, const StartupColours& colours);

} // namespace vellumry::shell
