/*
 * Checks a single style rule: its attributes, the declarations it holds, the CSS text it writes,
 * and how it is mirrored, compared and copied. Most tests build a rule with makeStyle, change it
 * or write it, and compare the exact text. Names and declarations that are not allowed are refused
 * when the rule is written, not when they are set, so those tests start capturing the log before
 * they call getCssRule. The category tests and the conversions of ALCStyleType are covered at the
 * end.
 */
#include "common/config/style/ALCStyle.h"

#include "ThemeColors.h"
#include "common/config/style/ALCCommonStyleName.h"
#include "common/utils/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The declarations go through the text parser, which splits at semicolons. A test that needs a raw
// value with a semicolon in it calls addOrModifyDeclaration instead.
ALCStyle makeStyle(const char* name, const char* declarations) {
    ALCStyle style(name);
    style.setDeclarations(declarations);
    return style;
}

} // namespace

TEST(ALCStyle, newRule_hasAppLevelOnlyAndNoTypeDescriptionOrCategory) {
    const ALCStyle style("body");
    EXPECT_EQ(style.getName(), "body");
    EXPECT_TRUE(style.hasName());
    EXPECT_FALSE(style.hasDescription());
    EXPECT_EQ(style.getDescription(), std::nullopt);
    EXPECT_EQ(style.getCategory(), std::nullopt);
    // The type of a new rule is NONE, and NONE counts as having no type.
    EXPECT_FALSE(style.hasStyleType());
    EXPECT_EQ(style.getStyleType(), ALCStyleType::NONE);
    EXPECT_TRUE(style.isApplicableLevel(ALCStyleLevel::APP_LEVEL));
    EXPECT_FALSE(style.isApplicableLevel(ALCStyleLevel::BOOK_LEVEL));
    EXPECT_FALSE(style.isDefault());
    EXPECT_TRUE(style.getDeclarations().empty());
    // A section heading is an ordinary rule with a blank name; there is no separate class for it.
    EXPECT_TRUE(ALCStyle(" ").isStylesSectionHeading());
}

TEST(ALCStyle, declarations_areReadThroughTheBase) {
    ALCStyle style = makeStyle("p", "font-size: 16px; color:;");
    EXPECT_TRUE(style.hasProperty("Color")); // an empty value still counts
    EXPECT_EQ(style.getPropertyValue("color"), "");
    EXPECT_EQ(style.getPropertyIntegerValue("font-size"), 16);
    // 0 also stands for a property the rule lacks. Where that matters, hasProperty tells the two
    // apart.
    EXPECT_EQ(style.getPropertyIntegerValue("margin"), 0);

    style.setDeclarations("margin: 2px;"); // replaces, not merges
    EXPECT_FALSE(style.hasProperty("font-size"));
    style.removeDeclaration("MARGIN");
    EXPECT_TRUE(style.getDeclarations().empty());
}

