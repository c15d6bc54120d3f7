#include "app/screens/framework/ScrollBarStyle.h"

#include "app/screens/framework/ScreenLook.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <algorithm>

namespace vellumry::screens {

namespace {

// The track's edge around the thumb, as on a chapter page.
constexpr int kThumbInset = 3;

// The ground the bar stands beside: the background of the view it scrolls
// (a style sheet on a screen may leave the bar itself the desktop's
// colours), else the bar's own window colour.
QColor groundOf(const QWidget* bar, const QPalette& own) {
    for (const QWidget* up = bar != nullptr ? bar->parentWidget() : nullptr; up != nullptr; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up)) {
            const QWidget* view = area->viewport();
            return view->palette().color(view->backgroundRole());
        }
    }
    return own.color(QPalette::Window);
}

} // namespace

ScrollBarStyle::ScrollBarStyle(QStyle* base) : QProxyStyle(base) {}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QColor ground = groundOf(widget, bar->palette);
    painter->save();
    painter->fillRect(bar->rect, ground);
    if (bar->maximum > bar->minimum) {
        const QRectF thumb =
            QRectF(subControlRect(control, bar, SC_ScrollBarSlider, widget))
                .adjusted(kThumbInset, kThumbInset, -kThumbInset, -kThumbInset);
        if (thumb.isValid()) {
            const qreal radius = std::min(thumb.width(), thumb.height()) / 2;
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(scrollBarThumb(ground));
            painter->drawRoundedRect(thumb, radius, radius);
        }
    }
    painter->restore();
}

QRect ScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                     const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    // The whole bar is the groove: there are no arrow buttons.
    const QRect whole = bar->rect;
    const bool vertical = bar->orientation == Qt::Vertical;
    const int length = vertical ? whole.height() : whole.width();
    const qint64 range = qint64{bar->maximum} - bar->minimum;
    int thumb = length;
    if (range > 0) {
        // As long as the share of the content the view shows.
        const double share = static_cast<double>(bar->pageStep) / static_cast<double>(range + bar->pageStep);
        thumb = std::max(pixelMetric(PM_ScrollBarSliderMin, bar, widget), static_cast<int>(length * share));
    }
    thumb = std::clamp(thumb, 0, length);
    const int start =
        sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - thumb, bar->upsideDown);
    const auto along = [&](int from, int size) {
        const QRect piece = vertical ? QRect(whole.x(), whole.y() + from, whole.width(), size)
                                     : QRect(whole.x() + from, whole.y(), size, whole.height());
        return visualRect(bar->direction, whole, piece);
    };
    switch (part) {
    case SC_ScrollBarGroove:
        return whole;
    case SC_ScrollBarSlider:
        return along(start, thumb);
    case SC_ScrollBarSubPage:
        return along(0, start);
    case SC_ScrollBarAddPage:
        return along(start + thumb, length - start - thumb);
    default:
        return {};
    }
}

void useThemedScrollBars() {
    if (qobject_cast<ScrollBarStyle*>(QApplication::style()) != nullptr) {
        return;
    }
    // A style of its own of the kind the application has (the desktop's, or
    // the one asked for with -style), which the application then replaces.
    QApplication::setStyle(new ScrollBarStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace vellumry::screens
