#include "PageTaps.h"
#include "QtTestLoop.h"
#include "app/platform/ScriptingEngineExports.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/fakes/FakeWebView.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "common/utils/Log.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "support/TestData.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vellumry::platform {
namespace {

using test::runUntil;

// Records every bridge call as one line: "member id top bottom".
class RecordingExports final : public ScriptingEngineExports {
public:
    std::vector<std::string> calls;
    bool finished = false;

    void addVersePositionYTopYBottom(const std::string& id, const std::string& top, const std::string& bottom) override {
        calls.push_back("verse " + id + " " + top + " " + bottom);
    }
    void addSectionHeadingPositionYTopYBottom(const std::string& id, const std::string& top,
                                              const std::string& bottom) override {
        calls.push_back("heading " + id + " " + top + " " + bottom);
    }
    void finishedUpdatingVersePositions() override {
        calls.emplace_back("finished");
        finished = true;
    }
    void returnElementBottom(const std::string& bottom) override { calls.push_back("bottom " + bottom); }
    void addSelectedText(const std::string& id) override { calls.push_back("select " + id); }
    void removeSelectedText(const std::string& id) override { calls.push_back("deselect " + id); }
};

// The verse measuring script that the application runs in chapter pages.
constexpr const char* kVersePositionsScript =
    "(function getVersePositions() { var nodes = document.getElementsByTagName('div'); var yTop = 0; var yBottom = 0; "
    "var i; for (i = 0; i < nodes.length; i++) {   var id = nodes[i].id;   if (id != '') {     var rect = "
    "nodes[i].getBoundingClientRect();     if (rect) {      yTop    = rect.top + window.pageYOffset;       yBottom = "
    "rect.bottom + window.pageYOffset;       addVersePosition(id, yTop, yBottom);     }  }}"
    "finishedUpdatingVersePositions(); })()";

std::string sampleChapterPage(const std::string& bookId, int chapterNumber) {
    auto opened = vellumry::Edition::open(VELLUMRY_SAMPLE_ASSETS);
    EXPECT_TRUE(opened) << opened.error().describe();
    if (!opened) {
        return {};
    }
    ALSAppLibrary& library = (*opened)->getLibrary();
    ALSBookCollection* collection = library.getFirstBookCollection();
    ALSBook* book = collection->getBook(bookId);
    EXPECT_TRUE((*opened)->loadBook(*book));
    ALSDisplayWriter writer(library, ALCExportType::APP);
    return writer.getHtmlForChapter(collection, book, book->getChapter(chapterNumber));
}

class QtWebViewTest : public testing::Test {
protected:
    QtWebViewTest() {
        view.widget()->resize(800, 600);
        view.widget()->show();
        view.setScriptingEngine(&exports);
        view.setNavigationHandler([this](const std::string& address) { navigations.push_back(address); });
    }

    // The limit only stops a hung test; a large page on a busy machine may
    // take a while.
    bool load(const std::string& html, const std::filesystem::path& base,
              std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        return test::loadPage(view, html, base, limit);
    }

    WebView::ScriptResult run(const std::string& script) { return test::runScript(view, script); }

