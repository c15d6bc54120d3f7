#pragma once

#include <QColor>
#include <QRectF>

#include <optional>

class QWidget;

// Small helpers the alert's views share: geometry in points held as
// floating-point values, and a background colour that may be absent.
namespace vellumry::screens::alerts {

// Gives the widget the rectangle, rounded to whole pixels.
void place(QWidget& widget, const QRectF& frame);

// The colour the widget fills its background with; none when it fills none.
std::optional<QColor> backgroundColor(const QWidget& widget);
// Fills the widget's background with the colour, or with nothing.
void setBackgroundColor(QWidget& widget, const std::optional<QColor>& color);

// Clips the widget to its rectangle with rounded corners (none for 0).
void roundCorners(QWidget& widget, double radius);

} // namespace vellumry::screens::alerts