TEST(ALCStyle, getCssRule_writesExactSingleAndMultiLineText) {
    struct Case {
        const char* name;
        const char* declarations;
        ALCCssRuleStyle form;
        const char* expected;
    };
    // The multi-line form ends with a line break after the closing brace, the single-line form
    // ends at the brace, so rules written one after another in that form run together. A rule
    // without declarations is still written, with empty braces.
    const Case cases[] = {
        {"div.settings-item", "padding: 16px;", ALCCssRuleStyle::MULTI_LINE,
         "div.settings-item {\r\n    padding: 16px;\r\n}\r\n"},
        {"div.settings-item", "padding: 16px;", ALCCssRuleStyle::SINGLE_LINE, "div.settings-item { padding: 16px; }"},
        {"p.q1", "", ALCCssRuleStyle::MULTI_LINE, "p.q1 {\r\n}\r\n"},
        {"p.q1", "", ALCCssRuleStyle::SINGLE_LINE, "p.q1 { }"},
        {"span.wj", "color: red; font-style:italic", ALCCssRuleStyle::SINGLE_LINE,
         "span.wj { color: red; font-style: italic; }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.declarations);
        EXPECT_EQ(makeStyle(c.name, c.declarations).getCssRule(c.form), c.expected);
    }
}

TEST(ALCStyle, getCssRule_withColorsRefillsTheGivenBuilder) {
    const ALCColorDefs colorDefs = makeThemeColors();
    const ALCStyle title = makeStyle("div.settings-title", "color: SettingsTitleColor;");
    const ALCStyle separator = makeStyle("div.settings-separator", "border-top: 1px solid SettingsSeparatorColor;");
    // The text already in the builder must not show up in the result, so getCssRule has to clear
    // it before it writes.
    std::string builder = "left over";
    EXPECT_EQ(title.getCssRule(&colorDefs, "Dark", ALCCssRuleStyle::MULTI_LINE, builder),
              "div.settings-title {\r\n    color: #FFFFFF;\r\n}\r\n");
    EXPECT_EQ(separator.getCssRule(&colorDefs, "Sepia", ALCCssRuleStyle::SINGLE_LINE, builder),
              "div.settings-separator { border-top: 1px solid #C8B99A; }");
    // After two calls the builder holds only the second rule. A caller that wants to collect
    // several rules must add up the returned texts.
    EXPECT_EQ(builder, "div.settings-separator { border-top: 1px solid #C8B99A; }");
}

// Style names and values come from the edition: one that could end the
// page's style block is refused with a log line, the rest of the rule stays.
TEST(ALCStyle, getCssRule_refusesNamesAndValuesThatAreNoCss) {
    const vellumry::log::Capture log;
    ALCStyle hostileName("p</style><script>alert(1)</script>");
    // The declaration is harmless by itself, so the empty result below is due to the name alone: a
    // refused name drops the entire rule.
    hostileName.addOrModifyDeclaration("color", "red");
    EXPECT_EQ(hostileName.getCssRule(ALCCssRuleStyle::SINGLE_LINE), "");
    EXPECT_TRUE(log.contains("Style refused, its name is no CSS selector: p</style>"));

    // The same check, asked by those that put the rule into a page another
    // way; a name set later is checked again.
    EXPECT_FALSE(hostileName.checkSelectorName());
    // A list of selectors and a quoted attribute value are accepted, even with an apostrophe
    // inside the double quotes. This shows that the check does not simply refuse all quotes.
    hostileName.setName("span.wj, div[title=\"a'b\"]");
    EXPECT_TRUE(hostileName.checkSelectorName());
    // The end of a comment and an opening brace are no part of a selector and could start a rule
    // of their own.
    hostileName.setName("span.x */ body {");
    EXPECT_FALSE(hostileName.checkSelectorName());
    EXPECT_TRUE(log.contains("Style refused, its name is no CSS selector: span.x */ body {"));

    ALCStyle hostileValues("span.wj");
    // Set directly, because the text parser would have cut this value at its semicolon and the
    // check on writing would never see the rest.
    hostileValues.addOrModifyDeclaration("color", "red; } </style><script>alert(1)</script>");
    hostileValues.addOrModifyDeclaration("font-style", "italic");
    // Here the property is at fault, not the value: both sides of a declaration are checked.
    hostileValues.addOrModifyDeclaration("x} body {color", "blue");
    // Refusal works declaration by declaration, so the good one between the two bad ones is still
    // written.
    EXPECT_EQ(hostileValues.getCssRule(ALCCssRuleStyle::SINGLE_LINE), "span.wj { font-style: italic; }");
    EXPECT_TRUE(log.contains("Style declaration refused, it is no CSS property and value: color"));
    EXPECT_TRUE(log.contains("Style declaration refused, it is no CSS property and value: x} body {color"));
}

// An edition's rule may style its text, not lay a link over the page nor
// load a picture from elsewhere: such declarations are left out with a log
// line, and what a raised verse number or a drop cap needs stays.
TEST(ALCStyle, getCssRule_refusesDeclarationsThatCoverThePageOrLoadFromElsewhere) {
    const vellumry::log::Capture log;
    // Only position, z-index and transform are dropped. The offsets stay in the text, since left,
    // top, right and bottom move nothing unless the element is positioned.
    const ALCStyle cover = makeStyle("a.web-link", "position: fixed; left: 0; top: 0; right: 0; bottom: 0; "
                                                   "z-index: 99; transform: scale(50); color: red;");
    EXPECT_EQ(cover.getCssRule(ALCCssRuleStyle::SINGLE_LINE),
              "a.web-link { left: 0; top: 0; right: 0; bottom: 0; color: red; }");
    EXPECT_TRUE(log.contains("Style declaration refused, it could place its element over the page: position"));
    EXPECT_TRUE(log.contains("Style declaration refused, it could place its element over the page: z-index"));
    EXPECT_TRUE(log.contains("Style declaration refused, it could place its element over the page: transform"));

    // position is judged by its value: relative passes here, while fixed was refused above.
    const ALCStyle raised = makeStyle("span.v", "position: relative; top: -0.4em;");
    EXPECT_EQ(raised.getCssRule(ALCCssRuleStyle::SINGLE_LINE), "span.v { position: relative; top: -0.4em; }");
    const ALCStyle dropCap = makeStyle("div.c-drop", "float: left; position: relative; padding-right: 0.3em;");
    EXPECT_EQ(dropCap.getCssRule(ALCCssRuleStyle::SINGLE_LINE),
              "div.c-drop { float: left; position: relative; padding-right: 0.3em; }");

    // The two declarations differ in where the file lies: the one with an https address is
    // dropped, the one with a relative path inside quotes is kept.
    const ALCStyle pictures = makeStyle("body", "background-image: url(https://x.example/a.png); "
                                                "list-style-image: url('images/dot.png');");
    EXPECT_EQ(pictures.getCssRule(ALCCssRuleStyle::SINGLE_LINE), "body { list-style-image: url('images/dot.png'); }");
    EXPECT_TRUE(
        log.contains("Style declaration refused, it loads a file from outside the edition: background-image"));
}

TEST(ALCStyle, swapLeftAndRightProperties_mirrorsPaddingsAlignmentAndFloat) {
    struct Case {
        const char* declarations;
        const char* swapped;
    };
    // With both paddings present the values trade places and the order stays. With only one, it is
    // removed and its counterpart goes to the end, so "padding-left: 3px; color: red;" becomes
    // color first, then padding-right. text-align and float change in place. Margins and borders
    // are not mirrored, and "Left" with a capital is not recognised.
    const Case cases[] = {
        {"padding-left: 3px; padding-right: 5px;", "padding-left: 5px; padding-right: 3px; "},
        {"padding-left: 3px; color: red;", "color: red; padding-right: 3px; "},
        {"padding-right: 1px; text-align: right;", "text-align: left; padding-left: 1px; "},
        {"text-align: left; float: right; margin-left: 2px; border-right: 1px;",
         "text-align: right; float: left; margin-left: 2px; border-right: 1px; "},
        {"text-align: center; float: none;", "text-align: center; float: none; "},
        {"text-align: Left;", "text-align: Left; "},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declarations);
        ALCStyle style = makeStyle("div", c.declarations);
        style.swapLeftAndRightProperties();
        EXPECT_EQ(style.getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE), c.swapped);
    }
}