    QtMainLoop loop;
    PageProfile profile;
    QtWebView view{loop, profile};
    RecordingExports exports;
    std::vector<std::string> navigations;
};

TEST_F(QtWebViewTest, sampleChapterLoadsWithItsStylesAndReportsEveryVersePosition) {
    const std::string page = sampleChapterPage("JHN", 3);
    ASSERT_TRUE(load(page, VELLUMRY_SAMPLE_ASSETS));

    // The edition's style sheet applies: the body's top margin comes from it.
    EXPECT_EQ(run("getComputedStyle(document.body).marginTop").value, "16px");

    ASSERT_TRUE(run(kVersePositionsScript).ok);
    ASSERT_TRUE(runUntil([this] { return exports.finished; }));
    std::vector<std::string> verses;
    int previousTop = -1;
    for (const std::string& call : exports.calls) {
        if (!call.starts_with("verse ")) {
            continue;
        }
        const std::size_t idEnd = call.find(' ', 6);
        verses.push_back(call.substr(6, idEnd - 6));
        const int top = std::stoi(call.substr(idEnd + 1));
        EXPECT_GE(top, previousTop) << call;
        previousTop = top;
    }
    // John 3 has 36 verses, each in a block with its number as id.
    ASSERT_EQ(verses.size(), 36U);
    EXPECT_EQ(verses.front(), "1");
    EXPECT_EQ(verses.back(), "36");
    EXPECT_EQ(exports.calls.back(), "finished");
    EXPECT_GT(previousTop, 600) << "the chapter is longer than the view";
}

TEST_F(QtWebViewTest, tappedFootnoteLinkArrivesAsItsAddressAndLoadsNothing) {
    ASSERT_TRUE(load(sampleChapterPage("JHN", 3), VELLUMRY_SAMPLE_ASSETS));
    const std::string before = run("location.href").value;

    ASSERT_TRUE(test::tapElement(view, "a[href=\"F-0\"]"));
    ASSERT_TRUE(runUntil([this] { return !navigations.empty(); }));
    EXPECT_EQ(navigations, std::vector<std::string>{"vellumry://edition/F-0"});

    // Still the same page, with its text.
    EXPECT_EQ(run("location.href").value, before);
    EXPECT_EQ(run("document.getElementById('16') !== null").value, "true");
}

// Only what follows the reader's own tap reaches the application: a script
// that moves the page, opens a window or clicks a link by itself is refused
// and logged, and the page stays.
TEST_F(QtWebViewTest, navigationsAndWindowsThatAScriptStartsAreRefusedAndLogged) {
    ASSERT_TRUE(load("<html><body><p>x</p><a id=\"link\" href=\"F-1\">note</a>"
                     "<a id=\"away\" href=\"https://example.org/tab\" target=\"_blank\">tab</a></body></html>",
                     test::dataPath("")));
    struct Case {
        const char* script;
        const char* logged;
    };
    const Case cases[] = {
        {"window.location.href = 'https://example.org/elsewhere'", "Navigation refused"},
        {"setTimeout(function () { location.assign('https://example.org/later'); }, 0)", "Navigation refused"},
        {"document.getElementById('link').click()", "Navigation refused"},
        {"window.open('https://example.org/window')", "New window refused"},
        {"document.getElementById('away').click()", "New window refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        log::Capture capture;
        run(c.script);
        EXPECT_TRUE(runUntil([&capture, &c] { return capture.contains(c.logged); }));
    }
    // Whatever came before, nothing reached the application.
    run("0");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(navigations, std::vector<std::string>{});
    EXPECT_EQ(run("document.body.firstChild.textContent").value, "x");

    // The reader's taps are handed over, also the one on a link that asks
    // for a window of its own.
    ASSERT_TRUE(test::tapElement(view, "#link"));
    ASSERT_TRUE(runUntil([this] { return navigations.size() == 1; }));
    ASSERT_TRUE(test::tapElement(view, "#away"));
    ASSERT_TRUE(runUntil([this] { return navigations.size() == 2; }));
    EXPECT_EQ(navigations, (std::vector<std::string>{"vellumry://edition/F-1", "https://example.org/tab"}));
}

TEST_F(QtWebViewTest, framesInsideThePageAreNoLinks) {
    test::TemporaryFolder folder;
    // The edition's files have origins of their own, so the frame tells the
    // page that it loaded by a message.
    folder.write("frame.html", "<html><body><script>parent.postMessage('framed', '*');</script></body></html>");
    // Frames load while the page does, and the load ends after them.
    ASSERT_TRUE(load("<html><head><script>addEventListener('message', function (e) { document.title = e.data; });"
                     "</script></head><body><iframe id=\"own\" src=\"frame.html\"></iframe>"
                     "<iframe id=\"away\" src=\"https://example.org/\"></iframe>"
                     "<a id=\"link\" href=\"F-1\">note</a></body></html>",
                     folder.path()));
    EXPECT_TRUE(navigations.empty());
    EXPECT_TRUE(runUntil([this] { return run("document.title").value == "framed"; }));

    // A frame sent elsewhere by a script is no link either; the tapped link
    // after it is.
    run("document.getElementById('own').contentWindow.location.href = 'https://example.org/moved';");
    ASSERT_TRUE(test::tapElement(view, "#link"));
    ASSERT_TRUE(runUntil([this] { return !navigations.empty(); }));
    EXPECT_EQ(navigations, std::vector<std::string>{"vellumry://edition/F-1"});
}

TEST_F(QtWebViewTest, pageOfFiveMegabytesLoads) {
    // Beyond the 2 MB that Qt takes as inline HTML: the page comes through
    // the application's scheme instead.
    std::string html = "<html><body>";
    const std::string verse = "In the beginning was the Word, and the Word was with God, and the Word was God. ";
    int verses = 0;
    while (html.size() < 5'000'000) {
        html += "<p>" + verse + verse + "</p>\n";
        ++verses;
    }
    html += "<div id=\"end\">end</div></body></html>";
    // The limit only stops a hang: a page this size takes the engine seconds,
    // and many times that on a busy machine.
    ASSERT_TRUE(load(html, test::dataPath(""), std::chrono::minutes(10)));
    EXPECT_EQ(run("document.getElementById('end').textContent").value, "end");
    EXPECT_EQ(run("document.getElementsByTagName('p').length").value, std::to_string(verses));
}

TEST_F(QtWebViewTest, styleSheetAndFontComeFromTheBaseFolderAndNothingFromOutsideIt) {
    test::TemporaryFolder folder;
    folder.write("assets/css/page.css", "body { color: rgb(1, 2, 3); }\n"
                                        "@font-face { font-family: Sample; src: url('fonts/sample.ttf'); }\n");
    folder.write("outside.css", "body { background-color: rgb(9, 9, 9); }");
    const std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const bool haveFont = std::filesystem::exists(font);
    if (haveFont) {
        std::filesystem::create_directories(folder.path() / "assets/css/fonts");
        std::filesystem::copy_file(font, folder.path() / "assets/css/fonts/sample.ttf");
    }
    const std::string outside = "file://" + (folder.path() / "outside.css").string();
    ASSERT_TRUE(load("<html><head><link rel=\"stylesheet\" href=\"css/page.css\">"
                     "<link rel=\"stylesheet\" href=\"" + outside + "\">"
                     "<link rel=\"stylesheet\" href=\"../outside.css\"></head>"
                     "<body style=\"font-family: Sample\">text</body></html>",
                     folder.path() / "assets"));

    EXPECT_EQ(run("getComputedStyle(document.body).color").value, "rgb(1, 2, 3)");
    EXPECT_EQ(run("getComputedStyle(document.body).backgroundColor").value, "rgba(0, 0, 0, 0)");
    if (haveFont) {
        run("document.fonts.load('16px Sample')");
        EXPECT_TRUE(runUntil([this] { return run("document.fonts.check('16px Sample')").value == "true"; }));
        EXPECT_EQ(run("Array.from(document.fonts).filter(f => f.family === 'Sample')[0].status").value, "loaded");
    }
}

TEST_F(QtWebViewTest, scriptValuesComeBackAsTextAndErrorsAsFailures) {
    ASSERT_TRUE(load("<html><body></body></html>", test::dataPath("")));
    struct Case {
        const char* script;
        bool ok;
        const char* value;
    };
    const Case cases[] = {
        {"6 * 7", true, "42"},
        {"2.5", true, "2.5"},
        {"'text'", true, "text"},
        {"1 < 2", true, "true"},
        {"undefined", true, ""},
        {"null", true, ""},
        {"(function () { return 'x'; })()", true, "x"},
        // Numbers by their shortest decimal form, as the page's own script
        // would print them.
        {"540.9", true, "540.9"},
        {"0.1 + 0.2", true, "0.30000000000000004"},
        {"1e6", true, "1000000"},
        {"-0", true, "0"},
        {"-120.5", true, "-120.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const WebView::ScriptResult result = run(c.script);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.value, c.value);
    }

    log::Capture capture;
    const WebView::ScriptResult thrown = run("throw new Error('boom')");
    EXPECT_FALSE(thrown.ok);
    EXPECT_NE(thrown.error.find("boom"), std::string::npos);
    EXPECT_TRUE(capture.contains("JS Error: "));
}

TEST_F(QtWebViewTest, bridgeCallsMadeWhileThePageLoadsArriveInOrder) {
    ASSERT_TRUE(load("<html><body><script>addSelectedText(7); removeSelectedText('7');"
                     "returnElementBottom(120.5); addSectionHeadingPosition('s1', 10, 30);</script></body></html>",
                     test::dataPath("")));
    ASSERT_TRUE(runUntil([this] { return exports.calls.size() == 4; }));
    EXPECT_EQ(exports.calls,
              (std::vector<std::string>{"select 7", "deselect 7", "bottom 120.5", "heading s1 10 30"}));
}

TEST_F(QtWebViewTest, pageScriptsCannotReachTheBridgeObject) {
    ASSERT_TRUE(load("<html><body></body></html>", test::dataPath("")));
    EXPECT_EQ(run("typeof QWebChannel").value, "undefined");
    // Nor the channel's transport: nothing that sends to the application.
    EXPECT_EQ(run("typeof qt.webChannelTransport.send").value, "undefined");
    run("qt.webChannelTransport = {send: function () {}}; delete qt.webChannelTransport;");
    EXPECT_EQ(run("typeof qt.webChannelTransport.send").value, "undefined");
    EXPECT_EQ(run("Object.getOwnPropertyNames(qt.webChannelTransport).join()").value, "onmessage");
    EXPECT_EQ(run("typeof addVersePosition").value, "function");
}

// The bridge cannot tell who calls it, so it takes only what a page
// reports: ids of one short line and finite positions.
TEST_F(QtWebViewTest, bridgeRefusesCallsWhoseArgumentsNoPageReports) {
    ASSERT_TRUE(load("<html><body></body></html>", test::dataPath("")));
    log::Capture capture;
    run("addSelectedText('a\\nb'); addSelectedText(''); addSelectedText('x'.repeat(300));"
        "removeSelectedText('\\u0007'); addVersePosition('1', 'top', 2); addVersePosition('1', Infinity, 2);"
        "addSectionHeadingPosition('s1', 1, NaN); returnElementBottom('1e999');"
        "addSelectedText('3-5a'); returnElementBottom(-12.5); addVersePosition('7+1', 10, 20);");
    ASSERT_TRUE(runUntil([this] { return exports.calls.size() == 3; }));
    EXPECT_EQ(exports.calls, (std::vector<std::string>{"select 3-5a", "bottom -12.5", "verse 7+1 10 20"}));
    for (const char* member : {"addSelectedText", "removeSelectedText", "addVersePositionYTopYBottom",
                               "addSectionHeadingPositionYTopYBottom", "returnElementBottom"}) {
        EXPECT_TRUE(capture.contains(std::string("Bridge call refused, its arguments are not what the page reports: ") +
                                     member))
            << member;
    }
}

TEST_F(QtWebViewTest, bridgeSurvivesAPageThatDefinesItsOwnQt) {
    struct Case {
        const char* name;
        const char* script;
    };
    const Case cases[] = {
        {"var", "var qt = {};"},
        {"assignment", "window.qt = {}; qt = 1;"},
        {"strict assignment", "'use strict'; try { window.qt = {}; } catch (e) {}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exports.calls.clear();
        ASSERT_TRUE(load(std::string("<html><body><script>") + c.script +
                             "</script><script>addSelectedText('1');</script></body></html>",
                         test::dataPath("")));
        run("addSelectedText('2')");
        ASSERT_TRUE(runUntil([this] { return exports.calls.size() == 2; }, std::chrono::seconds(20)));
        EXPECT_EQ(exports.calls, (std::vector<std::string>{"select 1", "select 2"}));
    }
}

TEST_F(QtWebViewTest, scriptThatDoesNotParseIsReportedAsAFailure) {
    ASSERT_TRUE(load("<html><body></body></html>", test::dataPath("")));
    log::Capture capture;
    const WebView::ScriptResult result = run("this is not a script(");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("SyntaxError"), std::string::npos);
    EXPECT_TRUE(capture.contains("JS Error: "));
    // Scripts that parse are untouched by the check, also those with a
    // value of nothing and those that declare names.
    EXPECT_TRUE(run("var declared = 3;").ok);
    EXPECT_EQ(run("declared + 1").value, "4");
    EXPECT_TRUE(run("undefined").ok);
    EXPECT_EQ(run("'a' + '}'").value, "a}");
}

TEST_F(QtWebViewTest, backgroundColourShowsBeforeThePageHasAStyle) {
    view.setBackgroundColor(0x12, 0x34, 0x56);
    ASSERT_TRUE(load("<html><body></body></html>", test::dataPath("")));
    const QImage shot = view.widget()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2).name().toStdString(), "#123456");
}

// Whether every pixel of the view's drawing is the colour, #rrggbb, but for
// the scroll bar at its right edge.
bool drawnInOneColour(QWidget& widget, const std::string& colour) {
    constexpr int kScrollBar = 20;
    const QImage shot = widget.grab().toImage();
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width() - kScrollBar; x += 2) {
            if (shot.pixelColor(x, y).name().toStdString() != colour) {
                return false;
            }
        }
    }
    return !shot.isNull();
}

