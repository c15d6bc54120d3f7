#pragma once

// What a hostile edition's markup could leave in a page on the real engine,
// read from the page itself, and clicks spread over the whole view.
#include "QtTestLoop.h"
#include "WebViewClicks.h"
#include "app/platform/WebView.h"
#include "common/writer/ScriptLiteral.h"

#include <QPoint>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace vellumry::test {

// Every trace of the edition's markup in the page, one a line: an event
// handler attribute, an element lifted out of the text (positioned fixed,
// absolutely or sticky, stacked or transformed), a script of the edition, a
// link or source on the hostile edition's own host ("example.org"); "" when
// there is none.
inline constexpr const char* kEditionMarkupScript = R"((function () {
    var found = [];
    var all = document.querySelectorAll('*');
    for (var i = 0; i < all.length; i++) {
        var e = all[i];
        var name = e.tagName.toLowerCase();
        for (var j = 0; j < e.attributes.length; j++) {
            var attribute = e.attributes[j];
            if (attribute.name.indexOf('on') === 0) { found.push(name + ' ' + attribute.name); }
            if (/^\s*(https?:)?\/\/[^\/]*example\.org/i.test(attribute.value)) {
                found.push(name + ' ' + attribute.name + '=' + attribute.value);
            }
        }
        var style = getComputedStyle(e);
        if (['fixed', 'absolute', 'sticky'].indexOf(style.position) >= 0) { found.push(name + ' ' + style.position); }
        if (style.zIndex !== 'auto') { found.push(name + ' z-index ' + style.zIndex); }
        if (style.transform !== 'none') { found.push(name + ' transform ' + style.transform); }
        if (name === 'script' && e.textContent.indexOf('hostile') >= 0) { found.push('a script of the edition'); }
    }
    return found.join('\n');
})())";

// Points spread over the view, `count` by `count`, less those within the
// elements the selector finds (links the reader may rightly follow).
inline std::vector<QPoint> spreadPoints(platform::WebView& view, int count, const std::string& avoid) {
    const std::string points =
        runScript(view, "(function (n, avoid) {"
                        " var boxes = Array.prototype.map.call(document.querySelectorAll(avoid),"
                        "   function (e) { return e.getBoundingClientRect(); });"
                        " var out = [];"
                        " for (var i = 1; i <= n; i++) { for (var j = 1; j <= n; j++) {"
                        "   var x = Math.round(window.innerWidth * i / (n + 1));"
                        "   var y = Math.round(window.innerHeight * j / (n + 1));"
                        "   if (boxes.some(function (b) { return x >= b.left - 4 && x <= b.right + 4 &&"
                        "       y >= b.top - 4 && y <= b.bottom + 4; })) { continue; }"
                        "   out.push(x + ',' + y); } }"
                        " return out.join(';'); })(" +
                            std::to_string(count) + ", " + script::literal(avoid) + ")")
            .value;
    std::vector<QPoint> spread;
    std::size_t at = 0;
    while (at < points.size()) {
        const std::size_t end = std::min(points.find(';', at), points.size());
        const std::string point = points.substr(at, end - at);
        const std::size_t comma = point.find(',');
        if (comma != std::string::npos) {
            spread.emplace_back(std::stoi(point.substr(0, comma)), std::stoi(point.substr(comma + 1)));
        }
        at = end + 1;
    }
    return spread;
}

// Clicks the view at the point, where the reader's mouse would land.
inline void clickAt(QWidget& viewWidget, QPoint point) {
    QWidget* target = mouseTarget(viewWidget);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&viewWidget, point));
}

} // namespace vellumry::test
