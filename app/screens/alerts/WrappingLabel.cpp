/*
 * Measures and paints a label's text through one line-breaking routine, so the height reported for
 * a width fits what is drawn at that width. heightForWidth and paintEvent both take off the
 * contents margins first and then fill a fresh layout.
 */
#include "app/screens/alerts/WrappingLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace vellumry::screens::alerts {

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) {
    // Drawn as it is written: a name may hold what looks like markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

qreal WrappingLabel::layOut(QTextLayout& layout, qreal width) const {
    // The line breaks of the text are the layout's line separators.
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font());
    // The layout handles horizontal alignment alone; paintEvent works out the vertical one.
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Margins wider than the label would give a negative width; one pixel is the least.
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int WrappingLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout;
    const qreal textHeight = layOut(layout, width - margins.left() - margins.right());
    // Rounded up so that the last line is not cut: 40.2 with margins of 3 above and below gives
    // 47.
    return static_cast<int>(std::ceil(textHeight)) + margins.top() + margins.bottom();
}

void WrappingLabel::paintEvent(QPaintEvent* /*event*/) {
    const QRect area = contentsRect();
    QTextLayout layout;
    const qreal textHeight = layOut(layout, area.width());
    qreal top = area.top();
    if ((alignment() & Qt::AlignBottom) != 0) {
        // QRect::bottom() is one less than top plus height: with top 0, height 50 and text 20,
        // drawing starts at 30.
        top = area.bottom() + 1 - textHeight;
    } else if ((alignment() & Qt::AlignVCenter) != 0) {
        top = area.top() + (area.height() - textHeight) / 2;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}

} // namespace vellumry::screens::alerts
