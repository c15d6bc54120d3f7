/*
 * Checks how declaration text is parsed into an ordered list of properties and values, how that
 * list is edited and copied, and how it is written back as CSS. Writing can replace color names
 * with the colors of a theme, taken from makeThemeColors and in places from definitions a test
 * adds itself. The last two tests feed in damaged text and color definitions that feed each other,
 * and put a limit on the size of the output.
 */
#include "common/config/style/ALCStyleDeclarations.h"

#include "ThemeColors.h"
#include "common/utils/Log.h"
#include "support/FuzzInput.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flattens the list in stored order, so that a single comparison covers count, order, spelling and
// values.
Pairs pairsOf(const ALCStyleDeclarations& declarations) {
    Pairs pairs;
    for (const ALCStyleDeclaration& declaration : declarations) {
        pairs.emplace_back(declaration.getProperty(), declaration.getValue());
    }
    return pairs;
}

} // namespace

TEST(ALCStyleDeclarations, addOrModifyDeclarations_parsesDeclarationText) {
    struct Case {
        const char* text;
        Pairs expected;
    };
    // A repeated property overwrites the earlier one, ignoring case: "color: red; COLOR: blue"
    // leaves one color, blue, under the first spelling. In 'a;b;c' the text is cut at the second
    // semicolon, and the rest, having no colon, yields nothing. Without a semicolon before the
    // line break, the color declaration is lost and only font-size remains.
    const Case cases[] = {
        {"color: TitlesColor; font-weight:bold; margin-top:12px; margin-left: 6px;",
         {{"color", "TitlesColor"}, {"font-weight", "bold"}, {"margin-top", "12px"}, {"margin-left", "6px"}}},
        {"font-size: 16px", {{"font-size", "16px"}}},
        {"color:red;background-color : blue", {{"color", "red"}}}, // blank before ":" is no declaration
        {"color:;", {{"color", ""}}},
        {"color: red; COLOR: blue", {{"color", "blue"}}},
        {"content: 'a;b'", {{"content", "'a;b'"}}},
        {"content: 'x:y'", {{"content", "'x:y'"}}},
        {"content: 'a;b;c'", {{"content", "'a;b"}}}, // only the first separator in quotes is kept
        {"color: red\nfont-size: 12px", {{"font-size", "12px"}}},
        {"font-family: \"Charis SIL\", serif;", {{"font-family", "\"Charis SIL\", serif"}}},
        {"", {}},
        {" \t\r\n", {}},
        {"no declarations here", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pairsOf(ALCStyleDeclarations(c.text)), c.expected);
    }
}

TEST(ALCStyleDeclarations, addOrModify_keepsPositionAndSpellingOfExistingProperty) {
    ALCStyleDeclarations declarations("Font-Size: 12px; color: red;");
    // Matches "Font-Size" ignoring case, so the value changes in place and the first spelling
    // stays. Blanks and tabs around the value are trimmed.
    declarations.addOrModify("font-size", "  14px\t");
    declarations.addOrModify("margin", "0");
    EXPECT_EQ(pairsOf(declarations), (Pairs{{"Font-Size", "14px"}, {"color", "red"}, {"margin", "0"}}));

    EXPECT_EQ(declarations.getPropertyValue("FONT-SIZE"), "14px");
    EXPECT_EQ(declarations.getPropertyValue("padding"), std::nullopt);
    // An empty value is still a declaration: getPropertyValue then gives "", while a property that
    // is absent gives nullopt.
    declarations.addOrModify("padding", "");
    EXPECT_EQ(declarations.getPropertyValue("padding"), "");

    declarations.removeDeclaration("COLOR");
    declarations.removeDeclaration("border"); // none: nothing happens
    EXPECT_EQ(pairsOf(declarations), (Pairs{{"Font-Size", "14px"}, {"margin", "0"}, {"padding", ""}}));
}

