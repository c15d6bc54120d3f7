#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextLayout>

#include <optional>

class QPainter;
class QRect;

namespace vellumry::services {
class FontInk;
class Scripture;
}

namespace vellumry::search {

// A result's text in context ready to draw: the plain text in the normal
// font and colour, with each match underlined in the match font.
struct AttributedText {
    QString text;
    QFont font;
    QColor color;
    QList<QTextLayout::FormatRange> formats;

    bool isEmpty() const { return text.isEmpty(); }
};

// One result row: the reference above the text in context. The list draws
// every row through one cell, as a table reuses its cells: it sets the
// reference, then the text, which styles the cell from the edition's styles:
// the edition's colour where it reads on the row's ground, its font where it
// draws the reference (else the program's own).
class SearchTableViewCell {
public:
    static constexpr int kReferenceFontSize = 18;
    static constexpr int kMargin = 6;

    // The model object and the measure of fonts outlive the cell.
    SearchTableViewCell(services::Scripture& scripture, services::FontInk& ink);

    // Stored only: the label shows it once the text is set.
    void setReference(std::optional<QString> reference) { mReference = std::move(reference); }
    // Stores the text and styles the cell; an empty text leaves the text
    // shown before as it was.
    void setHtml(const AttributedText& html);

    QString labelText() const { return mLabelText; }
    QFont labelFont() const { return mLabelFont; }
    QColor labelColor() const { return mLabelColor; }
    QColor backgroundColor() const { return mBackground; }
    const AttributedText& shownText() const { return mShownText; }

    // The height the row needs at that width.
    int heightForWidth(int width) const;
    void paint(QPainter& painter, const QRect& rect) const;

private:
    void configure();

    services::Scripture& mScripture;
    services::FontInk& mInk;
    std::optional<QString> mReference;
    AttributedText mHtml;
    QString mLabelText;
    QFont mLabelFont;
    QColor mLabelColor = Qt::black;
    QColor mBackground = Qt::white;
    AttributedText mShownText;
};

// One row of the book index: a book's abbreviation in the colours of the
// search buttons (the program's text colour where the edition's does not
// read on its ground), in the edition's font where it draws the title;
// setting the title styles it.
class SearchIndexCell {
public:
    static constexpr int kTitleFontSize = 12;

    SearchIndexCell(services::Scripture& scripture, services::FontInk& ink);

    void setTitle(std::optional<QString> title);

    QString labelText() const { return mLabelText; }
    QFont labelFont() const { return mLabelFont; }
    QColor labelColor() const { return mLabelColor; }
    QColor backgroundColor() const { return mBackground; }

private:
    services::Scripture& mScripture;
    services::FontInk& mInk;
    QString mLabelText;
    QFont mLabelFont;
    QColor mLabelColor = Qt::black;
    QColor mBackground = Qt::white;
};

// The platform font of the edition's style font at that size: none for no
// name; the default font when the desktop lacks it.
std::optional<QFont> styleFont(const std::string& family, int pointSize);

} // namespace vellumry::search
