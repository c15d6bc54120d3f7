#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

// The figures of a text the program draws itself (a reference, a date, a
// count) are drawn in the program's own font, as on the reader's list
// pages: an edition's font draws only words.
namespace vellumry::services {

// The formats that set every run of figures of the text (as a list page
// finds them) in the application's font family, its size and weight left as
// they are; to lay over the text's own formats.
QList<QTextLayout::FormatRange> programFigureFormats(const QString& text);

// The plain text as rich text for a label, its figures in the
// application's font family.
QString programFiguresRichText(const QString& text);

} // namespace vellumry::services
