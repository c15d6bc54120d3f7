#include "ListPageShown.h"

#include "QtTestLoop.h"
#include "common/writer/ScriptLiteral.h"

namespace vellumry::screens::testing {

bool listPageShown(platform::WebView& page, std::string_view bodyClass) {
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
    // The second callback runs once the frame of the first, which holds
    // every change made before it, was drawn.
    test::runScript(page, "window.testFrameDrawn = false; requestAnimationFrame(function () {"
                          " requestAnimationFrame(function () { window.testFrameDrawn = true; }); }); true");
    return test::runUntil([&page] { return test::runScript(page, "window.testFrameDrawn === true").value == "true"; });
}

} // namespace vellumry::screens::testing
