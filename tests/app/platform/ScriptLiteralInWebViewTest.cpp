// Script literals evaluated by the real web view give back their text.
#include "QtTestLoop.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "common/writer/ScriptLiteral.h"
#include "support/TestData.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vellumry::platform {
namespace {

using namespace std::string_literals;

struct HostileText {
    const char* name;
    // A std::string and not a char pointer, because one of the texts holds a NUL, which would end
    // a C string early.
    std::string text;
    // What the page reads: the text itself, with ill-formed UTF-8 as U+FFFD.
    std::string read;
};

// In the last entry \xFF and \xC3 each read as one U+FFFD, while the three bytes \xED\xA0\x80 read
// as three. The strings are split after such bytes because a hex escape takes in every hex digit
// that follows: "\xFFb" would be one escape. The s suffix on the control characters keeps what
// stands after the NUL.
const HostileText kHostileTexts[] = {
    {"quotes", R"(it's "quoted" ' " \' \")", R"(it's "quoted" ' " \' \")"},
    {"backslashes", R"(\ \\ \u0041 \x41 \n)", R"(\ \\ \u0041 \x41 \n)"},
    {"script end", "</script><script>document.title='owned'</script><!--<script>",
     "</script><script>document.title='owned'</script><!--<script>"},
    {"line separators",
     "a\xE2\x80\xA8"
     "b\xE2\x80\xA9"
     "c\nd\re",
     "a\xE2\x80\xA8"
     "b\xE2\x80\xA9"
     "c\nd\re"},
    {"control characters", "nul\0\x01\x1F\x7F\xC2\x85"s, "nul\0\x01\x1F\x7F\xC2\x85"s},
    {"emoji and accents", "\xF0\x9F\x98\x80 \xC3\xA9 \xE1\xBC\x80 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
     "\xF0\x9F\x98\x80 \xC3\xA9 \xE1\xBC\x80 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
    {"invalid UTF-8",
     "a\xFF"
     "b\xC3"
     "c\xED\xA0\x80"
     "d",
     "a\xEF\xBF\xBD"
     "b\xEF\xBF\xBD"
     "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
     "d"},
};

class ScriptLiteralInWebView : public ::testing::Test {
protected:
    ScriptLiteralInWebView() {
        view.widget()->resize(400, 300);
        view.widget()->show();
    }

    bool load(const std::string& html) { return test::loadPage(view, html, test::dataPath("")); }

    WebView::ScriptResult run(const std::string& script) { return test::runScript(view, script); }

    // The view is built from the loop and the profile, so both are declared before it and outlive
    // it.
    QtMainLoop loop;
    PageProfile profile;
    QtWebView view{loop, profile};
};

TEST_F(ScriptLiteralInWebView, evaluatedLiteralGivesBackItsText) {
    ASSERT_TRUE(load("<html><body></body></html>"));
    for (const HostileText& hostile : kHostileTexts) {
        SCOPED_TRACE(hostile.name);
        for (const script::Quote quote : {script::Quote::Double, script::Quote::Single}) {
            // The script is nothing but the literal, so its answer is the literal's own value.
            const WebView::ScriptResult result = run(script::literal(hostile.text, quote));
            EXPECT_TRUE(result.ok) << result.error;
            EXPECT_EQ(result.value, hostile.read);
        }
        // Inside a larger script, as the page helpers use it.
        EXPECT_EQ(
            run("(function (id) { return id; })(" + script::literal(hostile.text, script::Quote::Single) + ")").value,
            hostile.read);
    }
}

// Here the HTML parser meets the literals before the script engine does. A bare </script> in a
// text would end the element early, and a bare <!--<script> would keep the real end tag from
// closing it.
TEST_F(ScriptLiteralInWebView, literalInsideAScriptElementNeitherEndsItNorHidesTheRest) {
    std::string page = "<html><head><title>kept</title></head><body><script>var values = [";
    for (const HostileText& hostile : kHostileTexts) {
        page += script::literal(hostile.text) + ",";
    }
    page += "];</script><p id=\"after\">after</p></body></html>";
    ASSERT_TRUE(load(page));

    // A title still "kept" shows that the script inside the "script end" text did not run, and a
    // count of 1 that no second script element came of it.
    EXPECT_EQ(run("document.title").value, "kept");
    EXPECT_EQ(run("document.getElementById('after').textContent").value, "after");
    EXPECT_EQ(run("document.scripts.length").value, "1");
    for (std::size_t i = 0; i < std::size(kHostileTexts); ++i) {
        SCOPED_TRACE(kHostileTexts[i].name);
        EXPECT_EQ(run("values[" + std::to_string(i) + "]").value, kHostileTexts[i].read);
    }
}

} // namespace
} // namespace vellumry::platform
