#pragma once

class QEvent;
class QObject;

namespace vellumry::platform {

// An event filter over a view and every widget below it, those it gains
// later included: a web engine's view takes its input in child widgets that
// it makes with the page (and may make again).

// Installs `filter` on `root` and on the widgets below it.
void watchWidgetTree(QObject& root, QObject& filter);

// For a ChildAdded event, installs `filter` on the new widget and the widgets
// below it; answers whether the event was one. The filter's eventFilter calls
// it first.
bool watchAddedWidget(const QEvent& event, QObject& filter);

} // namespace vellumry::platform