TEST(ALCStyleDeclarations, remove_takesThatVeryDeclaration) {
    ALCStyleDeclarations declarations;
    // Unlike addOrModify, append does not look for an existing property, so two identical
    // declarations can stand side by side.
    declarations.append(ALCStyleDeclaration("color", "red"));
    declarations.append(ALCStyleDeclaration("color", "red"));
    // Marks the first of the twins, so the check below shows which one was removed. Removal by
    // property or by equal content could take the wrong one.
    declarations.get(0)->setValue("first");
    ASSERT_TRUE(declarations.remove(declarations.get(1)));
    EXPECT_EQ(pairsOf(declarations), (Pairs{{"color", "first"}}));

    // Same property and value as the remaining declaration but another object: remove goes by
    // identity, reports false and leaves the list alone.
    const ALCStyleDeclaration elsewhere("color", "first");
    EXPECT_FALSE(declarations.remove(&elsewhere));
    EXPECT_EQ(declarations.size(), 1U);
}

TEST(ALCStyleDeclarations, copy_makesIndependentDeclarations) {
    const ALCStyleDeclarations original("color: red; margin: 0;");
    ALCStyleDeclarations copy(original);
    // If the copy shared its declarations, this change would also turn the original blue.
    copy.addOrModify("color", "blue");
    EXPECT_EQ(original.getPropertyValue("color"), "red");
    EXPECT_EQ(pairsOf(copy), (Pairs{{"color", "blue"}, {"margin", "0"}}));

    // Assignment must replace what the copy held, not add to it: the blue color goes back to red
    // and the count stays at two.
    copy = original;
    EXPECT_EQ(pairsOf(copy), pairsOf(original));
}

TEST(ALCStyleDeclaration, getIntegerValue_readsAllAsciiDigits) {
    struct Case {
        const char* value;
        int32_t expected;
    };
    // Everything but the digits is skipped, sign and decimal point included, so "-2px" gives 2 and
    // "1.5em" gives 15. 2147483647 is the largest int32_t; one more gives 0 instead of wrapping to
    // a negative number. A result of 0 can therefore mean zero, no digits or too large.
    const Case cases[] = {
        {"16px", 16}, {"-2px", 2}, {"1.5em", 15}, {"90%", 90}, {"auto", 0}, {"", 0},
        {"2147483647", 2147483647}, {"2147483648", 0}, {"99999999999px", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ALCStyleDeclaration("font-size", c.value).getIntegerValue(), c.expected);
    }
}

TEST(ALCStyleDeclarations, getDeclarationsString_writesBothFormsWithoutColors) {
    const ALCStyleDeclarations declarations("color: TitlesColor; font-weight:bold; margin-top:12px; margin-left: 6px;");
    // Each declaration ends with "; ", the last one too, which leaves a trailing blank. Spacing
    // after the colon is made uniform, whatever the input had.
    EXPECT_EQ(declarations.getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE),
              "color: TitlesColor; font-weight: bold; margin-top: 12px; margin-left: 6px; ");
    EXPECT_EQ(declarations.getDeclarationsString(ALCCssRuleStyle::MULTI_LINE),
              "    color: TitlesColor;\r\n    font-weight: bold;\r\n"
              "    margin-top: 12px;\r\n    margin-left: 6px;\r\n");
    EXPECT_EQ(ALCStyleDeclarations().getDeclarationsString(ALCCssRuleStyle::MULTI_LINE), "");
}