TEST(ALCStyle, isEqual_comparesNameDescriptionAndDeclarationValues) {
    // Without a description the setter is not called at all, so the cases can set a rule that has
    // none against one whose description is empty or blank.
    const auto rule = [](const char* name, const char* declarations, std::optional<std::string> description) {
        ALCStyle style = makeStyle(name, declarations);
        if (description) {
            style.setDescription(*description);
        }
        return style;
    };
    struct Case {
        const char* label;
        ALCStyle other;
        bool equal;
    };
    ALCStyle base = rule("p", "color: red; margin: 0;", std::nullopt);
    // The order of declarations and the case of a property do not matter, while the name of the
    // rule and the values are compared exactly.
    Case cases[] = {
        {"declarations in another order", rule("p", "margin: 0; color: red;", std::nullopt), true},
        {"empty description equals none", rule("p", "color: red; margin: 0;", ""), true},
        {"blank description equals none", rule("p", "color: red; margin: 0;", "  "), true},
        {"property spelled in other case", rule("p", "COLOR: red; margin: 0;", std::nullopt), true},
        {"value in other case", rule("p", "color: Red; margin: 0;", std::nullopt), false},
        {"name in other case", rule("P", "color: red; margin: 0;", std::nullopt), false},
        {"a description", rule("p", "color: red; margin: 0;", "Paragraph"), false},
        {"one declaration more", rule("p", "color: red; margin: 0; padding: 0;", std::nullopt), false},
        {"another property", rule("p", "color: red; padding: 0;", std::nullopt), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(base.isEqual(c.other), c.equal);
        // Asked in both directions, because a comparison that only walks through its own
        // declarations would miss an extra one on the other side: base has two, the case "one
        // declaration more" has three.
        EXPECT_EQ(c.other.isEqual(base), c.equal);
    }

    // Differs from base in category, type, levels and default flag, none of which isEqual looks
    // at.
    ALCStyle other = rule("p", "margin: 0; color: red;", std::nullopt);
    other.setCategory("custom");
    other.setStyleType(ALCStyleType::CHARACTER_STYLE);
    other.setApplicableLevels({ALCStyleLevel::BOOK_LEVEL});
    other.setIsDefault(true);
    EXPECT_TRUE(base.isEqual(other));
}

TEST(ALCStyle, copyOf_copiesEverythingButTheDefaultFlag) {
    ALCStyle original = makeStyle("ui.menu", "color: red;");
    original.setDescription("Menu");
    original.setCategory("ui");
    original.setStyleType(ALCStyleType::PARAGRAPH_STYLE);
    original.setApplicableLevels({ALCStyleLevel::APP_LEVEL, ALCStyleLevel::BOOK_COLLECTION_LEVEL});
    original.setIsDefault(true);

    ALCStyle copy = ALCStyle::copyOf(&original);
    // isEqual ignores category, type and levels, so these need checks of their own below.
    EXPECT_TRUE(copy.isEqual(original));
    EXPECT_EQ(copy.getCategory(), "ui");
    EXPECT_EQ(copy.getStyleType(), ALCStyleType::PARAGRAPH_STYLE);
    EXPECT_TRUE(copy.isApplicableLevel(ALCStyleLevel::BOOK_COLLECTION_LEVEL));
    // The flag was set on the original, so false here means that copyOf leaves it out on purpose
    // of the copy being an own rule.
    EXPECT_FALSE(copy.isDefault());
    // The copy has declarations of its own; a shared list would turn the original blue as well.
    copy.addOrModifyDeclaration("color", "blue");
    EXPECT_EQ(original.getPropertyValue("color"), "red");

    // A null source gives a fresh rule with a blank name and the usual app level, so the caller
    // gets a usable rule in either case.
    const ALCStyle nameless = ALCStyle::copyOf(nullptr);
    EXPECT_TRUE(nameless.isStylesSectionHeading());
    EXPECT_TRUE(nameless.isApplicableLevel(ALCStyleLevel::APP_LEVEL));
}

TEST(ALCStyle, categoryTests_ignoreCaseButStyleNamePrefixDoesNot) {
    struct Case {
        const char* category;
        bool ui;
        bool custom;
        bool imported;
    };
    // Each category matches at most one of the three tests; "text" and a blank category match
    // none.
    const Case cases[] = {
        {"UI", true, false, false},   {"ui", true, false, false},      {"Custom", false, true, false},
        {"IMPORTED", false, false, true}, {"text", false, false, false}, {" ", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        ALCStyle style("x");
        style.setCategory(c.category);
        EXPECT_EQ(style.isUserInterfaceStyle(), c.ui);
        EXPECT_EQ(style.isCustomStyle(), c.custom);
        EXPECT_EQ(style.isImportedStyle(), c.imported);
    }
    // A rule whose category was never set answers false too.
    EXPECT_FALSE(ALCStyle("x").isUserInterfaceStyle());
    EXPECT_TRUE(ALCCommonStyleName::isUserInterfaceStyle(ALCCommonStyleName::UI_DRAWER_ITEM_ICON));
    // The prefix has to be in lower case, and "ui" by itself is not enough.
    EXPECT_FALSE(ALCCommonStyleName::isUserInterfaceStyle("UI.menu"));
    EXPECT_FALSE(ALCCommonStyleName::isUserInterfaceStyle("ui"));
}

TEST(ALCStyleType, fromString_isExactAndCaseSensitive) {
    EXPECT_EQ(ALCStyleType::fromString("paragraph"), ALCStyleType::PARAGRAPH_STYLE);
    EXPECT_EQ(ALCStyleType::fromString("character"), ALCStyleType::CHARACTER_STYLE);
    // "none" is a known text and gives NONE, whereas an unknown or empty text gives nullopt, so a
    // caller can tell a stated type from a wrong one.
    EXPECT_EQ(ALCStyleType::fromString("none"), ALCStyleType::NONE);
    EXPECT_EQ(ALCStyleType::fromString("Paragraph"), std::nullopt);
    EXPECT_EQ(ALCStyleType::fromString(""), std::nullopt);
    // Each type must survive the way to its text and back, which also guards a type added later.
    for (const ALCStyleType type : ALCStyleType::values()) {
        EXPECT_EQ(ALCStyleType::fromString(type.getText()), type);
    }
    EXPECT_EQ(ALCStyleType::values().size(), 3U);
    EXPECT_EQ(ALCStyleType::values().front(), ALCStyleType::NONE);
    // valueOf takes the name of the constant, fromString the text form. The last check shows that
    // valueOf does not accept the text.
    EXPECT_EQ(ALCStyleType::valueOf("CHARACTER_STYLE"), ALCStyleType::CHARACTER_STYLE);
    EXPECT_EQ(ALCStyleType::valueOf("character"), std::nullopt);
}