TEST_F(QtWebViewTest, aPageWithItsContentHiddenIsLaidOutAndMovedUnseenUntilShown) {
    view.setBackgroundColor(0x12, 0x34, 0x56);
    view.hideContentOfEachPage();
    const std::string page = sampleChapterPage("JHN", 3);
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load == 0 ? "first load" : "the same view loading again");
        ASSERT_TRUE(this->load(page, VELLUMRY_SAMPLE_ASSETS));
        EXPECT_EQ(run("getComputedStyle(document.documentElement).opacity").value, "0");
        // Laid out as shown: its verses are measured and it scrolls.
        EXPECT_GT(std::stoi(run("Math.round(document.getElementById('16').getBoundingClientRect().top)").value), 300);
        EXPECT_EQ(run("window.scrollTo(0, 500); window.pageYOffset").value, "500");
        EXPECT_TRUE(runUntil([this] { return drawnInOneColour(*view.widget(), "#123456"); }, std::chrono::seconds(5)))
            << "the view draws its background alone";

        view.showContent();
        EXPECT_EQ(run("getComputedStyle(document.documentElement).opacity").value, "1");
        EXPECT_TRUE(runUntil([this] { return !drawnInOneColour(*view.widget(), "#123456"); }))
            << "the text shows";
        EXPECT_EQ(run("window.pageYOffset").value, "500");
    }
    // The page's own scripts neither see nor undo what hides it. Its sheets
    // are the one that hides it and the one that paints outside links.
    ASSERT_TRUE(this->load(page, VELLUMRY_SAMPLE_ASSETS));
    EXPECT_EQ(run("typeof window.contentHidingSheet + ' ' + document.adoptedStyleSheets.length").value, "undefined 2");
}