TEST(ALCStyleDeclarations, getDeclarationsString_replacesColorNamesForEachTheme) {
    const ALCColorDefs colorDefs = makeThemeColors();
    // The names take two routes: color and background-color have their whole value looked up
    // ignoring case, hence the lower-case "backgroundcolor", while border-top has the name
    // replaced inside a longer value.
    const ALCStyleDeclarations declarations(
        "color: TitlesColor; background-color: backgroundcolor; border-top: 1px solid SettingsSeparatorColor; "
        "margin: 4px;");
    struct Case {
        const char* theme;
        const char* expected;
    };
    const Case cases[] = {
        {"Normal",
         "    color: #2E7D32;\r\n    background-color: #FFFFFF;\r\n    border-top: 1px solid #CCCCCC;\r\n"
         "    margin: 4px;\r\n"},
        {"Sepia",
         "    color: #2E7D32;\r\n    background-color: #F5ECD7;\r\n    border-top: 1px solid #C8B99A;\r\n"
         "    margin: 4px;\r\n"},
        {"Dark",
         "    color: #A5D6A7;\r\n    background-color: #000000;\r\n    border-top: 1px solid #444444;\r\n"
         "    margin: 4px;\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        EXPECT_EQ(declarations.getDeclarationsString(&colorDefs, c.theme, ALCCssRuleStyle::MULTI_LINE), c.expected);
    }
    // Writing leaves the stored names in place.
    EXPECT_EQ(declarations.getPropertyValue("color"), "TitlesColor");
}

TEST(ALCStyleDeclarations, getDeclarationsString_followsColorNamesToTheFinalColor) {
    ALCColorDefs colorDefs = makeThemeColors();
    // None of these three names leads to a real color, so following them has to end by itself:
    // SelfColor names itself, LoopA and LoopB name each other.
    colorDefs.add("SelfColor").addColorMapping("Normal", "SelfColor");
    colorDefs.add("LoopA").addColorMapping("Normal", "LoopB");
    colorDefs.add("LoopB").addColorMapping("Normal", "LoopA");
    struct Case {
        const char* value;
        const char* written;
    };
    // A name that maps to itself is written as it stands, while the loop of two names ends in an
    // empty value. A value that is no defined name passes through unchanged.
    const Case cases[] = {
        {"ShadowColor", "color: #111111; "}, // ShadowColor names EdgeColor
        {"SelfColor", "color: SelfColor; "},
        {"LoopA", "color: ; "},
        {"#123456", "color: #123456; "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ALCStyleDeclarations declarations;
        declarations.addOrModify("color", c.value);
        EXPECT_EQ(declarations.getDeclarationsString(&colorDefs, "Normal", ALCCssRuleStyle::SINGLE_LINE), c.written);
    }
}

TEST(ALCStyleDeclarations, getDeclarationsString_replacesOnlyInColorPropertiesAndBorders) {
    const ALCColorDefs colorDefs = makeThemeColors();
    struct Case {
        const char* property;
        const char* value;
        const char* written;
    };
    // The property decides the treatment. If it contains "color" in lower case, the whole value is
    // looked up. For border-top, border-bottom and box-shadow, names are replaced within the
    // value, at each place they occur, as the doubled TitlesColor shows. The border-left and
    // font-family cases keep their text even though it holds a defined name.
    const Case cases[] = {
        {"border-color", "settingstitlecolor", "#5B4636"}, // whole value, name ignoring case
        {"background-color", "#123456", "#123456"},
        {"color", "Unknown", "Unknown"},
        {"Color", "TitlesColor", "TitlesColor"},  // "color" must appear in lower case
        {"font-family", "TitlesColor", "TitlesColor"},
        {"border-bottom", "2px TitlesColor TitlesColor", "2px #2E7D32 #2E7D32"},
        {"box-shadow", "0 0 2px ShadowColor", "0 0 2px #222222"}, // a later definition sees the earlier result
        {"border-left", "1px solid TitlesColor", "1px solid TitlesColor"},
        {"border-top", "1px solid titlescolor", "1px solid titlescolor"}, // inside a value, case counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property) + ": " + c.value);
        ALCStyleDeclarations declarations;
        declarations.addOrModify(c.property, c.value);
        EXPECT_EQ(declarations.getDeclarationsString(&colorDefs, "Sepia", ALCCssRuleStyle::SINGLE_LINE),
                  std::string(c.property) + ": " + c.written + "; ");
    }
}

TEST(ALCStyleDeclarations, getDeclarationsString_undoublesEscapedApostropheInContent) {
    struct Case {
        const char* property;
        const char* value;
        const char* written;
    };
    // These are raw strings, so the backslashes stand exactly as the code receives them. Two
    // backslashes before an apostrophe become one, but only for the property content: the same
    // pair under quotes is left alone.
    const Case cases[] = {
        {"content", R"('\\'x\\'')", R"('\'x\'')"},
        {"content", R"("it\\'s")", R"("it\'s")"},
        {"content", R"('a\'b')", R"('a\'b')"}, // no doubled escape: unchanged
        {"quotes", R"('\\')", R"('\\')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ALCStyleDeclarations declarations;
        declarations.addOrModify(c.property, c.value);
        EXPECT_EQ(declarations.getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE),
                  std::string(c.property) + ": " + c.written + "; ");
    }
}

TEST(ALCStyleDeclarations, addOrModifyDeclarations_damagedAndRandomText_keepsOnlyWhatItParsed) {
    // Holds the forms that are easiest to break: separators inside quotes, a quoted font name,
    // color names and a negative length.
    const std::string valid =
        "color: TitlesColor; font-weight:bold; content: 'a;b:c'; box-shadow: 0 0 2px ShadowColor; "
        "font-family: \"Charis SIL\", serif; margin-left:-3px;";
    const ALCColorDefs colorDefs = makeThemeColors();
    // Damaged declarations are refused with a log line each.
    const vellumry::log::Capture log;
    vellumry::test::FuzzInput fuzz(1987);
    for (int i = 0; i < 500; ++i) {
        std::string description;
        // Even rounds damage the valid text, odd rounds take random text built from characters
        // that matter to the parser, such as colon, semicolon and quotes.
        const std::string damaged = i % 2 == 0 ? fuzz.mutate(valid, description)
                                               : fuzz.randomText("abc-:;'\" \n\t\xC2\xA3@", 200);
        SCOPED_TRACE(description + ": " + damaged);
        ALCStyleDeclarations declarations(damaged);
        // Whatever the input, a stored declaration must have a property; its value may be empty.
        for (const ALCStyleDeclaration& declaration : declarations) {
            EXPECT_FALSE(declaration.getProperty().empty());
        }
        const std::string css = declarations.getDeclarationsString(&colorDefs, "Dark", ALCCssRuleStyle::MULTI_LINE);
        // The limit grows with the input, so that replacing names cannot blow up the output: 200
        // bytes of text allow 16 * 200 + 4096 = 7296 bytes of CSS.
        EXPECT_LE(css.size(), 16 * damaged.size() + 4096);
    }
}

TEST(ALCStyleDeclarations, getDeclarationsString_colorTextsHoldingLongerNames_stopGrowingTheValue) {
    // Each colour text holds the next definition's name twice, so every
    // definition replaced would double the value.
    ALCColorDefs colorDefs("main");
    // The names run from one A to forty, each mapped to a text twice its own length: A gives AA,
    // AA gives AAAA. The text put in for one name thus contains the next name.
    for (std::size_t length = 1; length <= 40; ++length) {
        colorDefs.add(std::string(length, 'A')).addColorMapping("Normal", std::string(2 * length, 'A'));
    }
    ALCStyleDeclarations declarations;
    // box-shadow is used because names are replaced inside its value, so later definitions also
    // see the results of earlier ones.
    declarations.addOrModify("box-shadow", "0 0 2px A");
    const vellumry::log::Capture log;
    const std::string css = declarations.getDeclarationsString(&colorDefs, "Normal", ALCCssRuleStyle::SINGLE_LINE);
    // The value "0 0 2px A" has 9 characters, which gives 16 * 9 + 4096 = 4240. The extra 32 leave
    // room for the property name and the separators around the value.
    EXPECT_LE(css.size(), 16 * 9 + 4096 + 32);
    // Replacing has started before it is stopped: the value is kept as far as it got, not thrown
    // away.
    EXPECT_TRUE(css.starts_with("box-shadow: 0 0 2px AA"));
    EXPECT_TRUE(log.contains("box-shadow"));
}
