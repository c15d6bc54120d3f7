/*
 * Pins two lookups: which properties matter for a style of a given name, and which values can be
 * offered for a property. Names select the first list through rules where the first match decides,
 * so the table sets close neighbours side by side. The values depend on the property, for font
 * sizes also on the style, and for fonts and colours on what the config defines. Results are
 * compared as vectors, so order and duplicates count.
 */
#include "common/ALCAppConfig.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyle.h"
#include "support/TestAppModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::TestAppConfig;
using Names = std::vector<std::string>;

namespace {

// Joins the parts in the order given and keeps repeated names, so an expected list can mirror the
// order in which the config must return its properties.
Names concat(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const Names kFont = {"font-family", "font-size",        "font-weight",     "font-style",
                     "text-decoration", "color", "background-color"};
// The shorter font group: kFont without "text-decoration" and "background-color".
const Names kFiveFont = {"font-family", "font-size", "font-weight", "font-style", "color"};

} // namespace

TEST(ALCAppConfigStyleProperties, relevantProperties_followTheFirstMatchingNameRule) {
    struct Case {
        const char* name;
        Names expected;
    };
    const Names divBase = {"padding-top", "padding-bottom", "padding-left", "padding-right"};
    const Names divTail = {"text-align", "text-indent", "line-height"};
    // Some rules compare the whole name and others just its start. "div.footer" gains "margin-top"
    // but "div.footer-line" does not, while "tablexyz" is treated like "table". Case matters as
    // well: "Div.p" gets nothing, as does the unmatched "ui.unknown". Moving a general rule ahead
    // of a special one would break pairs such as "ui.text.book-group-title" and "ui.text.other".
    const Case cases[] = {
        {"div.p", concat({divBase, divTail, kFont})},
        {"div.footer", concat({divBase, {"margin-top"}, divTail, kFont})},
        {"div.footer-line", concat({divBase, divTail, kFont})},
        {"span.v", concat({kFont, {"position", "top", "bottom"}})},
        {"table", {"font-family", "font-size", "padding-left", "padding-right"}},
        {"tablexyz", {"font-family", "font-size", "padding-left", "padding-right"}},
        {"td.cell", concat({kFont, {"text-align", "padding-left", "padding-right"}})},
        {"body.settings",
         concat({{"direction"}, kFont, {"line-height", "margin-top", "margin-bottom", "margin-left", "margin-right"}})},
        {"a:link", {"color", "text-decoration"}},
        {"a.x", kFont},
        {"ui.bar.action", {"color-top", "color-bottom"}},
        {"ui.background", {"background-color"}},
        {"ui.footnote-popup.x", {"background-color"}},
        {"ui.verse-highlighting-yellow", {"background-color"}},
        {"ui.dialog", {"background-color"}},
        {"ui.dialog.button", kFiveFont},
        {"ui.selector.book", kFiveFont},
        {"ui.menu.item", kFiveFont},
        {"ui.message-box", kFiveFont},
        {"ui.button.about", kFont},
        {"ui.button.list-item", concat({kFont, {"height"}})},
        {"ui.button.intro", concat({kFont, {"height"}})},
        {"ui.button.chapter", concat({kFont, {"width", "height"}})},
        {"ui.text.book-group-title", concat({kFont, {"height"}})},
        {"ui.text.other", kFont},
        {"ui.search.button", kFont},
        {"ui.search.buttons", concat({kFont, {"width", "height"}})},
        {"ui.search.checkbox", kFiveFont},
        {"ui.search.results-reference", kFiveFont},
        {"ui.search.progress-button", kFont},
        {"ui.alphabet-button", kFont},
        {"ui.unknown", {}},
        {"Div.p", {}},
    };
    TestAppConfig config;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Asking by name and asking with a style object must agree. The style is built from its
        // name alone, so the name is all there is to go by.
        EXPECT_EQ(config.getRelevantStyleProperties(std::string_view(c.name)), c.expected);
        EXPECT_EQ(config.getRelevantStyleProperties(ALCStyle(c.name)), c.expected);
    }
}

