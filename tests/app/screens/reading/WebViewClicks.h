#pragma once

// Clicks in the real web engine's view offscreen, where the reader's mouse
// would land.
#include "QtTestLoop.h"
#include "app/platform/WebView.h"
#include "common/writer/ScriptLiteral.h"

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vellumry::test {

// The widget of the web engine's view that takes the mouse: its focus proxy
// when it has one, else its deepest first child.
inline QWidget* mouseTarget(QWidget& view) {
    if (QWidget* proxy = view.focusProxy()) {
        return proxy;
    }
    QWidget* deepest = &view;
    while (!deepest->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) {
        deepest = deepest->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).constFirst();
    }
    return deepest;
}

// The middle of the element that the script expression finds (none: null)
// in the page, in the view's coordinates; none (and a failed test, naming
// `what`) when it finds none.
inline std::optional<QPoint> centreOf(platform::WebView& view, const std::string& finder, const std::string& what) {
    const std::string where =
        runScript(view, "(function () { var e = " + finder +
                            "; if (!e) return ''; var r = e.getBoundingClientRect();"
                            " return Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2); })()")
            .value;
    const auto comma = where.find(',');
    EXPECT_NE(comma, std::string::npos) << "no element for " << what;
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    return QPoint(std::stoi(where.substr(0, comma)), std::stoi(where.substr(comma + 1)));
}

// The middle of the first element the CSS selector finds in the page, in
// the view's coordinates; none (and a failed test) when the page has no such
// element.
inline std::optional<QPoint> elementCentre(platform::WebView& view, const std::string& selector) {
    return centreOf(view, "document.querySelector(" + script::literal(selector) + ")", selector);
}

// Clicks there, as the reader's mouse does.
inline bool clickAt(QWidget& viewWidget, const std::optional<QPoint>& centre) {
    if (!centre) {
        return false;
    }
    QWidget* target = mouseTarget(viewWidget);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&viewWidget, *centre));
    return true;
}

// Clicks the middle of the first element the CSS selector finds in the page;
// answers false (and fails the test) when the page has no such element.
inline bool clickElement(QWidget& viewWidget, platform::WebView& view, const std::string& selector) {
    return clickAt(viewWidget, elementCentre(view, selector));
}

// The script expression that finds the first element whose text holds the
// words and none of whose children holds them all (null when none does): the
// line the reader reads, also where the program draws its figures in spans
// of their own.
inline std::string elementWithText(const std::string& words) {
    const std::string holds = "contains(., " + script::literal(words) + ")";
    const std::string path = "//body//*[" + holds + " and not(*[" + holds + "])]";
    return "document.evaluate(" + script::literal(path) +
           ", document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue";
}

// Whether the page shows an element whose own text holds the words.
inline bool showsText(platform::WebView& view, const std::string& words) {
    return runScript(view, elementWithText(words) + " !== null").value == "true";
}

// Clicks the middle of the first element whose own text holds the words, as
// the reader clicks a line of a list they read.
inline bool clickText(QWidget& viewWidget, platform::WebView& view, const std::string& words) {
    return clickAt(viewWidget, centreOf(view, elementWithText(words), words));
}

// Double-clicks the middle of the element as the window system does: two
// presses and releases in a row into the window, of which the second press
// is also a double click (a double click sent to a widget alone is one
// event, which the web engine does not take for clicks).
inline bool doubleClickElement(QWidget& viewWidget, platform::WebView& view, const std::string& selector) {
    const std::optional<QPoint> centre = elementCentre(view, selector);
    QWidget* window = viewWidget.window();
    if (!centre || window->windowHandle() == nullptr) {
        return false;
    }
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, viewWidget.mapTo(window, *centre));
    return true;
}

// Runs the loop until the engine has drawn a frame of the page as it stands
// now (the second animation frame begins once the first was drawn); false
// when it never does. A wheel event sent straight to the view before the
// page's first frame can leave the engine waiting for an answer that never
// comes, after which the view takes no wheel at all: a reader's wheel, which
// comes through the window, was not seen to, and meets a page already drawn.
inline bool pageDrewAFrame(platform::WebView& page) {
    runScript(page, "window.testFrameDrawn = false; requestAnimationFrame(function () {"
                    " requestAnimationFrame(function () { window.testFrameDrawn = true; }); }); true");
    return runUntil([&page] { return runScript(page, "window.testFrameDrawn === true").value == "true"; });
}

// Turns the mouse wheel over the middle of the view, towards the end of the
// page (negative: towards its start), as the reader scrolls a pane.
inline void wheelOver(QWidget& viewWidget, int notches) {
    QWidget* target = mouseTarget(viewWidget);
    const QPointF centre = QRectF(target->rect()).center();
    QWheelEvent wheel(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// The id of the first verse whose top is in view, and how far below the
// pane's top it stands, in page pixels ("16 0"); empty when no verse is.
inline std::string firstVerseInView(platform::WebView& view) {
    return runScript(view, "(function () { var nodes = document.getElementsByTagName('div');"
                           " for (var i = 0; i < nodes.length; i++) {"
                           "   var id = nodes[i].id; var top = nodes[i].getBoundingClientRect().top;"
                           "   if (/^[0-9]/.test(id) && top > -2) { return id + ' ' + Math.round(top); } }"
                           " return ''; })()")
        .value;
}

// The verse alone of firstVerseInView.
inline std::string verseInView(platform::WebView& view) {
    const std::string first = firstVerseInView(view);
    return first.substr(0, first.find(' '));
}

} // namespace vellumry::test