TEST_F(QtWebViewTest, aCheckedPageShowsAfterItsCheckOrFallsBackButNeverStaysHidden) {
    struct Case {
        const char* name;
        const char* check;
        const char* fallback;
        // What the page's body says once shown: which script had the last word.
        const char* shownBy;
    };
    constexpr const char* kFallBack = "function () { document.body.dataset.by = 'fallback'; }";
    const Case cases[] = {
        {"passes", "function (show) { document.body.dataset.by = 'check'; show(); }", kFallBack, "check"},
        {"passes later", "function (show) { setTimeout(function () { document.body.dataset.by = 'check'; show(); }); }",
         kFallBack, "check"},
        {"throws", "function () { throw new Error('no'); }", kFallBack, "fallback"},
        {"falls back itself", "function (show, fallBack) { Promise.reject(new Error('no')).then(show, fallBack); }",
         kFallBack, "fallback"},
        {"never answers", "function () {}", kFallBack, "fallback"},
        {"does not parse", "function ( {", kFallBack, "fallback"},
        {"whose fallback throws too", "function () { throw new Error('no'); }",
         "function () { document.body.dataset.by = 'fallback'; throw new Error('no'); }", "fallback"},
    };
    view.hideContentOfEachPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load("<html><body>text</body></html>", test::dataPath("")));
        ASSERT_EQ(run("getComputedStyle(document.documentElement).opacity").value, "0");
        view.showContentAfter({c.check, c.fallback, std::chrono::milliseconds(200)});
        EXPECT_TRUE(
            runUntil([this] { return run("getComputedStyle(document.documentElement).opacity").value == "1"; }));
        EXPECT_EQ(run("document.body.dataset.by || 'nobody'").value, c.shownBy);
    }
}

