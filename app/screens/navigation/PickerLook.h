#pragma once

#include <QColor>
#include <QIcon>

#include <functional>
#include <optional>
#include <string_view>

class QPushButton;
class QWidget;

namespace vellumry::model {
class BookCollection;
}

namespace vellumry::screens {
class CommonViewController;
}

namespace vellumry::navigation {

// The set-up the pickers share: the interface text of `titleId` as the
// title; a cancel button titled with "Search_Cancel_Button" (in the menu
// font at 18 points when the edition has one) that calls `cancelPressed`;
// the popup background behind the picker and its grid; and, unless the
// picker is compact, the dark theme's border around the grid. Nothing
// without a loaded edition.
void setUpPickerScreen(screens::CommonViewController& picker, QWidget& grid, std::string_view titleId,
                       std::function<void()> cancelPressed);

// What the pickers do each time they are about to appear: the bar takes
// the menu font; on a pad the cancel button goes (the popover closes on a
// click outside it). Answers whether the window is a pad.
bool adaptPickerToDevice(screens::CommonViewController& picker);

// A chapter or verse button in the style "ui.button.chapter-number" of the
// collection: its colours, and its font at its "font-size" (18 without one)
// when the style names a font the desktop has.
void styleNumberButton(QPushButton& button, screens::CommonViewController& picker,
                       model::BookCollection* collection);

// Flat colours for a picker's button; no background colour leaves the
// platform's.
void setButtonColors(QPushButton& button, std::optional<QColor> background, const QColor& text,
                     std::string_view textAlign = "center");

// The arrow item's image: the one that stands for a book's or chapter's
// first chapter or verse.
QIcon arrowIcon(const QWidget& widget);

// The edition's font of that family at that size; none when the family is
// empty or the desktop has no such font.
std::optional<QFont> editionFont(std::string_view family, int pointSize);

} // namespace vellumry::navigation
