/*
 * Checks how a chapter page resizes and recolours its text by reading back the scripts it sends to
 * a fake web view. Pinches, Ctrl with the wheel or the + and - keys, and touchpad zooms change the
 * font size in the config, which is then stored in the preferences and sent to the panes. Colour
 * rules are built from the config's styles and go out in one script. Both kinds of script wait for
 * the page's load to end, which happens here when runPending() is called, so whatever a load
 * should pick up is set before that call.
 */
#include "ReadingFixture.h"
#include "ReadingScreenRun.h"
#include "SampleSettings.h"
#include "app/model/Constants.h"
#include "app/platform/fakes/FakeWebView.h"
#include "app/services/EditionServices.h"
#include "app/services/PageScripts.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/Log.h"
#include "common/writer/ScriptLiteral.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vellumry::reading {
namespace {

using testing::ReadingFixture;

// The tests compare whole strings, so this text must match the page's script to the letter: for 30
// it ends in fontSize = '30px'; })(). A change to the script the page sends has to be made here
// too.
std::string fontSizeScript(int size) {
    return "(function changeFontSize() { var el = document.getElementsByTagName('body')[0].style.fontSize = '" +
           std::to_string(size) + "px'; })()";
}

// Returns copies in the order the view got them, so back() is the latest script of its kind and
// size() tells how often it was sent. The result is empty if none matched.
std::vector<std::string> scriptsContaining(const platform::FakeWebView& view, const std::string& marker) {
    std::vector<std::string> found;
    for (const std::string& script : view.scripts()) {
        if (script.find(marker) != std::string::npos) {
            found.push_back(script);
        }
    }
    return found;
}

class ScripturePageTextSizeTest : public ReadingFixture {
protected:
    // A reference into the loaded library, so a size, feature or style set through it is what the
    // page reads.
    ALSConfig& config() { return context.scripture().loadedLibrary()->getConfig(); }

    // John 3 on a loaded page.
    std::unique_ptr<ScripturePageViewController> loadedPage() {
        // The fake loop ends the load when it is run; without runPending() the page would still
        // count as loading and hold its scripts back. The check is an EXPECT because an ASSERT
        // cannot be used in a function that returns a value.
        auto page = makePage("JHN", 3);
        page->loadViewIfNeeded();
        fakes.loop.runPending();
        EXPECT_TRUE(page->webViewLoaded());
        return page;
    }

    // Empty until a size has been stored, which lets a test tell "never stored" from a stored
    // size.
    std::optional<std::int64_t> storedSize() { return fakes.prefs.integer(model::Constants::fontSizeKey); }
};

// --- The pinch ---

TEST_F(ScripturePageTextSizeTest, aPinchScalesTheSizeItBeganWithWithinTheLimits) {
    struct Case {
        int from;
        double scale;
        int size;
    };
    // Half of the scale's change reaches the size, and the fraction is dropped: 20 at 2.0 gives 20
    // x 1.5 = 30, and 17 at 1.25 gives 17 x 1.125 = 19.125, so 19. The limits are 10 and 60: 30 at
    // 4.0 would be 75, and 12 at 0.1 would be 6.6.
    const Case cases[] = {{20, 2.0, 30}, {20, 0.5, 15}, {20, 1.0, 20}, {30, 4.0, 60}, {12, 0.1, 10}, {17, 1.25, 19}};
    auto page = loadedPage();
    platform::FakeWebView& pane1 = lastView();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " x " + std::to_string(c.scale));
        config().setFontSize(c.from);
        // Cleared for each case, so that the check below sees this pinch raise it. It must be
        // raised even at scale 1.0, where the size ends as it began.
        readingScreen.state.fontSizeChanged = false;
        page->textStyle().handlePinch(Qt::GestureStarted, 1.0);
        // The reports along the way do not add up: each starts from the size
        // the pinch began with.
        page->textStyle().handlePinch(Qt::GestureUpdated, (c.scale + 1.0) / 2.0);
        // For 20 at 2.0 the report before was 1.5, which made the size 25. Starting again from 25
        // would give 37 here, not 30.
        page->textStyle().handlePinch(Qt::GestureUpdated, c.scale);
        page->textStyle().handlePinch(Qt::GestureFinished, c.scale);
        EXPECT_EQ(config().getFontSize(), c.size);
        EXPECT_EQ(storedSize(), c.size);
        EXPECT_EQ(scriptsContaining(pane1, "changeFontSize").back(), fontSizeScript(c.size));
        // The links have a size script of their own, and it must follow the body's: it is the last
        // script the view got.
        EXPECT_EQ(pane1.scripts().back(), services::changeLinkFontSizeScript(c.size));
        EXPECT_TRUE(readingScreen.state.fontSizeChanged);
        EXPECT_TRUE(page->scrolling().sectionHeadingsStale());
    }
}

