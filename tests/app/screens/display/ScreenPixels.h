#pragma once

// What a reader sees: pixels taken from the X display itself (the screen,
// not a widget's own drawing), and the contrast of text against the colour
// around it.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

class QToolButton;
class QWidget;

namespace vellumry::screens::testing {

// Text that a reader reads with ease (the accessibility guidelines' figure).
inline constexpr double kReadable = 4.5;

// Whether the program draws on a real display, where the screen can be read.
bool onRealDisplay();

// Lets the program draw what it has to (posted updates, the window's flush
// to the display) without waiting for anything else.
void settleDrawing();

// The pixels of the screen where the widget's rectangle (in its own
// coordinates; the whole widget when empty) stands.
QImage screenPixels(const QWidget& widget, QRect area = {});

// The colour most pixels of the image have: the background of a text.
QColor commonestColour(const QImage& image);

// The contrast of the image's text against its background: the ratio of the
// pixel that stands out most from the commonest colour. 1 when the image is
// one colour (no text drawn).
double textContrast(const QImage& image);

// How many pixels differ from the colour by more than a trace.
int pixelsUnlike(const QImage& image, const QColor& colour);

// A colour as a page computes it ("rgb(255, 0, 0)"); invalid when the text
// holds no such colour.
QColor computedColour(const QString& text);

// The previous and next chapter buttons the window shows, by their names.
std::vector<QToolButton*> shownChapterArrows(const QWidget& window);

} // namespace vellumry::screens::testing
