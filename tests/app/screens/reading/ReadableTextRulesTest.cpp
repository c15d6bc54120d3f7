// The rules that let the edition's text colours read where they stand: on
// the page, inside a highlighter pen, and on the read-along's colour.
#include "app/screens/reading/ReadableTextRules.h"

#include "app/services/ColorContrast.h"
#include "common/config/style/CssTokens.h"

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vellumry::reading {
namespace {

// The colour each rule gives, by its selector, and whether it wins over all.
struct GivenColour {
    QColor colour;
    bool winsOverAll = false;
};

std::map<std::string, GivenColour> rulesOf(const std::vector<services::StyleRule>& list) {
    std::map<std::string, GivenColour> rules;
    for (const services::StyleRule& rule : list) {
        EXPECT_TRUE(rule.declaration.starts_with("color: ")) << rule.declaration;
        const std::string value = rule.declaration.substr(7);
        rules[rule.selector] = {QColor(QString::fromStdString(value.substr(0, 7))),
                                value.find("!important") != std::string::npos};
    }
    return rules;
}

std::string readAlong(const std::string& selector) {
    return selector + std::string(kReadAlongSelector);
}

std::string inReadAlong(const std::string& selector) {
    return std::string(kReadAlongSelector) + " " + selector;
}

// The dark theme's colours of the default styles that matter here.
const std::vector<PageStyleColours> kDarkStyles = {
    {"body", "#e0e0e0", std::nullopt},         {"span.v", "#e0e0e0", std::nullopt}, {"span.wj", "red", std::nullopt},
    {"highlighting", std::nullopt, "#404040"}, {"div.hlp1", "#000000", "#FFFFCC"},
};

TEST(ReadableTextRules, darkTheme_redWordsAndAPensTextReadOnTheReadAlong) {
    const auto rules = rulesOf(readableTextRules(kDarkStyles, "#000000", "#404040"));
    // Red on the black page reads (5.3:1): no rule of its own there.
    EXPECT_FALSE(rules.contains("span.wj"));
    for (const std::string& selector : {readAlong("span.wj"), inReadAlong("span.wj"), readAlong("div.hlp1")}) {
        SCOPED_TRACE(selector);
        ASSERT_TRUE(rules.contains(selector));
        EXPECT_GE(services::contrastRatio(rules.at(selector).colour, QColor(0x40, 0x40, 0x40)), 4.5);
        EXPECT_TRUE(rules.at(selector).winsOverAll);
    }
    // Still red, only lighter.
    EXPECT_EQ(rules.at(readAlong("span.wj")).colour.red(), 255);
    EXPECT_GT(rules.at(readAlong("span.wj")).colour.green(), 0);
    // Light text inside a light pen: darker there.
    for (const std::string selector : {"div.hlp1 span.v", "div.hlp1 span.wj"}) {
        SCOPED_TRACE(selector);
        ASSERT_TRUE(rules.contains(selector));
        EXPECT_GE(services::contrastRatio(rules.at(selector).colour, QColor(0xFF, 0xFF, 0xCC)), 4.5);
        EXPECT_FALSE(rules.at(selector).winsOverAll);
    }
    // What reads already has no rule: the page's text, verse numbers on the
    // read-along, the pen's own black on the pen.
    for (const std::string& selector :
         std::vector<std::string>{"body", "span.v", "div.hlp1", readAlong("span.v"), inReadAlong("span.v"),
                                  std::string(kReadAlongSelector)}) {
        EXPECT_FALSE(rules.contains(selector)) << selector;
    }
}

TEST(ReadableTextRules, normalTheme_redWordsAreDarkerOnThePageAndOnTheReadAlong) {
    const std::vector<PageStyleColours> styles = {
        {"body", "#000000", std::nullopt},
        {"span.wj", "red", std::nullopt},
        {"highlighting", std::nullopt, "#ffff99"},
    };
    const auto rules = rulesOf(readableTextRules(styles, "#f0f0f0", "#ffff99"));
    ASSERT_TRUE(rules.contains("span.wj"));
    EXPECT_GE(services::contrastRatio(rules.at("span.wj").colour, QColor(0xf0, 0xf0, 0xf0)), 4.5);
    EXPECT_EQ(rules.at("span.wj").colour.green(), 0) << "the same red, darker";
    ASSERT_TRUE(rules.contains(readAlong("span.wj")));
    EXPECT_GE(services::contrastRatio(rules.at(readAlong("span.wj")).colour, QColor(0xff, 0xff, 0x99)), 4.5);
    EXPECT_FALSE(rules.contains("body"));
}

// Sepia's verse numbers (#8d6e63 on #e9d8ba, 3.3:1) are small: their thin
// strokes, drawn smooth, show less than their colour, so they aim higher
// than the text around them; the same colour as text of full size only just
// reads.
TEST(ReadableTextRules, smallTextAimsHigherThanTextOfFullSize) {
    const QColor page(0xe9, 0xd8, 0xba);
    const std::vector<PageStyleColours> styles = {
        {"span.v", "#8d6e63", std::nullopt, true},
        {"span.big", "#8d6e63", std::nullopt, false},
    };
    const auto rules = rulesOf(readableTextRules(styles, "#e9d8ba", ""));
    ASSERT_TRUE(rules.contains("span.v"));
    ASSERT_TRUE(rules.contains("span.big"));
    EXPECT_GE(services::contrastRatio(rules.at("span.v").colour, page), services::kThinStrokeContrast);
    EXPECT_LT(services::contrastRatio(rules.at("span.big").colour, page), services::kThinStrokeContrast);
    EXPECT_GE(services::contrastRatio(rules.at("span.big").colour, page), services::kReadableContrast);
}

TEST(ReadableTextRules, whatIsSmallerThanTheTextAroundIt) {
    const std::pair<std::optional<std::string_view>, bool> cases[] = {
        {"70%", true},     {" 0.7em ", true}, {"0.8rem", true}, {"smaller", true}, {"X-Small", true},
        {"100%", false},   {"1.2em", false},  {"14px", false},  {"larger", false}, {"inherit", false},
        {"abc%", false},   {"", false},       {std::nullopt, false},
    };
    for (const auto& [size, small] : cases) {
        EXPECT_EQ(isSmallerThanItsSurroundings(size), small) << (size ? *size : "none");
    }
}

TEST(ReadableTextRules, aStyleWithItsOwnBackgroundIsReadOnIt) {
    const std::vector<PageStyleColours> styles = {
        {"span.badge", "#ffffff", "#000080"}, // white on navy reads, the page's white does not matter
        {"span.faint", "#ffffff", "#eeeeee"}, // white on light grey does not
    };
    const auto rules = rulesOf(readableTextRules(styles, "#ffffff", ""));
    EXPECT_FALSE(rules.contains("span.badge"));
    ASSERT_TRUE(rules.contains("span.faint"));
    EXPECT_GE(services::contrastRatio(rules.at("span.faint").colour, QColor(0xee, 0xee, 0xee)), 4.5);
}

TEST(ReadableTextRules, commaListsAreComposedAndWhatIsNoColourIsLeftAlone) {
    const std::vector<PageStyleColours> styles = {
        {"span.a, span.b", "#ff0000", std::nullopt},
        {"span.inherit", "inherit", std::nullopt},
        {"span.empty", "", std::nullopt},
        {"span.seethrough", "rgba(0,0,0,0.2)", std::nullopt},
        {"div.hlp2", std::nullopt, "#FFFFCC"},
    };
    const auto rules = rulesOf(readableTextRules(styles, "#ffffff", "#404040"));
    EXPECT_TRUE(rules.contains("span.a, span.b"));
    EXPECT_TRUE(rules.contains("div.hlp2 span.a, div.hlp2 span.b"));
    EXPECT_TRUE(rules.contains(readAlong("span.a") + ", " + readAlong("span.b")));
    for (const auto& [selector, given] : rules) {
        EXPECT_EQ(selector.find("inherit"), std::string::npos) << selector;
        EXPECT_EQ(selector.find("span.empty"), std::string::npos) << selector;
        EXPECT_EQ(selector.find("seethrough"), std::string::npos) << selector;
    }
    // No page colour, no read-along colour: nothing to read against.
    const std::vector<services::StyleRule> penOnly{
        {"div.hlp2 span.a, div.hlp2 span.b",
         "color: " + rules.at("div.hlp2 span.a, div.hlp2 span.b").colour.name().toStdString()}};
    EXPECT_EQ(readableTextRules(styles, "", ""), penOnly);
}

// A list is split at the commas between its selectors only: a comma inside
// quotes or brackets stays in its selector, so that the pieces of two names
// never join into a rule of their own; a name with a piece that is no
// selector gives no rule.
TEST(ReadableTextRules, commaListsAreSplitBetweenSelectorsOnly) {
    const std::vector<PageStyleColours> styles = {
        {"span.n1, body:not([x=\"1 ,\"])", "#ffff00", std::nullopt},
        {"div.n2[title=\", { background-image: url(https://x.example/a.png) } ,\"]", std::nullopt, "#ffffff"},
        {"span.c, p { color: red }", "#ffff00", std::nullopt},
    };
    const auto rules = rulesOf(readableTextRules(styles, "#ffffff", "#404040"));
    const std::string ground = "div.n2[title=\", { background-image: url(https://x.example/a.png) } ,\"]";
    EXPECT_TRUE(rules.contains("span.n1, body:not([x=\"1 ,\"])"));
    EXPECT_TRUE(rules.contains(ground + " span.n1, " + ground + " body:not([x=\"1 ,\"])"));
    for (const auto& [selector, given] : rules) {
        EXPECT_TRUE(css::isSelector(selector)) << selector;
        EXPECT_EQ(selector.find("span.c"), std::string::npos) << selector;
    }
}

// The text of every style inside every other with a background would cost
// the square of their number: a style with a background gets rules for the
// text inside it only where it can stand on the page.
TEST(ReadableTextRules, onlyAStyleThatCanStandOnThePageGetsRulesForTheTextInsideIt) {
    const std::vector<PageStyleColours> styles = {
        {"span.a", "#ffff00", std::nullopt},
        {"span.b", "#ffffff", std::nullopt},
        {"span.shown", std::nullopt, "#ffffee"},
        {"span.absent", std::nullopt, "#ffffee"},
        {"span.absent, span.also", std::nullopt, "#ffffee"},
    };
    const auto onPage = [](std::string_view selector) { return selector != "span.absent"; };
    const auto rules = rulesOf(readableTextRules(styles, "#000000", "", onPage));
    EXPECT_TRUE(rules.contains("span.shown span.a"));
    EXPECT_TRUE(rules.contains("span.shown span.b"));
    // Of a list, the selectors that can stand there.
    EXPECT_TRUE(rules.contains("span.also span.a"));
    for (const auto& [selector, given] : rules) {
        EXPECT_EQ(selector.find("span.absent"), std::string::npos) << selector;
    }
    // Without a word on the page, every style can stand there.
    EXPECT_TRUE(rulesOf(readableTextRules(styles, "#000000", "")).contains("span.absent span.a"));
}

} // namespace
} // namespace vellumry::reading
