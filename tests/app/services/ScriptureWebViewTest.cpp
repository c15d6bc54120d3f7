// The model object's page scripts on real chapter pages in the offscreen web
// view.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/Reachability.h"
#include "app/platform/ScriptingEngineExports.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace vellumry::services::testing {
namespace {

using vellumry::test::runUntil;

// Keeps the element bottom the page reports, as the page screen does.
class ElementBottomReports final : public platform::ScriptingEngineExports {
public:
    // These tests need just the element bottom, so the other calls that a page can make are
    // accepted and dropped.
    void addVersePositionYTopYBottom(const std::string&, const std::string&, const std::string&) override {}
    void addSectionHeadingPositionYTopYBottom(const std::string&, const std::string&, const std::string&) override {}
    void finishedUpdatingVersePositions() override {}
    void returnElementBottom(const std::string& bottom) override {
        // The page sends the number as text, possibly with a fraction. It is rounded to the
        // nearest whole pixel, so "812.6" becomes 813; text that is no number makes std::stod
        // throw.
        lastBottom = static_cast<int32_t>(std::lround(std::stod(bottom)));
        ++reports;
    }
    void addSelectedText(const std::string&) override {}
    void removeSelectedText(const std::string&) override {}

    // Tells a page that reported a bottom of 0 from one that has not reported at all, which
    // lastBottom alone cannot do.
    int reports = 0;
    int32_t lastBottom = 0;
};

// Joins the model object to a real QtWebView. Scripts answer later through the main loop, so tests
// wait with runUntil instead of reading a result straight after a call.
class ScriptureInWebView : public ::testing::Test {
protected:
    ScriptureInWebView() {
        // EXPECT and not ASSERT, because ASSERT returns from the function and so cannot be used in
        // a constructor.
        EXPECT_TRUE(scripture().loadLibrary().isOk());
        // The height of 600 is what the scrolling test takes as the lower edge of the view; change
        // both together.
        view.widget()->resize(800, 600);
        view.widget()->show();
        // Set before a page is loaded, so that what the page reports reaches the object the tests
        // read.
        view.setScriptingEngine(&reports);
    }

    Scripture& scripture() { return context.scripture(); }

    // Goes from the book's id to its index and then to the book, has the model object make the
    // chapter's page, and loads that page into the view. The result says whether the load worked,
    // so callers assert it.
    bool loadChapter(const std::string& bookId, int32_t chapter) {
        model::BookCollection& collection = *scripture().currentBookCollection();
        model::Book* book = collection.flattenedBook(collection.bookIndex(bookId));
        const std::string page = scripture().pageText("C01", book, chapter, true);
        EXPECT_FALSE(page.empty());
        return test::loadPage(view, page, VELLUMRY_SAMPLE_ASSETS);
    }

    // Turns the view's later answer into a return value by running the loop until the callback has
    // come. The optional keeps an empty answer apart from no answer; the latter is recorded as a
    // failure and gives "".
    std::string run(const std::string& script) {
        std::optional<std::string> value;
        view.runScript(script, [&value](const platform::WebView::ScriptResult& result) { value = result.value; });
        EXPECT_TRUE(runUntil([&value] { return value.has_value(); })) << script;
        return value.value_or("");
    }

    // The background colours of every part of the verse, joined by "|".
    std::string partColours(const std::string& verse) {
        // The first part has the verse's id, or that id with an "a"; the further ones add "+1",
        // "+2" and so on, and the walk stops at the first id not found. For verse 4 it may read
        // "4", "4+1" and "4+2". It reads the inline style, so a colour from a style sheet does not
        // show, and three uncoloured parts give "||".
        return run("(function (id) { var el = document.getElementById(id) || document.getElementById(id + 'a');"
                   " var colours = []; var i = 0; while (el) { colours.push(el.style.backgroundColor); i++;"
                   " el = document.getElementById(id + '+' + i); } return colours.join('|'); })('" +
                   verse + "')");
    }

