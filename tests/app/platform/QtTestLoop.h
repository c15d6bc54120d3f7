#pragma once

#include "app/platform/WebView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vellumry::test {

// Runs Qt's event loop until the condition holds or the time limit passes;
// answers whether it holds. The limit only stops a test that would hang.
inline bool runUntil(const std::function<bool()>& condition,
                     std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limit.count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs the event loop until the widget is hidden or gone: an answered
// alert deletes itself, so the widget is watched, never touched once gone.
template <typename Widget>
bool runUntilHidden(Widget* widget, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const QPointer<Widget> watched(widget);
    return runUntil([&watched] { return watched.isNull() || !watched->isVisible(); }, limit);
}

// Loads the page and runs the event loop until the load is done; answers
// whether the page loaded.
inline bool loadPage(platform::WebView& view, std::string html, const std::filesystem::path& base,
                     std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    std::optional<bool> loaded;
    view.loadHtml(std::move(html), base, [&loaded](bool ok) { loaded = ok; });
    return runUntil([&loaded] { return loaded.has_value(); }, limit) && *loaded;
}

// Runs the script and the event loop until its answer comes; a failure
// "no answer" (and a failed expectation) when none comes.
inline platform::WebView::ScriptResult runScript(platform::WebView& view, const std::string& script) {
    std::optional<platform::WebView::ScriptResult> result;
    view.runScript(script, [&result](const platform::WebView::ScriptResult& value) { result = value; });
    EXPECT_TRUE(runUntil([&result] { return result.has_value(); })) << script;
    return result.value_or(platform::WebView::ScriptResult{false, "", "no answer"});
}

// Runs the event loop until the page shown is laid out as it stays: loaded,
// with every font its layout asked for loaded (or failed). False when it
// never is.
inline bool waitForLayout(platform::WebView& view) {
    return runUntil([&view] {
        return runScript(view, "(function () { if (!document.body || document.readyState !== 'complete') "
                               "{ return ''; } void document.body.getBoundingClientRect(); "
                               "return document.fonts.status === 'loaded' ? 'laid out' : ''; })()")
                   .value == "laid out";
    });
}

} // namespace vellumry::test
