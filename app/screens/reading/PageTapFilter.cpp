#include "app/screens/reading/PageTapFilter.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QWidget>

namespace vellumry::reading {

PageTapFilter::PageTapFilter(QWidget& pane, SingleTap single, DoubleTap doubleTap)
    : QObject(&pane), mPane(pane), mSingle(std::move(single)), mDouble(std::move(doubleTap)) {
    watch(pane);
}

void PageTapFilter::watch(QObject& object) {
    object.installEventFilter(this);
    for (QObject* child : object.children()) {
        if (child->isWidgetType()) {
            watch(*child);
        }
    }
}

bool PageTapFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child != nullptr && child->isWidgetType()) {
            watch(*child);
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && widget != nullptr && mSingle) {
            mSingle(widget->mapTo(&mPane, mouse->position().toPoint()));
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && mDouble) {
            mDouble();
        }
        break;
    default:
        break;
    }
    // The page goes on seeing every event: links still follow the click.
    return false;
}

} // namespace vellumry::reading
