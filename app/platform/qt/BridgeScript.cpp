#include "app/platform/qt/BridgeScript.h"

#include <QFile>

namespace vellumry::platform {

namespace {

// Each page function passes its arguments on as texts to the bridge member
// of the second name.
constexpr const char* kBridgeFunctions = R"JS(
  var transport = qt.webChannelTransport;
  // Qt delivers the application's messages through the global `qt` as it
  // finds it at that moment, so a page that declares a `qt` of its own
  // (`var qt = {}`) must not replace it: the name stays bound to Qt's object.
  Object.defineProperty(window, 'qt', { value: qt, writable: false, configurable: false, enumerable: false });
  // Page scripts must not send on the channel, so the global transport goes.
  // Qt hands its messages to whatever onmessage the global one has, though;
  // what stays in its place only passes them on, and nothing can replace it.
  Object.defineProperty(qt, 'webChannelTransport', {
    value: Object.freeze({ onmessage: function (message) { transport.onmessage(message); } }),
    writable: false, configurable: false, enumerable: false
  });
  var members = ['addVersePositionYTopYBottom', 'addSectionHeadingPositionYTopYBottom',
                 'finishedUpdatingVersePositions', 'returnElementBottom', 'addSelectedText', 'removeSelectedText'];
  // The six members and nothing else of the published object (no
  // deleteLater, no signals, no properties), once the channel is up.
  var bridge = null;
  var queued = [];
  function deliver(member, args) { bridge[member].apply(null, args); }
  function define(pageName, member) {
    window[pageName] = function () {
      var args = Array.prototype.map.call(arguments, function (value) { return String(value); });
      if (bridge) { deliver(member, args); } else { queued.push([member, args]); }
    };
  }
  define('addVersePosition', 'addVersePositionYTopYBottom');
  define('addSectionHeadingPosition', 'addSectionHeadingPositionYTopYBottom');
  define('finishedUpdatingVersePositions', 'finishedUpdatingVersePositions');
  define('returnElementBottom', 'returnElementBottom');
  define('addSelectedText', 'addSelectedText');
  define('removeSelectedText', 'removeSelectedText');
%2
  new QWebChannel(transport, function (channel) {
    var published = channel.objects['%1'];
    var own = {};
    members.forEach(function (member) { own[member] = published[member].bind(published); });
    bridge = Object.freeze(own);
    queued.forEach(function (call) { deliver(call[0], call[1]); });
    queued = [];
  });
)JS";

// On the desktop a double click is the page's tap (it turns full screen on
// or off), so neither of its clicks may select a verse, nor may it select a
// word. A click reports its verse only once the time for a second click has
// passed (the engine counts clicks by the same double-click time); a second
// click drops the report of the first and reports nothing itself. A report
// made outside a click goes at once.
constexpr const char* kSelectionAfterDoubleClickTime = R"JS(
  var clickCount = 0;
  var pendingReport = null;
  function dropPendingReport() {
    if (pendingReport !== null) { clearTimeout(pendingReport); pendingReport = null; }
  }
  document.addEventListener('mousedown', function (event) {
    if (event.detail > 1) { event.preventDefault(); }
  }, true);
  // The count holds while the click goes through the page's handlers.
  document.addEventListener('click', function (event) {
    clickCount = event.detail;
    if (clickCount > 1) { dropPendingReport(); }
  }, true);
  window.addEventListener('click', function () { clickCount = 0; }, false);
  ['addSelectedText', 'removeSelectedText'].forEach(function (name) {
    var report = window[name];
    window[name] = function (id) {
      if (clickCount === 0) { report(id); return; }
      dropPendingReport();
      if (clickCount === 1) {
        pendingReport = setTimeout(function () { pendingReport = null; report(id); }, %1);
      }
    };
  });
)JS";

QString webChannelLibrary() {
    // Qt WebChannel's own client library, built into its Qt module.
    QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!library.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(library.readAll());
}

} // namespace

QString bridgeScriptSource(int doubleClickInterval) {
    const QString selection = QString::fromLatin1(kSelectionAfterDoubleClickTime).arg(doubleClickInterval);
    return QStringLiteral("(function () {\n") + webChannelLibrary() +
           QString::fromLatin1(kBridgeFunctions).arg(QLatin1String(kBridgeObjectName), selection) +
           QStringLiteral("\n})();\n");
}

} // namespace vellumry::platform
