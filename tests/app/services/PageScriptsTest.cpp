#include "app/services/PageScripts.h"

#include "scripture/library/ALSElementPositions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vellumry::services::testing {
namespace {

TEST(PageScripts, scriptTextsForAPlainId) {
    EXPECT_EQ(locateElementScript("12"),
              "(function locateElement(id) { var retVal = 0;var el = document.getElementById(id); if (!el) {  el = "
              "document.getElementById(id + 'a'); }if (el) {var visible = checkvisible(el);if (!visible) {   retVal "
              "= el.offsetTop;}return(retVal);} })('12')");
    EXPECT_EQ(windowHeightScript(), "(function getWindowHeight() {    return(viewPortHeight()); })()");
    EXPECT_EQ(colorElementScript("3", "#FFFF00"),
              "(function colorElement(id) { var i = 0; var el = document.getElementById(id); if (!el) {  el = "
              "document.getElementById(id + 'a'); }while (el) {  el.style.backgroundColor = '#FFFF00';  i++;  el = "
              "document.getElementById(id + '+' + i); } })('3')");
    EXPECT_EQ(colorElementScript("3", ""),
              "(function colorElement(id) { var i = 0; var el = document.getElementById(id); if (!el) {  el = "
              "document.getElementById(id + 'a'); }while (el) {  el.style.backgroundColor = '';  i++;  el = "
              "document.getElementById(id + '+' + i); } })('3')");
    EXPECT_EQ(fadeElementScript("16", "[255,255,0]", "[16,32,48]"),
              "(function fadeElement(id) { var i = 0; var el = document.getElementById(id); if (!el) {  el = "
              "document.getElementById(id + 'a'); }while (el) {  fade(el, [255,255,0], [16,32,48], '', 3000);  i++;  "
              "el = document.getElementById(id + '+' + i); } })('16')");
}

TEST(PageScripts, selectionMarkAndStyleScriptsForPlainValues) {
    EXPECT_EQ(markSelectedScript("3", true), "modifyClassOfElements('3', 'selected', true);");
    EXPECT_EQ(markSelectedScript("3", false), "modifyClassOfElements('3', 'selected', false);");
    EXPECT_EQ(deselectElementsScript("3"), "deselectElements('3');");
    EXPECT_EQ(highlightElementsScript("3-5", 2), "highlightElements('3-5', 2);");
    EXPECT_EQ(removeHighlightingScript("3"), "removeHighlightingFromElements('3');");
    EXPECT_EQ(addBookmarkScript("16", 4), "addBookmark('16', 4)");
    EXPECT_EQ(hideAnnotationScript("2"), "hideAnnotation('2')");
    EXPECT_EQ(changeFontSizeScript(17),
              "(function changeFontSize() { var el = document.getElementsByTagName('body')[0].style.fontSize = "
              "'17px'; })()");
    const std::string addRules =
        "(function changeColors(rules, readAlong, marked) { var ss = new CSSStyleSheet(); ss.themeRules = true; "
        "for (var i = 0; i < rules.length; i++) { try { ss.addRule(rules[i][0], rules[i][1]); } catch (e) {} } "
        "document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (s) { return !s.themeRules; })"
        ".concat([ss]); if (readAlong) { var shown = document.querySelectorAll(marked); "
        "for (var m = 0; m < shown.length; m++) { shown[m].style.backgroundColor = readAlong; } } })(";
    const std::string readAlong = R"('[style*=\"background-color\"]')";
    EXPECT_EQ(changeColorsScript({}, ""), addRules + "[], '', " + readAlong + ")");
    EXPECT_EQ(changeColorsScript({{"span.wj", "color: #FF0000"}, {"body.single", "background-color: "}}, "#FFFF99"),
              addRules + "[['span.wj', 'color: #FF0000'], ['body.single', 'background-color: ']], '#FFFF99', " +
                  readAlong + ")");
}

// Texts that would end or change a script they were pasted into.
TEST(PageScripts, everyTextGoesInAsALiteral) {
    const std::string hostile = "x'); alert(\"1\"); ('\\\n\xE2\x80\xA8</script>";
    const std::string quoted = R"('x\'); alert(\"1\"); (\'\\\n\u2028\u003C/script>')";
    EXPECT_EQ(markSelectedScript(hostile, true), "modifyClassOfElements(" + quoted + ", 'selected', true);");
    EXPECT_EQ(deselectElementsScript(hostile), "deselectElements(" + quoted + ");");
    EXPECT_EQ(highlightElementsScript(hostile, 1), "highlightElements(" + quoted + ", 1);");
    EXPECT_EQ(removeHighlightingScript(hostile), "removeHighlightingFromElements(" + quoted + ");");
    EXPECT_EQ(addBookmarkScript(hostile, 0), "addBookmark(" + quoted + ", 0)");
    EXPECT_EQ(hideAnnotationScript(hostile), "hideAnnotation(" + quoted + ")");
    EXPECT_NE(
        changeColorsScript({{hostile, hostile}}, hostile).find("([[" + quoted + ", " + quoted + "]], " + quoted + ", "),
        std::string::npos);
}

TEST(PageScripts, hostileIdsAndColoursStayInsideTheirLiterals) {
    const std::string id = "1'); document.body.innerHTML = ''; ('";
    const std::string quotedId = R"('1\'); document.body.innerHTML = \'\'; (\'')";
    EXPECT_TRUE(locateElementScript(id).ends_with(" })(" + quotedId + ")"));
    EXPECT_TRUE(fadeElementScript(id, "[0,0,0]", "[1,1,1]").ends_with(" })(" + quotedId + ")"));
    const std::string colored = colorElementScript(id, "red'; alert(1); '");
    EXPECT_NE(colored.find(R"(el.style.backgroundColor = 'red\'; alert(1); \'';)"), std::string::npos);
    EXPECT_TRUE(colored.ends_with(" })(" + quotedId + ")"));
}

TEST(PageScripts, readLocatedOffset_isADecimalIntegerOrZero) {
    struct Case {
        const char* answer;
        int32_t offset;
    };
    const Case cases[] = {
        {"2000", 2000}, {"0", 0}, {"", 0}, {"1700.5", 0}, {"abc", 0}, {"99999999999", 0}, {"-40", -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(readLocatedOffset(c.answer), c.offset);
    }
}

TEST(PageScripts, readWindowHeight_truncatesAFiniteNumberAndRefusesTheRest) {
    struct Case {
        const char* answer;
        std::optional<int32_t> height;
    };
    const Case cases[] = {
        {"600", 600},           {"540.9", 540},         {"-0.5", 0},
        {"", std::nullopt},     {"NaN", std::nullopt},  {"Infinity", std::nullopt},
        {"1e12", std::nullopt}, {"tall", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(readWindowHeight(c.answer), c.height);
    }
}

TEST(PageScripts, scrollTarget_bringsTheHeadingAlongWhenBothFit) {
    ALSElementPositions headings;
    headings.add("s1", 500);
    headings.add("s2", 1700);
    headings.add("s3", 2600);
    ALSElementPositions headingsBelow;
    headingsBelow.add("s1", 2500);
    struct Case {
        const char* name;
        int32_t top;
        int32_t bottom;
        int32_t height;
        const ALSElementPositions* headings;
        int32_t target;
    };
    const Case cases[] = {
        {"heading and verse fit", 2000, 2100, 600, &headings, 1700},
        {"verse reaches too far", 2000, 2400, 600, &headings, 2000},
        {"exactly the view height does not fit", 2000, 2300, 600, &headings, 2000},
        {"heading at the verse's top", 1700, 1800, 600, &headings, 1700},
        {"no heading above: the page's top", 400, 450, 600, &headingsBelow, 0},
        {"no heading above, verse too low", 2000, 2100, 600, &headingsBelow, 2000},
        {"no heading positions", 2000, 2100, 600, nullptr, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scrollTarget(c.top, c.bottom, c.height, c.headings), c.target);
    }
}

} // namespace
} // namespace vellumry::services::testing