TEST(ALCAppConfigStyleProperties, possibleValues_startEmptyAndFollowTheProperty) {
    TestAppConfig config;
    config.getFonts().add("Charis");
    // The repeated "Charis" and the blank name must not show up in the font list. "system" is
    // expected twice: once for the font added here and once more supplied by the config.
    config.getFonts().add("Charis");
    config.getFonts().add(" ");
    config.getFonts().add("system");
    config.getColorDefs().add("TextColor");
    config.getColorDefs().add("TitlesColor");

    const ALCStyle span("span.v");
    const ALCStyle ui("ui.menu");
    const ALCStyle div("div.p");
    // The empty choice first, then the defined colours in the order they were added, then ten
    // fixed colour names.
    const Names colours = {"",     "TextColor", "TitlesColor", "white", "black", "silver", "green",
                           "blue", "navy",      "cyan",        "red",   "yellow", "magenta"};

    EXPECT_EQ(config.getPossiblePropertyValues(div, "font-family"), (Names{"", "Charis", "system", "system"}));
    EXPECT_EQ(config.getPossiblePropertyValues(div, "color"), colours);
    EXPECT_EQ(config.getPossiblePropertyValues(div, "color-top"), colours);
    EXPECT_EQ(config.getPossiblePropertyValues(div, "background-color"), colours);
    // For a div style the font size offers just the empty choice, unlike the span and ui styles
    // below; an unknown property such as "letter-spacing" gets the same single entry.
    EXPECT_EQ(config.getPossiblePropertyValues(div, "font-size"), Names{""});
    EXPECT_EQ(config.getPossiblePropertyValues(div, "letter-spacing"), Names{""});
    EXPECT_EQ(config.getPossiblePropertyValues(div, "direction"), (Names{"", "LTR", "RTL"}));
    EXPECT_EQ(config.getPossiblePropertyValues(div, "text-align"), (Names{"", "left", "center", "right", "justify"}));

    const Names spanSizes = config.getPossiblePropertyValues(span, "font-size");
    // The empty choice plus 60% to 160% in steps of 5: (160 - 60) / 5 + 1 = 21, so 22 in all. The
    // assertion also guards the indexing that follows.
    ASSERT_EQ(spanSizes.size(), 22U);
    EXPECT_EQ(spanSizes[1], "60%");
    EXPECT_EQ(spanSizes[2], "65%");
    EXPECT_EQ(spanSizes.back(), "160%");

    const Names uiSizes = config.getPossiblePropertyValues(ui, "font-size");
    // The empty choice plus the 31 whole sizes from 10sp to 40sp.
    ASSERT_EQ(uiSizes.size(), 32U);
    EXPECT_EQ(uiSizes[1], "10sp");
    EXPECT_EQ(uiSizes.back(), "40sp");

    const Names lineHeights = config.getPossiblePropertyValues(div, "line-height");
    // The list is not in rising order: it opens with 112% after the empty choice and closes with
    // 90%.
    ASSERT_EQ(lineHeights.size(), 13U);
    EXPECT_EQ(lineHeights[1], "112%");
    EXPECT_EQ(lineHeights.back(), "90%");

    for (const char* spacing : {"padding-left", "margin-top", "text-indent"}) {
        SCOPED_TRACE(spacing);
        const Names values = config.getPossiblePropertyValues(div, spacing);
        // "", "0", 16 pixel steps, 7 even ones, 3 large, 16 percentages, 2 more.
        ASSERT_EQ(values.size(), 1U + 1 + 16 + 7 + 3 + 16 + 2);
        // The indexes mark the borders of the groups. The pixel steps fill 2 to 17, so 18 is the
        // first even step and 24 the seventh, 30px; 27 is the last large value and 28 the first
        // percentage.
        EXPECT_EQ(values[1], "0");
        EXPECT_EQ(values[2], "1px");
        EXPECT_EQ(values[18], "18px");
        EXPECT_EQ(values[24], "30px");
        EXPECT_EQ(values[27], "60px");
        EXPECT_EQ(values[28], "1%");
        EXPECT_EQ(values.back(), "20%");
    }
}
