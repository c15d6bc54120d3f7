// A pane's scroll events from the real engine: the reader's scroll key
// moves the page as the reader's drag, which comes to rest where the page
// stops, also where the engine, busy, answers the key only after the
// watcher has waited for it a while.
#include "QtTestLoop.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebViewFactory.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::platform {
namespace {

using Kind = PaneScrollEvent::Kind;
using test::runScript;
using test::runUntil;

// A page far taller than the view.
constexpr const char* kTallPage =
    "<html><body style=\"margin: 0\"><div style=\"height: 20000px\">top</div></body></html>";

// Keeps the page's own thread, which answers the keys, busy for a second:
// longer than the watcher waits for a page to move.
constexpr const char* kBusyEngine = "(function () { var end = Date.now() + 1000; while (Date.now() < end) {} })()";

const char* nameOf(Kind kind) {
    switch (kind) {
    case Kind::DidScroll:
        return "DidScroll";
    case Kind::WillBeginDragging:
        return "WillBeginDragging";
    case Kind::DidEndDragging:
        return "DidEndDragging";
    case Kind::DidEndDecelerating:
        return "DidEndDecelerating";
    case Kind::DidEndScrollingAnimation:
        return "DidEndScrollingAnimation";
    }
    return "";
}

class PaneScrollWatcherTest : public ::testing::Test {
protected:
    PaneScrollWatcherTest() {
        page->widget()->resize(800, 600);
        page->widget()->show();
        page->setScrollHandler([this](const PaneScrollEvent& event) {
            // A run of offsets counts once.
            if (event.kind != Kind::DidScroll || heard.empty() || heard.back() != Kind::DidScroll) {
                heard.push_back(event.kind);
            }
            offset = event.offsetY;
        });
    }

    QWidget& inputTarget() {
        QWidget* proxy = page->widget()->focusProxy();
        return proxy != nullptr ? *proxy : *page->widget();
    }

    QtMainLoop loop;
    PageProfile profile;
    QtWebViewFactory factory{loop, profile};
    std::unique_ptr<PageWebView> page = factory.createWebView();
    std::vector<Kind> heard;
    double offset = 0;
};

TEST_F(PaneScrollWatcherTest, aScrollKeyThatTheBusyEngineAnswersLateMovesThePageAsTheReadersDrag) {
    ASSERT_TRUE(test::loadPage(page->view(), kTallPage, VELLUMRY_SAMPLE_ASSETS));
    page->widget()->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(runScript(page->view(), "document.readyState").value, "complete");
    heard.clear();

    std::optional<WebView::ScriptResult> busy;
    page->view().runScript(kBusyEngine, [&busy](const WebView::ScriptResult& result) { busy = result; });
    QTest::keyClick(&inputTarget(), Qt::Key_End);
    // Moved, and come to rest: at the end of a drag or of a script's scroll.
    ASSERT_TRUE(runUntil([&] {
        return offset > 0 && !heard.empty() &&
               (heard.back() == Kind::DidEndDragging || heard.back() == Kind::DidEndScrollingAnimation);
    })) << "the page did not move";
    ASSERT_TRUE(busy.has_value());

    // Every offset falls inside a drag of the reader's, which ends where the
    // page stops.
    bool dragging = false;
    for (const Kind kind : heard) {
        if (kind == Kind::WillBeginDragging) {
            dragging = true;
        } else if (kind == Kind::DidEndDragging) {
            dragging = false;
        } else {
            EXPECT_TRUE(dragging) << "a move that is not the reader's: " << nameOf(kind);
        }
    }
    EXPECT_STREQ(nameOf(heard.back()), "DidEndDragging");
}

} // namespace
} // namespace vellumry::platform