// The orders of loads and checks that left a list blank: a second load on
// the same view while the first page's check waits, its own check asked for
// before its page is there, or never.
TEST_F(QtWebViewTest, thePageLoadedLastShowsWhateverLoadsComeBetween) {
    struct Case {
        const char* name;
        // Whether the second page's own check is asked for, and whether
        // before its load has ended (as an end reported early would).
        bool asksItsOwn;
        bool asksEarly;
    };
    const Case cases[] = {
        {"a reload whose end is never reported", false, false},
        {"a reload asking its own check once loaded", true, false},
        {"a reload asking its own check before its page is there", true, true},
    };
    constexpr const char* kHangs = "function () {}";
    constexpr const char* kFallBack = "function () { document.body.dataset.by = 'fallback'; }";
    const auto opacity = [this] { return run("getComputedStyle(document.documentElement).opacity").value; };
    view.hideContentOfEachPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load("<html><body>first</body></html>", test::dataPath("")));
        view.showContentAfter({kHangs, kFallBack, std::chrono::milliseconds(300)});
        std::optional<bool> loaded;
        view.loadHtml("<html><body>second</body></html>", test::dataPath(""), [&loaded](bool ok) { loaded = ok; });
        if (c.asksEarly) {
            view.showContentAfter({kHangs, kFallBack, std::chrono::milliseconds(300)});
        }
        ASSERT_TRUE(runUntil([&loaded] { return loaded.has_value(); }));
        EXPECT_TRUE(*loaded);
        if (c.asksItsOwn && !c.asksEarly) {
            view.showContentAfter({kHangs, kFallBack, std::chrono::milliseconds(300)});
        }
        EXPECT_TRUE(runUntil([&] { return opacity() == "1"; })) << "the second page shows";
        EXPECT_EQ(run("document.body.textContent + ' ' + (document.body.dataset.by || 'nobody')").value,
                  "second fallback");
    }
}

