#include "app/screens/reading/ChapterArrowButton.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace vellumry::reading {

ChapterArrowButton::ChapterArrowButton(Direction direction, QWidget* parent)
    : QToolButton(parent), mDirection(direction) {
    setText(direction == Direction::Previous ? QStringLiteral("\u2039") : QStringLiteral("\u203A"));
}

void ChapterArrowButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The panel, its raise and its focus as the style draws them; the
    // chevron in place of the text.
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, kChevronStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF centre = QRectF(rect()).center();
    const double half = kChevronHeight / 2;
    // The tip points the way the arrow leads, mirrored as the glyph is in a
    // right-to-left window; the chevron is half as wide as it is tall.
    const bool pointsLeft = (mDirection == Direction::Previous) == (layoutDirection() == Qt::LeftToRight);
    const double depth = pointsLeft ? -half : half;
    const QPointF chevron[] = {centre + QPointF(-depth / 2, -half), centre + QPointF(depth / 2, 0),
                               centre + QPointF(-depth / 2, half)};
    painter.drawPolyline(chevron, 3);
}

} // namespace vellumry::reading
