#include "app/platform/qt/WidgetTreeWatch.h"

#include <QChildEvent>
#include <QObject>

namespace vellumry::platform {

void watchWidgetTree(QObject& root, QObject& filter) {
    root.installEventFilter(&filter);
    for (QObject* child : root.children()) {
        if (child->isWidgetType()) {
            watchWidgetTree(*child, filter);
        }
    }
}

bool watchAddedWidget(const QEvent& event, QObject& filter) {
    if (event.type() != QEvent::ChildAdded) {
        return false;
    }
    if (QObject* child = static_cast<const QChildEvent&>(event).child(); child != nullptr && child->isWidgetType()) {
        watchWidgetTree(*child, filter);
    }
    return true;
}

} // namespace vellumry::platform