TEST_F(ScripturePageTextSizeTest, withoutThePinchFeatureThePinchChangesNothing) {
    config().getFeatures().setValue("pinch-zoom", "false");
    config().setFontSize(20);
    auto page = loadedPage();
    // Counted after the load, so the scripts the load itself sent do not matter and one more would
    // show.
    const std::size_t scripts = lastView().scripts().size();
    page->textStyle().handlePinch(Qt::GestureStarted, 1.0);
    page->textStyle().handlePinch(Qt::GestureUpdated, 2.0);
    EXPECT_EQ(config().getFontSize(), 20);
    EXPECT_FALSE(storedSize());
    EXPECT_EQ(lastView().scripts().size(), scripts);
}

// The desktop's pinches: the wheel with Ctrl, Ctrl and + or -, a touchpad.
TEST_F(ScripturePageTextSizeTest, theWheelTheKeysAndTheTouchpadPinchAsThePinchDoes) {
    config().setFontSize(20);
    auto page = loadedPage();
    page->show();
    QWidget* pane = page->panes().webViewWidget();
    ASSERT_NE(pane, nullptr);
    const auto wheel = [pane](int delta, Qt::KeyboardModifiers modifiers) {
        // The turn goes in as the angle delta, where 120 is one notch of a common mouse wheel.
        // sendEvent() delivers before it returns, so the event can live on the stack and the size
        // can be read at once.
        QWheelEvent event(QPointF(10, 10), pane->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pane, &event);
    };
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(config().getFontSize(), 20) << "a plain wheel scrolls";
    // Each notch is a whole pinch from the size of the moment, with the fraction dropped: 20 x
    // 1.125 = 22.5 gives 22, and the notch back starts from 22, not 20, so 19.8 gives 19.
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(config().getFontSize(), 22); // 20 x 1.125
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(config().getFontSize(), 19); // 22 x 0.9

    // A zoom event carries the change since the event before it, not the whole scale, so the
    // factors 1 + value multiply up between begin and end.
    const auto gesture = [pane](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, QPointF(10, 10),
                                  QPointF(10, 10), pane->mapToGlobal(QPointF(10, 10)), value, QPointF());
        QCoreApplication::sendEvent(pane, &event);
    };
    config().setFontSize(20);
    gesture(Qt::BeginNativeGesture, 0);
    gesture(Qt::ZoomNativeGesture, 0.5);
    gesture(Qt::ZoomNativeGesture, 1.0 / 3.0); // 1.5 x 4/3: twice the distance
    gesture(Qt::EndNativeGesture, 0);
    EXPECT_EQ(config().getFontSize(), 30);
    EXPECT_EQ(storedSize(), 30);

    // Key presses need the window active and the focus on the pane, and activation comes through
    // the event loop, hence the wait.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    pane->setFocus();
    // The keys take the same steps as the wheel: 30 x 0.9 = 27, then 27 x 1.125 = 30.375, which
    // gives 30.
    QTest::keyClick(pane, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(config().getFontSize(), 27);
    QTest::keyClick(pane, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(config().getFontSize(), 30);
}

// A pinch on either pane of the two-pane layout resizes both.
TEST_F(ScripturePageTextSizeTest, aPinchOnPaneTwoResizesBothPanes) {
    // The layout and the pair of collections are in place before the page is made, and pane two's
    // text before it loads, so that both panes exist and have a page to resize.
    fakes.prefs.set("lastLayout", std::string("two"));
    context.scripture().services()->bookCollections().setCurrentBookCollections("C01", "C02", "");
    ASSERT_TRUE(context.scripture().isTwoPaneLayout());
    config().setFontSize(20);
    auto page = makePage("JHN", 3);
    page->setPane2Html("<html><body>pane two</body></html>");
    page->loadViewIfNeeded();
    fakes.loop.runPending();
    // handlePinch2() takes the pinches made on pane two; the size it changes is still the one in
    // the config that both panes share.
    page->textStyle().handlePinch2(Qt::GestureStarted, 1.0);
    page->textStyle().handlePinch2(Qt::GestureUpdated, 2.0);
    for (std::size_t pane : {0U, 1U}) {
        EXPECT_EQ(scriptsContaining(lastView(pane), "changeFontSize").back(), fontSizeScript(30));
        EXPECT_EQ(lastView(pane).scripts().back(), services::changeLinkFontSizeScript(30));
    }
}

TEST_F(ScripturePageTextSizeTest, aSizeAskedBeforeTheLoadIsAppliedAtEveryLoadsEnd) {
    config().setFontSize(24);
    auto page = makePage("JHN", 3);
    page->loadViewIfNeeded();
    // With the load still running the request is only remembered, as resizeHtml() shows, and no
    // script goes out.
    page->textStyle().updateFontSize();
    EXPECT_TRUE(page->textStyle().resizeHtml());
    EXPECT_TRUE(scriptsContaining(lastView(), "changeFontSize").empty());
    fakes.loop.runPending();
    // Exactly one script comes from the load's end. Once the page is loaded, the next
    // updateFontSize() sends its own at once, which makes two.
    EXPECT_EQ(scriptsContaining(lastView(), "changeFontSize"), std::vector<std::string>{fontSizeScript(24)});
    page->textStyle().updateFontSize();
    EXPECT_EQ(scriptsContaining(lastView(), "changeFontSize").size(), 2U);
}

// --- The colours ---

TEST(ScripturePageColoursTest, theColourRulesFollowTheStylesAndTheRedLettersSetting) {
    testing::EditionCopy edition;
    // The settings must be among the edition's assets before the run is built on them and
    // loadSettings() reads them; setting("red-letters") below depends on it.
    services::testing::addSampleSettings(edition.assets);
    testing::ReadingScreenRun run(edition.assets);
    run.context.scripture().loadSettings({"en"});
    run.openAt("JHN", 3);
    ScripturePageViewController* page = run.screen().currentPage();
    ASSERT_NE(page, nullptr);
    auto* pane1 = dynamic_cast<platform::FakeWebView*>(page->webView());
    ASSERT_NE(pane1, nullptr);
    const std::string script = scriptsContaining(*pane1, "changeColors").back();
    ASSERT_TRUE(script.starts_with("(function changeColors(rules, readAlong, marked) { "));
    // Each style's colour rule comes before its background rule; no
    // interface style has one; the body rules follow the styles' rules.
    const std::size_t colour = script.find("['div.hlp1', 'color: ");
    const std::size_t background = script.find("['div.hlp1', 'background-color: ");
    ASSERT_NE(colour, std::string::npos);
    ASSERT_NE(background, std::string::npos);
    EXPECT_LT(colour, background);
    EXPECT_EQ(script.find("['ui."), std::string::npos);
    const std::string viewer = run.context.scripture().loadedLibrary()->getConfig().getViewerBackgroundColor();
    const std::size_t body = script.find("['body.single', 'background-color: " + viewer +
                                         "'], ['body.verse-by-verse', 'background-color: " + viewer + "']");
    ASSERT_NE(body, std::string::npos);
    EXPECT_LT(background, body);
    EXPECT_NE(script.find("['span.wj', 'color: "), std::string::npos);

    services::Setting* redLetters = run.context.scripture().settings().setting("red-letters");
    ASSERT_NE(redLetters, nullptr);
    redLetters->setBoolValue(false);
    // The check reads the newest script, so the theme is set again to have the rules built and
    // sent anew with the setting off.
    page->setColorTheme("Normal");
    run.settle();
    EXPECT_EQ(scriptsContaining(*pane1, "changeColors").back().find("span.wj"), std::string::npos);
}

// What the page's style sheet would refuse goes nowhere: a style whose name
// is no CSS selector has no rule, a colour that is no plain colour leaves
// its rule empty. Names the style sheet takes go in as literals, whatever
// quotes, backslashes or other scripts' line ends they hold: one written to
// end the script's text and run its own is only text that names nothing.
TEST_F(ScripturePageTextSizeTest, theColourRulesTakeOnlyWhatTheStyleSheetWouldTake) {
    // Set up before the load, since the refusals are logged while the page's rules are built.
    log::Capture capture;
    ALCStyles& styles = config().getStyles();
    // The third name holds the UTF-8 bytes of U+2028, a line end to older script engines. The z
    // after them is no hex digit, so it ends the last escape; a letter from a to f would be read
    // as part of it.
    const std::vector<std::string> taken = {"span[title=\"it's\"]", "span.a\\:b", "span.a\xE2\x80\xA8z",
                                            "span.x', 'color: blue'); alert(1); ss.addRule('span.y"};
    const std::vector<std::string> refused = {"span.n,\nspan.m", "span[title=\"</script>\"]", "span.x'); alert(1); /*"};
    for (const std::vector<std::string>* names : {&taken, &refused}) {
        for (const std::string& name : *names) {
            styles.addStyle(name).addOrModifyDeclaration("color", "#010203");
        }
    }
    styles.addStyle("span.c").addOrModifyDeclaration("color", "#0000FF'); alert(2); ('");
    auto page = loadedPage();
    const std::string script = scriptsContaining(lastView(), "changeColors").back();

    for (const std::string& name : taken) {
        EXPECT_NE(script.find("[" + script::literal(name, script::Quote::Single) + ", 'color: #010203']"),
                  std::string::npos)
            << name;
    }
    for (const std::string& name : refused) {
        EXPECT_TRUE(capture.contains("Style refused, its name is no CSS selector: " + name)) << name;
    }
    // Parts of the refused texts, to show that nothing of them got in. alert(1) is not among them,
    // because the last taken name rightly carries it inside its literal.
    for (const char* absent : {"span.n", "/script", "/*", "alert(2)"}) {
        EXPECT_EQ(script.find(absent), std::string::npos) << absent;
    }
    EXPECT_NE(script.find("['span.c', 'color: ']"), std::string::npos);
    EXPECT_TRUE(capture.contains("Colour refused, it is no plain CSS colour: span.c"));
}

// A script sent to a view before its page is in it reaches an empty page,
// and makes the engine start the page's load afresh.
TEST_F(ScripturePageTextSizeTest, theColourRulesWaitForThePanesLoadToEnd) {
    auto page = makePage("JHN", 3);
    page->loadViewIfNeeded();
    const auto colourScripts = [&page] {
        // The cast is to a reference, so a view of another type would throw instead of giving a
        // null pointer.
        return scriptsContaining(dynamic_cast<platform::FakeWebView&>(*page->webView()), "changeColors").size();
    };
    const std::string theme = config().getCurrentColorTheme();
    // The request made during the load and the load's own rules come out as one script, so the
    // count after runPending() is 1, not 2. Setting the same theme again still sends the rules.
    page->setColorTheme(theme);
    EXPECT_EQ(colourScripts(), 0U) << "the first load has not ended";
    fakes.loop.runPending();
    EXPECT_EQ(colourScripts(), 1U);
    page->setColorTheme(theme);
    EXPECT_EQ(colourScripts(), 2U) << "a loaded page takes them at once";

    // The view keeps the scripts of its current page only.
    page->setHtml("<html><body>another chapter</body></html>");
    page->setColorTheme(theme);
    EXPECT_EQ(colourScripts(), 0U) << "the next load has not ended";
    fakes.loop.runPending();
    EXPECT_EQ(colourScripts(), 1U);
}

TEST_F(ScripturePageTextSizeTest, paneTwoHasTheSameRulesOnItsOwnBackground) {
    fakes.prefs.set("lastLayout", std::string("two"));
    context.scripture().services()->bookCollections().setCurrentBookCollections("C01", "C02", "");
    auto page = makePage("JHN", 3);
    page->setPane2Html("<html><body>pane two</body></html>");
    page->loadViewIfNeeded();
    fakes.loop.runPending();
    // lastView() counts back from the newest view. Pane two's view is made last, so it is 0 and
    // pane one's is 1.
    const std::string one = scriptsContaining(lastView(1), "changeColors").back();
    const std::string two = scriptsContaining(lastView(0), "changeColors").back();
    const std::string pane2Background = context.scripture().services()->colors().backgroundColorValue(
        "ui.pane2", context.scripture().bookCollection("C02"));
    // Everything up to the body rules: the script's opening and the styles' rules, which the panes
    // share. Only after that do their backgrounds part them.
    const std::string rules = one.substr(0, one.find("['body.single'"));
    EXPECT_TRUE(two.starts_with(rules));
    EXPECT_NE(two.find("['body.single', 'background-color: " + pane2Background + "']"), std::string::npos);
}

// --- The reading screen passes the size on ---

TEST(ScripturePageTextSizeScreenTest, afterAPinchThePageTurnedToTakesTheNewSize) {
    testing::EditionCopy edition;
    testing::ReadingScreenRun run(edition.assets);
    run.openAt("JHN", 3);
    ScriptureViewController& screen = run.screen();
    ALSConfig& config = run.context.scripture().loadedLibrary()->getConfig();
    config.setFontSize(20);
    screen.currentPage()->textStyle().handlePinch(Qt::GestureStarted, 1.0);
    // No finished report follows: the update alone changes the size and raises the flag that the
    // next page goes by.
    screen.currentPage()->textStyle().handlePinch(Qt::GestureUpdated, 2.0);
    ASSERT_TRUE(screen.state().fontSizeChanged);
    ASSERT_TRUE(screen.paging().turnToNextChapter());
    run.settle();
    ScripturePageViewController* next = screen.currentPage();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->chapterNumber(), 4);
    auto* view = dynamic_cast<platform::FakeWebView*>(next->webView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(scriptsContaining(*view, "changeFontSize").back(), fontSizeScript(30));
    // The page turned to has taken the size, so the flag is down again and later turns start
    // clean.
    EXPECT_FALSE(screen.state().fontSizeChanged);
}

} // namespace
} // namespace vellumry::reading
