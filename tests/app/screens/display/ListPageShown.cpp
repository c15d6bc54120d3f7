/*
 * Reads a list page's body class and root opacity by script, so a test can wait until the page
 * shows, or report what it holds instead.
 */
#include "ListPageShown.h"

#include "QtTestLoop.h"
#include "WebViewClicks.h"
#include "common/writer/ScriptLiteral.h"

namespace vellumry::screens::testing {

bool listPageShown(platform::WebView& page, std::string_view bodyClass) {
    // Before there is a body this yields null rather than true, so the wait goes on instead of
    // failing.
    const std::string shows = "document.body && document.body.className === " + script::literal(bodyClass) +
                              " && getComputedStyle(document.documentElement).opacity === '1'";
    return test::runUntil([&page, &shows] { return test::runScript(page, shows).value == "true"; });
}

std::string listPageState(platform::WebView& page) {
    return test::runScript(page, "(document.body ? document.body.className : 'no body') + ' ' +"
                                 " getComputedStyle(document.documentElement).opacity")
        .value;
}

bool pageDrewAFrame(platform::WebView& page) {
    return test::pageDrewAFrame(page);
}

} // namespace vellumry::screens::testing
