#pragma once

#include <QString>

namespace vellumry::platform {

// The name under which the bridge object is registered on the web channel;
// pages never see it, as the bridge script keeps the object to itself.
inline constexpr const char* kBridgeObjectName = "vellumry.scriptingEngine";

// The script injected into every page before the page's own scripts run. It
// connects to the bridge over Qt WebChannel inside a closure (so no global
// name of the page can clash with it, and a page that later redefines `qt`
// or `QWebChannel` does not break it) and defines the global functions that
// page scripts call: addVersePosition, addSectionHeadingPosition,
// finishedUpdatingVersePositions, returnElementBottom, addSelectedText and
// removeSelectedText. Calls made before the channel is up are queued and
// delivered in order once it is. A click's selection report waits for the
// double-click time (in milliseconds) to pass: the clicks of a double click
// select nothing.
QString bridgeScriptSource(int doubleClickInterval);

} // namespace vellumry::platform