// The colours of the view's drawing in its rightmost pixels, where the
// page's scroll bar stands, as #rrggbb.
std::set<std::string> scrollBarColours(QWidget& widget) {
    constexpr int kStrip = 15;
    const QImage shot = widget.grab().toImage();
    std::set<std::string> colours;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = std::max(0, shot.width() - kStrip); x < shot.width(); ++x) {
            colours.insert(shot.pixelColor(x, y).name().toStdString());
        }
    }
    return colours;
}

TEST_F(QtWebViewTest, theScrollBarsTakeTheirColoursOnThePageShownAndOnEveryPageAfter) {
    // A page of its own scroll bar style, which the view's colours win over.
    const std::string tall = "<html><head><style>::-webkit-scrollbar-thumb { background-color: #ff0000; }</style>"
                             "</head><body style=\"background: #ffffff; height: 4000px\">tall</body></html>";
    ASSERT_TRUE(load(tall, VELLUMRY_SAMPLE_ASSETS));
    view.setScrollBarColors(0x102030, 0xa0b0c0);
    const auto drawnIn = [this](const std::string& track, const std::string& thumb) {
        return runUntil([&] {
            const std::set<std::string> colours = scrollBarColours(*view.widget());
            return colours.contains(track) && colours.contains(thumb) && !colours.contains("#ff0000");
        }, std::chrono::seconds(5));
    };
    EXPECT_TRUE(drawnIn("#102030", "#a0b0c0")) << "on the page shown";
    ASSERT_TRUE(load(tall, VELLUMRY_SAMPLE_ASSETS));
    EXPECT_TRUE(drawnIn("#102030", "#a0b0c0")) << "on the next page";
    // New colours take the place of the old ones.
    view.setScrollBarColors(0x303030, 0xe0e0e0);
    EXPECT_TRUE(drawnIn("#303030", "#e0e0e0"));
    EXPECT_FALSE(scrollBarColours(*view.widget()).contains("#102030"));
    // The scroll bars' sheet and the outside links' paint.
    EXPECT_EQ(run("typeof window.scrollBarSheet + ' ' + document.adoptedStyleSheets.length").value, "undefined 2")
        << "the page's own scripts neither see nor hold the sheet";
}

TEST_F(QtWebViewTest, framesOfTheSameOriginAreNoLinksHoweverTheyLoad) {
    test::TemporaryFolder folder;
    folder.write("frame.html", "<html><body>f</body></html>");
    ASSERT_TRUE(load("<html><body><iframe id=\"doc\" srcdoc=\"<p>x</p>\"></iframe>"
                     "<iframe id=\"blank\" src=\"about:blank\"></iframe>"
                     "<iframe id=\"own\" src=\"frame.html\"></iframe></body></html>",
                     folder.path()));
    run("var made = document.createElement('iframe'); made.src = 'frame.html'; document.body.appendChild(made);"
        "document.getElementById('own').src = 'frame.html#again';"
        "document.getElementById('blank').contentWindow.location.href = 'about:blank#moved';"
        "document.getElementById('doc').srcdoc = '<p>y</p>';");
    // A later tap is handed over; nothing before it was.
    run("var a = document.createElement('a'); a.id = 'later'; a.href = 'F-2'; a.textContent = 'note';"
        "document.body.appendChild(a);");
    ASSERT_TRUE(test::tapElement(view, "#later"));
    ASSERT_TRUE(runUntil([this] { return !navigations.empty(); }));
    EXPECT_EQ(navigations, std::vector<std::string>{"vellumry://edition/F-2"});
}

