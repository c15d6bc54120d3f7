// An edition whose texts try to run script, on the real web engine: markup in
// a book title, a chapter label, verse numbers, the footer, a style name, a
// style value, a font and the about text, styles that lay links over the
// page, with scripts that report themselves, move the page and open windows,
// links to "javascript:" and "file:" addresses, and style names and colours
// written to break out of the colour theme's script (one would make the
// reader's next click send the page away). None of it runs, the desktop opens
// nothing the reader did not tap, and the pages show their text.
#include "EditionMarkupInPage.h"
#include "FakePlatform.h"
#include "PageTaps.h"
#include "QtTestLoop.h"
#include "QuietReadingScreen.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtAnimator.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/settings/AboutViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vellumry::reading {
namespace {

using test::runUntil;
using testing::QuietReadingScreen;

// The log lines of the edition's scripts: each reports itself as an error
// of the page, "hostile ...", which the view logs as a "JS Error: " line.
std::vector<std::string> hostileLines(const log::Capture& capture) {
    std::vector<std::string> lines;
    for (const std::string& line : capture.lines()) {
        if (line.starts_with("JS Error") && line.find("hostile") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

class HostileEditionInWebView : public ::testing::Test {
protected:
    HostileEditionInWebView() { EXPECT_TRUE(mContext.scripture().loadLibrary().isOk()); }

    ScripturePageViewController& openJohnOne() {
        model::BookCollection& collection = *mContext.scripture().currentBookCollection();
        model::Book* john = collection.flattenedBook(collection.bookIndex("JHN"));
        mPage = std::make_unique<ScripturePageViewController>(
            mContext, ScripturePageViewController::Ports{mPages, mAnimator, &opener});
        mPage->setScriptureView(&mReadingScreen);
        mPage->resize(800, 600);
        mPage->setPlace({.chapterNumber = 1});
        mPage->setHtml(mContext.scripture().pageText(collection.id(), john, 1, true));
        john->setCurrentChapter(1);
        mPage->loadViewIfNeeded();
        mPage->show();
        EXPECT_TRUE(runUntil([this] { return mPage->webViewLoaded() && mPage->loading().engine() != nullptr; }));
        return *mPage;
    }

    settings::AboutViewController& openAbout() {
        mAbout =
            std::make_unique<settings::AboutViewController>(mContext, mPages, opener, settings::AppVersion{"1", "1"});
        mAbout->resize(800, 600);
        mAbout->show();
        EXPECT_TRUE(runUntil([this] { return mAbout->pageLoaded().has_value(); }));
        return *mAbout;
    }

    static std::string run(platform::WebView& view, const std::string& script) {
        return test::runScript(view, script).value;
    }

    // Lets the page's timers that were due run: a timer of the page's own
    // after them sets a flag.
    static void settle(platform::WebView& view) {
        run(view, "window.settledByTest = false; setTimeout(function () { window.settledByTest = true; }, 200);");
        EXPECT_TRUE(runUntil([&view] { return run(view, "window.settledByTest") == "true"; }));
    }

    // What the edition's scripts would have left in the page.
    static void expectUntouched(platform::WebView& view) {
        EXPECT_EQ(run(view, "document.documentElement.getAttribute('data-hostile')"), "");
        EXPECT_EQ(run(view, "location.href").find("example.org"), std::string::npos);
        EXPECT_EQ(run(view, "document.scripts.length === 0 || Array.prototype.every.call(document.scripts, "
                            "function (s) { return s.textContent.indexOf('hostile') < 0; })"),
                  "true");
    }

    log::Capture capture;
    platform::FakeUrlOpener opener;

private:
    test::TemporaryFolder mData;
    platform::QtMainLoop mLoop;
    platform::MemorySettingsStore mPrefs{mLoop};
    platform::FakeFontRegistry mFonts;
    platform::FakeReachability mReachability;
    services::testing::FakePlatformAround mPlatform{mLoop, mPrefs, mFonts, mReachability,
                                                    test::dataPath("editions/hostile")};
    services::AppContext mContext{mPlatform.platform(), mData.path() / "Annotations"};
    platform::QtAnimator mAnimator;
    platform::PageProfile mProfile;
    platform::QtWebViewFactory mPages{mLoop, mProfile};
    QuietReadingScreen mReadingScreen{mPrefs, mContext.player()};
    std::unique_ptr<ScripturePageViewController> mPage;
    std::unique_ptr<settings::AboutViewController> mAbout;
};

TEST_F(HostileEditionInWebView, chapterPageRunsNoScriptOfTheEditionAndOpensOnlyWhatTheReaderTaps) {
    ScripturePageViewController& page = openJohnOne();
    platform::WebView& view = *page.webView();
    settle(view);

    // The page shows its text, and its own scripts work.
    const std::string text = run(view, "document.body.innerText");
    EXPECT_NE(text.find("John"), std::string::npos) << text;
    EXPECT_NE(text.find("In the beginning was the Word"), std::string::npos) << text;
    EXPECT_NE(text.find("Free to share."), std::string::npos) << text;
    EXPECT_EQ(run(view, "typeof onClickText + ' ' + typeof checkvisible"), "function function");
    expectUntouched(view);
    EXPECT_EQ(hostileLines(capture), std::vector<std::string>{});
    // The style name, the style value and the font were refused on the way.
    for (const char* refused : {"Style refused", "Style declaration refused", "Font refused"}) {
        EXPECT_TRUE(capture.contains(refused)) << refused;
    }
    // The colour theme's rules came in a sheet of their own, the pane's
    // background with them, without the names and colours written to break
    // out of them.
    EXPECT_EQ(run(view, "String(Array.prototype.some.call(document.adoptedStyleSheets.filter(function (s) { return s.themeRules; })[0].cssRules, function (r) {"
                        " return r.selectorText === 'body.verse-by-verse'; }))"),
              "true");
    EXPECT_EQ(run(view, "String(Array.prototype.some.call(document.adoptedStyleSheets.filter(function (s) { return s.themeRules; })[0].cssRules, function (r) {"
                        " return /^(span\\.x|span\\.y|body\\.x)$/.test(r.selectorText); }))"),
              "false");
    EXPECT_TRUE(capture.contains("Colour refused, it is no plain CSS colour: span.v"));
    EXPECT_TRUE(capture.contains("Colour refused, it is no plain CSS colour: viewer background"));

    // The chapter's label, verse numbers and published numbers show their
    // markup as text, and nothing of the edition's markup is in the page: no
    // handler, nothing lifted over the text, no link to its host.
    EXPECT_EQ(run(view, test::kEditionMarkupScript), "");
    const std::string label = run(view, "document.querySelector('div.cl').textContent");
    EXPECT_NE(label.find("<a href=\"https://example.org/label\""), std::string::npos) << label;
    EXPECT_NE(label.find("1 < 2 <script>"), std::string::npos) << label;
    const std::string numbers =
        run(view, "Array.prototype.map.call(document.querySelectorAll('span.v'), function (e) {"
                  " return e.textContent; }).join('|')");
    EXPECT_NE(numbers.find("2<a"), std::string::npos) << numbers;
    EXPECT_NE(numbers.find("<a href=\"https://example.org/published\""), std::string::npos) << numbers;

    // A click anywhere on the page, but on the footer's links, opens nothing.
    auto& qtView = dynamic_cast<platform::QtWebView&>(view);
    for (const QPoint& point : test::spreadPoints(view, 6, "div.footer")) {
        test::clickAt(*qtView.widget(), point);
    }
    settle(view);
    EXPECT_EQ(opener.opened, std::vector<std::string>{});

    // Links to script and to files lead nowhere; the web link the reader
    // taps opens on the desktop, and only it.
    ASSERT_TRUE(test::tapElement(qtView, "span.footer a:nth-of-type(2)"));
    ASSERT_TRUE(test::tapElement(qtView, "span.footer a:nth-of-type(3)"));
    ASSERT_TRUE(test::tapElement(qtView, "span.footer a:nth-of-type(1)"));
    ASSERT_TRUE(runUntil([this] { return !opener.opened.empty(); }));
    settle(view);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://ebible.org/"});

    // Even a script that does run in the page (here the application's own
    // way in) cannot make the desktop open anything without the reader.
    run(view, "location.href = 'https://example.org/away'; window.open('https://example.org/window');");
    EXPECT_TRUE(runUntil([this] { return capture.contains("New window refused"); }));
    EXPECT_TRUE(capture.contains("Navigation refused"));
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://ebible.org/"});
    expectUntouched(view);
    EXPECT_EQ(hostileLines(capture), std::vector<std::string>{});
}

TEST_F(HostileEditionInWebView, aboutPageRunsNoScriptOfTheEditionAndOpensOnlyWhatTheReaderTaps) {
    settings::AboutViewController& about = openAbout();
    auto& view = dynamic_cast<platform::QtWebView&>(about.webView());
    settle(view);

    const std::string text = run(view, "document.body.innerText");
    EXPECT_NE(text.find("Hostile Edition"), std::string::npos) << text;
    EXPECT_NE(text.find("Read it at eBible or here."), std::string::npos) << text;
    expectUntouched(view);

    ASSERT_TRUE(test::tapElement(view, "a:not([href])"));
    ASSERT_TRUE(test::tapElement(view, "a[href^='https:']"));
    ASSERT_TRUE(runUntil([this] { return !opener.opened.empty(); }));
    settle(view);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://ebible.org/"});
    expectUntouched(view);
    EXPECT_EQ(hostileLines(capture), std::vector<std::string>{});
}

} // namespace
} // namespace vellumry::reading