    // Comes first because the preferences, the platform and the view are all built on this loop.
    // The profile likewise precedes the view that uses it.
    platform::QtMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeReachability reachability;
    services::testing::FakePlatformAround contextPlatform{loop, prefs, fonts, reachability, VELLUMRY_SAMPLE_ASSETS};
    AppContext context{contextPlatform.platform()};
    platform::PageProfile profile;
    platform::QtWebView view{loop, profile};
    ElementBottomReports reports;
};

TEST_F(ScriptureInWebView, verseInSeveralPartsIsColouredClearedAndFadedInEveryPart) {
    ASSERT_TRUE(loadChapter("PSA", 23));
    // A verse of the psalm's poetry that the page splits into three parts or more.
    const std::string verse = run("(function () { var all = document.querySelectorAll('[id]');"
                                  " for (var i = 0; i < all.length; i++) { var m = /^(\\d+)\\+2$/.exec(all[i].id);"
                                  " if (m) { return m[1]; } } return ''; })()");
    ASSERT_FALSE(verse.empty()) << "the psalm has a verse in three parts";
    const std::string uncoloured = partColours(verse);
    // One more than the separators: "||" has two and so stands for three parts.
    const auto parts = std::count(uncoloured.begin(), uncoloured.end(), '|') + 1;
    ASSERT_GE(parts, 3) << uncoloured;
    // Every part in the colour, joined as partColours does.
    const auto allParts = [parts](const std::string& colour) {
        std::string joined = colour;
        // Starts at 1 because the first part is already in the string. With three parts, ""
        // becomes "||", the same text that partColours gives for uncoloured ones.
        for (long i = 1; i < parts; ++i) {
            joined += "|" + colour;
        }
        return joined;
    };

    std::optional<std::string> coloured;
    scripture().elements().colorElement(verse, view, "#FFFF00",
                                        [&coloured](const std::string& value) { coloured = value; });
    // The colouring runs in the page, so its callback has to come before the colours are read.
    ASSERT_TRUE(runUntil([&coloured] { return coloured.has_value(); }));
    // The browser gives a colour back in its own notation, so #FFFF00 is read as rgb(255, 255, 0).
    EXPECT_EQ(partColours(verse), allParts("rgb(255, 255, 0)"));

    // No callback is passed here. The reading below relies on the view running its scripts in the
    // order they were given.
    scripture().elements().clearElementColor(verse, view);
    EXPECT_EQ(partColours(verse), allParts(""));

    // The fade moves every part away from no colour, then ends with no
    // colour of the parts' own.
    ALSConfig& config = scripture().loadedLibrary()->getConfig();
    // Any "highlighting" style of the edition goes first, so that the one added next is the only
    // source of the fade's colour.
    config.getStyles().removeStyle("highlighting");
    config.getStyles().addStyle("highlighting", "background-color: #FFFF00");
    scripture().elements().fadeElement(verse, view);
    // Polls, because the coloured state lasts only for a while. The three conditions rule out an
    // uncoloured part at the start, in the middle and at the end: "rgb(1, 2, 3)||rgb(1, 2, 3)"
    // fails on the "||".
    EXPECT_TRUE(runUntil([&] {
        const std::string colours = partColours(verse);
        return colours.starts_with("rgb(") && colours.find("||") == std::string::npos && !colours.ends_with('|');
    }));
    EXPECT_TRUE(runUntil([&] { return partColours(verse) == allParts(""); }));
}

TEST_F(ScriptureInWebView, scrollToElement_bringsAVerseBelowTheViewToTheTop) {
    ASSERT_TRUE(loadChapter("JHN", 3));
    // A page cannot scroll past its end, so the target is the smaller of the verse's top and the
    // last possible offset. With a top of 3000, a page height of 3400 and a view of 600, it would
    // be 2800.
    const std::string expected =
        run("Math.min(document.getElementById('20').offsetTop, document.documentElement.scrollHeight - "
            "window.innerHeight)");
    // Guards the test's premise: with the verse already in view, nothing would have to move.
    ASSERT_GT(std::stoi(expected), 600) << "verse 20 starts below the view";

    // The last argument is a function and not a number, since the bottom is known only once the
    // page has reported it.
    scripture().elements().scrollToElement("C01", "20", view, false, [this] { return reports.lastBottom; });
    // Both sides are texts that the page itself produced, so they are compared without being
    // turned into numbers.
    EXPECT_TRUE(runUntil([this, &expected] { return run("window.pageYOffset") == expected; }));
    EXPECT_GT(reports.reports, 0);
    EXPECT_GT(reports.lastBottom, std::stoi(expected)) << "the verse's bottom as the page reported it";

    // Now in view: locating it answers 0 and scrolling leaves the page.
    std::optional<int32_t> offset;
    // An optional, so that the expected answer 0 cannot be mistaken for an answer that never came.
    scripture().elements().locateElement("20", view, [&offset](int32_t value) { offset = value; });
    ASSERT_TRUE(runUntil([&offset] { return offset.has_value(); }));
    EXPECT_EQ(offset, 0);
}

} // namespace
} // namespace vellumry::services::testing