TEST(FakeWebViewTest, answersScriptsAndHandsOverLinksOnTheLoopLikeTheRealView) {
    FakeMainLoop loop;
    FakeWebView view(loop);
    std::vector<std::string> navigations;
    view.setNavigationHandler([&navigations](const std::string& address) { navigations.push_back(address); });
    view.setScriptHandler([](const std::string& script) {
        return WebView::ScriptResult{true, script == "6 * 7" ? "42" : "", ""};
    });
    std::optional<bool> loaded;
    view.loadHtml("<html></html>", "/assets", [&loaded](bool ok) { loaded = ok; });
    std::optional<std::string> value;
    view.runScript("6 * 7", [&value](const WebView::ScriptResult& result) { value = result.value; });
    view.tapLink("vellumry://edition/F-1");
    EXPECT_FALSE(loaded || value || !navigations.empty()) << "nothing inside the calls";

    loop.runPending();
    EXPECT_EQ(loaded, true);
    EXPECT_EQ(value, "42");
    EXPECT_EQ(navigations, std::vector<std::string>{"vellumry://edition/F-1"});
    EXPECT_EQ(view.scripts(), std::vector<std::string>{"6 * 7"});
}

TEST(WebViewFactoryTest, qtFactoryMakesAViewOnWebEngineThatLoadsAPage) {
    QtMainLoop loop;
    PageProfile profile;
    QtWebViewFactory factory(loop, profile);
    std::unique_ptr<PageWebView> page = factory.createWebView();
    ASSERT_NE(page->widget(), nullptr);
    WebView* view = &page->view();
    std::optional<bool> loaded;
    view->loadHtml("<html><body>made</body></html>", VELLUMRY_SAMPLE_ASSETS, [&loaded](bool ok) { loaded = ok; });
    ASSERT_TRUE(runUntil([&loaded] { return loaded.has_value(); }));
    EXPECT_TRUE(*loaded);
    // Only a real page runs the script.
    std::optional<std::string> text;
    view->runScript("document.body.textContent", [&text](const WebView::ScriptResult& result) { text = result.value; });
    ASSERT_TRUE(runUntil([&text] { return text.has_value(); }));
    EXPECT_EQ(*text, "made");
}

TEST(WebViewFactoryTest, fakeFactoryKeepsTrackOfTheScriptedViewsItMakes) {
    FakeMainLoop loop;
    FakeWebViewFactory factory(loop);
    std::unique_ptr<PageWebView> first = factory.createWebView();
    std::unique_ptr<PageWebView> second = factory.createWebView();
    ASSERT_EQ(factory.views().size(), 2U);
    EXPECT_EQ(factory.views()[0], &first->view());
    EXPECT_EQ(factory.views()[1], &second->view());
    EXPECT_NE(first->widget(), second->widget());

    std::vector<PaneScrollEvent::Kind> heard;
    second->setScrollHandler([&heard](const PaneScrollEvent& event) { heard.push_back(event.kind); });
    factory.reportScroll(*factory.views()[0], {PaneScrollEvent::Kind::DidScroll});
    factory.reportScroll(*factory.views()[1], {PaneScrollEvent::Kind::WillBeginDragging});
    EXPECT_EQ(heard, std::vector<PaneScrollEvent::Kind>{PaneScrollEvent::Kind::WillBeginDragging})
        << "only the pane of that view hears it";

    std::optional<bool> loaded;
    second->view().loadHtml("<html></html>", "/assets", [&loaded](bool ok) { loaded = ok; });
    loop.runPending();
    EXPECT_EQ(loaded, true) << "the view answers on the factory's loop";
    EXPECT_EQ(factory.views()[1]->html(), "<html></html>");
}

} // namespace
} // namespace vellumry::platform

