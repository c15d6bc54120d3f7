#include "app/screens/search/SearchCells.h"

#include "app/model/BookCollection.h"
#include "app/services/ColorContrast.h"
#include "app/services/EditionServices.h"
#include "app/services/FontInk.h"
#include "app/services/FontManager.h"
#include "app/services/ProgramFigures.h"
#include "app/services/ReadableListText.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vellumry::search {

namespace {

// The fonts the cells have before the edition's styles are applied.
QFont sceneReferenceFont() {
    QFont font = QApplication::font();
    font.setPointSize(15);
    font.setBold(true);
    return font;
}

// The program's own font for a reference where the edition's draws nothing.
QFont programReferenceFont() {
    QFont font = QApplication::font();
    font.setPointSize(SearchTableViewCell::kReferenceFontSize);
    font.setBold(true);
    return font;
}

QFont sceneIndexFont() {
    QFont font = QApplication::font();
    font.setPointSize(SearchIndexCell::kTitleFontSize);
    return font;
}

std::string referenceFontName(services::Scripture& scripture) {
    services::EditionServices* services = scripture.services();
    return services != nullptr ? services->fontManager().searchResultsReferenceFontName(scripture.currentBookCollection())
                               : std::string();
}

// The text laid out for drawing at that width.
std::unique_ptr<QTextDocument> layOut(const AttributedText& text, int width) {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setDefaultFont(text.font);
    document->setPlainText(text.text);
    QTextCursor cursor(document.get());
    cursor.select(QTextCursor::Document);
    QTextCharFormat colour;
    colour.setForeground(text.color);
    cursor.mergeCharFormat(colour);
    for (const QTextLayout::FormatRange& range : text.formats) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(range.format);
    }
    document->setTextWidth(width);
    return document;
}

// The text on one line, centred in the rectangle's height, in the font
// given but for its figures, which are the program's.
void drawWithProgramFigures(QPainter& painter, const QRect& rect, const QFont& font, const QString& text) {
    QTextLayout layout(text, font, painter.device());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(services::programFigureFormats(text));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        return;
    }
    layout.draw(&painter, QPointF(rect.left(), rect.top() + (rect.height() - line.height()) / 2));
}

} // namespace

std::optional<QFont> styleFont(const std::string& family, int pointSize) {
    if (family.empty()) {
        return std::nullopt;
    }
    const QString name = QString::fromStdString(family);
    if (!QFontDatabase::families().contains(name)) {
        QFont fallback = QApplication::font();
        fallback.setPointSize(pointSize);
        return fallback;
    }
    return QFont(name, pointSize);
}

SearchTableViewCell::SearchTableViewCell(services::Scripture& scripture, services::FontInk& ink)
    : mScripture(scripture), mInk(ink), mLabelFont(sceneReferenceFont()) {}

void SearchTableViewCell::setHtml(const AttributedText& html) {
    mHtml = html;
    configure();
}

void SearchTableViewCell::configure() {
    mLabelText = mReference.value_or(QString());
    // Decided for each row's reference: the cell serves every row.
    const std::optional<QFont> font = styleFont(referenceFontName(mScripture), kReferenceFontSize);
    mLabelFont = font ? mInk.fontThatDraws(*font, programReferenceFont(), mLabelText) : sceneReferenceFont();
    if (services::EditionServices* services = mScripture.services()) {
        const services::ThemeColors& colors = services->colors();
        mBackground = colors.viewerBackgroundColor();
        mLabelColor = services::listTextColor(colors.searchInfoPanelTextColor(), mBackground,
                                              services::preferredListTextColor(colors));
    }
    // A row without text keeps what the cell showed before.
    if (!mHtml.isEmpty()) {
        mShownText = mHtml;
    }
}

int SearchTableViewCell::heightForWidth(int width) const {
    const int labelHeight = QFontMetrics(mLabelFont).height();
    const int textWidth = std::max(width - 2 * kMargin, 1);
    const int textHeight =
        mShownText.isEmpty() ? 0 : static_cast<int>(std::ceil(layOut(mShownText, textWidth)->size().height()));
    return kMargin + labelHeight + (textHeight > 0 ? kMargin / 2 + textHeight : 0) + kMargin;
}

void SearchTableViewCell::paint(QPainter& painter, const QRect& rect) const {
    painter.save();
    painter.fillRect(rect, mBackground);
    const QRect inner = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.setPen(mLabelColor);
    const int labelHeight = QFontMetrics(mLabelFont).height();
    drawWithProgramFigures(painter, QRect(inner.left(), inner.top(), inner.width(), labelHeight), mLabelFont,
                           mLabelText);
    if (!mShownText.isEmpty()) {
        const std::unique_ptr<QTextDocument> document = layOut(mShownText, std::max(inner.width(), 1));
        painter.translate(inner.left(), inner.top() + labelHeight + kMargin / 2);
        document->drawContents(&painter);
    }
    painter.restore();
}

SearchIndexCell::SearchIndexCell(services::Scripture& scripture, services::FontInk& ink)
    : mScripture(scripture), mInk(ink), mLabelFont(sceneIndexFont()) {}

void SearchIndexCell::setTitle(std::optional<QString> title) {
    mLabelText = title.value_or(QString());
    const std::optional<QFont> font = styleFont(referenceFontName(mScripture), kTitleFontSize);
    mLabelFont = font ? mInk.fontThatDraws(*font, sceneIndexFont(), mLabelText) : sceneIndexFont();
    if (services::EditionServices* services = mScripture.services()) {
        const services::ThemeColors& colors = services->colors();
        mBackground = colors.searchButtonBackgroundColor();
        mLabelColor = services::listTextColor(colors.searchButtonTextColor(), mBackground,
                                              services::preferredListTextColor(colors));
    }
}

} // namespace vellumry::search
