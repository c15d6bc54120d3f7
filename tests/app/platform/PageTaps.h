#pragma once

#include "QtTestLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "common/writer/ScriptLiteral.h"

#include <QPoint>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// Taps on a page as the reader makes them: a click of the mouse through the
// widget that shows the page. (A script's click() is no reader's gesture,
// and the view hands over no navigation that follows one.)
namespace vellumry::test {

// The script whose answer is the middle of the page's first element that the
// selector finds, as "x y" in the view, once the element is brought into
// view; "" when there is none.
inline std::string elementMiddleScript(const std::string& selector) {
    return "(function () { var element = document.querySelector(" + script::literal(selector) +
           "); if (!element) { return ''; } element.scrollIntoView({block: 'center'});"
           " var box = element.getBoundingClientRect();"
           " return Math.round(box.left + box.width / 2) + ' ' + Math.round(box.top + box.height / 2); })()";
}

// Clicks the page at the point that script answered; false when it found no
// element.
inline bool clickPageAt(platform::QtWebView& view, const std::string& middle) {
    const std::size_t blank = middle.find(' ');
    EXPECT_NE(blank, std::string::npos) << "nothing to tap";
    if (blank == std::string::npos) {
        return false;
    }
    QWidget* page = view.widget()->focusProxy() != nullptr ? view.widget()->focusProxy() : view.widget();
    const QPoint point(std::stoi(middle.substr(0, blank)), std::stoi(middle.substr(blank + 1)));
    QTest::mouseClick(page, Qt::LeftButton, {}, point);
    return true;
}

// Taps the page's first element that the selector finds, on a view that
// answers on Qt's own loop; false when there is none.
inline bool tapElement(platform::QtWebView& view, const std::string& selector) {
    // Where the element stands once the page's pictures have come in and
    // moved what follows them.
    EXPECT_TRUE(runUntil([&view] { return runScript(view, "document.readyState").value == "complete"; }));
    return clickPageAt(view, runScript(view, elementMiddleScript(selector)).value);
}

} // namespace vellumry::test
