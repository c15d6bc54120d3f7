#pragma once

// How far a text colour stands out from its background, as the
// accessibility guidelines measure it, and the least change to a colour that
// makes it readable there.
#include <QColor>

namespace vellumry::services {

// The ratio text needs against its background to read with ease.
inline constexpr double kReadableContrast = 4.5;
// What a thin stroke aims at (text smaller than the text around it, a
// glyph's hairline): drawn smooth, it never shows its full colour.
inline constexpr double kThinStrokeContrast = kReadableContrast * 1.1;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on
// white); transparency is not counted.
double contrastRatio(const QColor& first, const QColor& second);

// The colour itself when it stands out from the background by `minimum`;
// otherwise the colour of its hue nearest to it that does, moved towards
// black or white, whichever needs the smaller move. An invalid colour comes
// back as it is.
QColor readableOn(const QColor& text, const QColor& background, double minimum = kReadableContrast);

// What text of a reader's list is drawn in: the edition's colour where it
// reads on the ground at kReadableContrast; else the program's `preferred`
// colour where that reads; else black or white, whichever reads better.
// The edition's colour is never moved to a shade of its own, so a list
// shows the edition's colour or the program's.
QColor listTextColor(const QColor& edition, const QColor& ground, const QColor& preferred);

// `share` (0 to 1) of `over` laid on `under`, opaque.
QColor mixed(const QColor& under, const QColor& over, double share);

} // namespace vellumry::services
