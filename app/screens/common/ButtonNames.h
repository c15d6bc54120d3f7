#pragma once

class QString;
class QWidget;

namespace vellumry::screens {

// Names a button in words for the reader who hears the screen, and shows the
// same words as its tooltip: a button that shows a glyph or an icon says
// what it does.
void nameInWords(QWidget& button, const QString& words);

// As nameInWords, for a button that shows only a glyph or an icon; the
// keyboard reaches it with Tab, a click leaves the focus where it was.
void nameGlyphButton(QWidget& button, const QString& words);

} // namespace vellumry::screens
