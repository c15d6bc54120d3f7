/*
 * Works out a background and a text colour, from the default table or from an opened edition, and
 * puts them into a widget's palette. Both sources pass the text colour through `readableOn`
 * together with the background it will stand on.
 */
#include "app/screens/shell/StartupLook.h"

#include "app/services/ColorContrast.h"
#include "app/services/ColorHelpers.h"
#include "app/services/ThemeColors.h"
#include "scripture/config/ALSDefaultColors.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace vellumry::shell {

namespace {

// A name that is not in the table gives an invalid `QColor`.
QColor defaultColour(std::string_view name, std::string_view theme) {
    const auto& table = ALSDefaultColors::DEFAULT_COLORS;
    const auto row = std::ranges::find(table, name, &ALSDefaultColors::ColorRow::name);
    return row != table.end() ? services::colorFromHex(row->valueInColumn(ALSDefaultColors::getColumn(theme)))
                              : QColor();
}

} // namespace

StartupColours defaultStartupColours(std::string_view theme) {
    const QColor background = defaultColour("BackgroundColor", theme);
    return {background, services::readableOn(defaultColour("TextColor", theme), background)};
}

StartupColours editionStartupColours(const services::ThemeColors& colors) {
    const QColor background = colors.viewerBackgroundColor();
    return {background, services::readableOn(colors.bodyTextColor(), background)};
}

void applyStartupColours(QWidget& widget, const StartupColours& colours) {
    QPalette palette = widget.palette();
    // Windows, text fields and buttons each take their ground from a role of their own; the loop
    // below sets the matching text roles.
    for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(ground, colours.background);
    }
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(text, colours.text);
    }
    widget.setPalette(palette);
    // Without this a plain child widget leaves its background to its parent, and the new colour
    // would not be painted.
    widget.setAutoFillBackground(true);
}

} // namespace vellumry::shell
