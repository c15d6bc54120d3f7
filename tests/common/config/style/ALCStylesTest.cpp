/*
 * Checks the style sheet: an ordered list of rules and section headings with a lookup by name that
 * ignores case. The lookup remembers spellings it was asked for, so several tests ask for a rule
 * under a second spelling before removing it; an entry left behind would then show up as a rule
 * that is gone. Other tests cover merging levels, sharing rules between sheets, copying, and
 * dropping headings that have no rules left. Near the end a whole sheet is written in the colors
 * of each theme.
 */
#include "common/config/style/ALCStyles.h"

#include "ThemeColors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Names of the sheet's rules in order; a section heading shows as "#" and
// its description.
std::vector<std::string> namesOf(const ALCStyles& styles) {
    std::vector<std::string> names;
    for (const ALCStyle& style : styles) {
        names.push_back(style.isStylesSectionHeading() ? "#" + style.getDescription().value_or("") : style.getName());
    }
    return names;
}

// A few of the settings-page rules, under their heading.
void addSettingsRules(ALCStyles& styles) {
    // The heading comes first because a heading covers the rules that follow it, up to the next
    // heading.
    styles.addStyleSectionHeading("Settings");
    styles.addStyle("body.settings", "Settings Body", "margin-top: 6px; background-color: BackgroundColor;", "text");
    styles.addStyle("div.settings-separator", "Settings Separator", "border-top: 1px solid SettingsSeparatorColor;",
                    "text");
    styles.addStyle("div.settings-title", "Settings Item Title", "color: SettingsTitleColor;", "text");
}

} // namespace

TEST(ALCStyles, getStyle_findsIgnoringCaseAndRemembersTheSpellingAsked) {
    ALCStyles styles;
    ALCStyle& body = styles.addStyle("body");
    EXPECT_EQ(styles.getStyle("BODY"), &body);
    // Asked a second time on purpose: the answer for a spelling already seen must be the same rule
    // as the first search found.
    EXPECT_EQ(styles.getStyle("BODY"), &body);
    EXPECT_TRUE(styles.hasStyle("Body"));
    EXPECT_EQ(styles.getStyle(""), nullptr);
    EXPECT_EQ(styles.getStyle("  "), nullptr);
    EXPECT_EQ(styles.getStyle("p"), nullptr);

    // The heading is stored with a blank name, yet a blank name must not find it.
    styles.addStyleSectionHeading("Text");
    EXPECT_EQ(styles.getStyle(""), nullptr); // headings have no name to find
}

TEST(ALCStyles, addStyle_twiceKeepsBothAndTheExactNameFindsTheNewer) {
    ALCStyles styles;
    // The references are compared after more rules have been added, so a rule must keep its
    // address while the sheet grows.
    ALCStyle& first = styles.addStyle("p");
    ALCStyle& second = styles.addStyle("p");
    EXPECT_EQ(styles.size(), 2U);
    EXPECT_EQ(styles.getStyle("p"), &second);
    // "P" matches neither rule exactly, so the search ignoring case runs through the list and
    // meets the older one first.
    EXPECT_EQ(styles.getStyle("P"), &first);
    // getOrAddStyle adds a rule only if the name is not found; "q" below is such a case, "p" is
    // not.
    EXPECT_EQ(&styles.getOrAddStyle("p"), &second);
    EXPECT_EQ(styles.size(), 2U);
    styles.getOrAddStyle("q");
    EXPECT_EQ(namesOf(styles), (std::vector<std::string>{"p", "p", "q"}));
}

TEST(ALCStyles, addStyleWithText_overridesGivenPropertiesAndKeepsOthers) {
    ALCStyles styles;
    styles.addStyle("body", "Body", "font-size: 16px; color: black;", "text");
    // Given declaration text, addStyle looks for the rule first, ignoring case, and changes it
    // instead of adding another. font-size is overwritten in place and color stays, but
    // description and category are reset to empty.
    ALCStyle& body = styles.addStyle("BODY", "font-size: 20px;");
    EXPECT_EQ(styles.size(), 1U);
    EXPECT_EQ(body.getName(), "body");
    EXPECT_EQ(body.getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE), "font-size: 20px; color: black; ");
    EXPECT_EQ(body.getDescription(), "");
    EXPECT_EQ(body.getCategory(), "");

    // A null result means that the rule was already there and has been left as it was, so color
    // stays black.
    EXPECT_EQ(styles.addStyleIfNotAlready("body", "Other", "color: red;"), nullptr);
    EXPECT_EQ(body.getPropertyValue("color"), "black");
    ALCStyle* added = styles.addStyleIfNotAlready("p", "Paragraph", "margin: 0;");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getDescription(), "Paragraph");
    EXPECT_EQ(added->getCategory(), "");
    EXPECT_EQ(styles.getStyle("p"), added);
}

TEST(ALCStyles, removeStyle_leavesNoLookupOfTheRemovedRule) {
    ALCStyles styles;
    styles.addStyle("body");
    styles.addStyle("p");
    ASSERT_NE(styles.getStyle("BODY"), nullptr); // cached under a second spelling
    // Both spellings must be forgotten, the exact one and the one remembered from the lookup
    // above.
    styles.removeStyle("body");
    EXPECT_EQ(styles.getStyle("body"), nullptr);
    EXPECT_EQ(styles.getStyle("BODY"), nullptr);
    EXPECT_EQ(namesOf(styles), std::vector<std::string>{"p"});

    styles.removeStyle("missing");
    EXPECT_EQ(styles.size(), 1U);
}

TEST(ALCStyles, removeStyle_takesThatVeryRuleNotAnEqualOne) {
    ALCStyles styles;
    ALCStyle& first = styles.addStyle("p");
    ALCStyle& second = styles.addStyle("p");
    second.setCategory("custom"); // still equal: category plays no part
    ASSERT_TRUE(first.isEqual(second));

    // Given a pointer, removal goes by identity. Going by isEqual would take the first rule, which
    // is equal and comes earlier.
    styles.removeStyle(&second);
    ASSERT_EQ(styles.size(), 1U);
    EXPECT_EQ(styles.get(0), &first);
    // The exact name found the second rule until now, so the lookup has to fall back to the one
    // that remains.
    EXPECT_EQ(styles.getStyle("p"), &first);

    const ALCStyle stranger("p"); // equal, but not in the sheet
    // Neither a rule from outside the sheet nor a null pointer removes anything.
    styles.removeStyle(&stranger);
    styles.removeStyle(nullptr);
    EXPECT_EQ(styles.size(), 1U);
}

TEST(ALCStyles, mergeStyles_laterLevelsWinPropertyByProperty) {
    ALCStyles styles;
    ALCStyle& app = styles.addStyle("p", "Paragraph", "font-size: 16px; color: black; margin: 0;", "text");
    const ALCStyle collection = [] {
        ALCStyle style("p");
        style.setDeclarations("font-size: 18px;");
        return style;
    }();
    const ALCStyle book = [] {
        ALCStyle style("p");
        style.setDeclarations("color: red; text-indent: 1em;");
        return style;
    }();

    // The collection raises font-size from 16px to 18px, the book turns color from black to red
    // and adds text-indent at the end, and margin comes through from the app. Overridden
    // properties keep their place.
    const ALCStyle merged = ALCStyles::mergeStyles(&app, &collection, &book);
    EXPECT_EQ(merged.getCssRule(ALCCssRuleStyle::SINGLE_LINE),
              "p { font-size: 18px; color: red; margin: 0; text-indent: 1em; }");
    EXPECT_EQ(merged.getDescription(), "Paragraph");
    // Merging works on a copy: the app rule keeps its values and the sheet gets no new entry.
    EXPECT_EQ(app.getPropertyValue("font-size"), "16px");
    EXPECT_EQ(styles.size(), 1U);

    // A missing level is skipped, so font-size stays at the 16px of the app rule.
    EXPECT_EQ(ALCStyles::mergeStyles(&app, nullptr, &book).getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE),
              "font-size: 16px; color: red; margin: 0; text-indent: 1em; ");
    // The name comes from the first level alone. Without it the result is nameless, although the
    // collection rule is called "p", but the declarations are still merged in.
    const ALCStyle fromNothing = ALCStyles::mergeStyles(nullptr, &collection);
    EXPECT_TRUE(fromNothing.isStylesSectionHeading());
    EXPECT_EQ(fromNothing.getPropertyValue("font-size"), "18px");
}

TEST(ALCStyles, removeSectionHeadingsWithNoStyles_dropsOnlyEmptyHeadings) {
    struct Case {
        const char* label;
        std::vector<std::string> rules; // "#" starts a heading
        std::vector<std::string> kept;
    };
    // In the first case H1 is followed directly by another heading and H3 by the end of the list,
    // so both go and H2 stays. In the second case the two headings are equal and only the later
    // one is empty, so removal must pick that very entry and not an equal one.
    const Case cases[] = {
        {"empty first and last", {"#H1", "#H2", "R", "#H3"}, {"#H2", "R"}},
        {"equal heading with rules stays", {"#A", "R", "#A"}, {"#A", "R"}},
        {"rules before any heading", {"R", "#A", "S"}, {"R", "#A", "S"}},
        {"only headings", {"#A", "#B"}, {}},
        {"empty list", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ALCStyles styles;
        for (const std::string& rule : c.rules) {
            if (rule.starts_with('#')) {
                styles.addStyleSectionHeading(rule.substr(1));
            } else {
                styles.addStyle(rule);
            }
        }
        ALCStyles::removeSectionHeadingsWithNoStyles(styles);
        EXPECT_EQ(namesOf(styles), c.kept);
    }
}

TEST(ALCStyles, getStylesForCategory_sharesTheVeryRules) {
    ALCStyles styles;
    styles.addStyleSectionHeading("Text");
    styles.addStyle("p", "", "margin: 0;", "text");
    styles.addStyleSectionHeading("Interface");
    styles.addStyle("ui.menu", "", "color: red;", "ui");
    styles.addStyle("ui.tabs", "", "color: blue;", "UI");

    // The category is compared exactly, so ui.tabs with its "UI" is not part of the result.
    ALCStyles ui = styles.getStylesForCategory("ui");
    EXPECT_EQ(namesOf(ui), std::vector<std::string>{"ui.menu"});
    // The category sheet holds the same rule objects, not copies, so a change made through it
    // appears in the full sheet.
    ui.get(0)->addOrModifyDeclaration("color", "green");
    EXPECT_EQ(styles.getStyle("ui.menu")->getPropertyValue("color"), "green");
    EXPECT_TRUE(styles.getStylesForCategory("imported").empty());
    EXPECT_TRUE(styles.hasStyleOfCategory("UI"));
    // "Text" is only the description of a heading; the category of the rule is spelled "text".
    EXPECT_FALSE(styles.hasStylesForCategory("Text"));

    // Asks for the rule before it is removed, so that a lookup entry left behind would be noticed
    // below.
    ASSERT_NE(styles.getStyle("ui.menu"), nullptr);
    // Only rules of exactly this category go. The Interface heading stays, since ui.tabs still
    // follows it.
    styles.removeStylesForCategory("ui");
    EXPECT_EQ(namesOf(styles), (std::vector<std::string>{"#Text", "p", "#Interface", "ui.tabs"}));
    EXPECT_EQ(styles.getStyle("ui.menu"), nullptr);
    EXPECT_EQ(ui.get(0)->getName(), "ui.menu"); // the category sheet still holds its rule
}

TEST(ALCStyles, removeStylesFromList_removesEqualRulesThenEmptyHeadings) {
    ALCStyles styles;
    addSettingsRules(styles);
    styles.addStyleSectionHeading("Text");
    styles.addStyle("p", "", "margin: 0;", "text");

    ALCStyles unwanted;
    // Differs from the rule in the sheet in the order of its declarations and in its category, and
    // still counts as equal.
    unwanted.addStyle("body.settings", "Settings Body", "background-color: BackgroundColor; margin-top: 6px;", "");
    unwanted.addStyle("div.settings-separator", "Settings Separator", "border-top: 1px solid SettingsSeparatorColor;",
                      "");
    unwanted.addStyle("div.settings-title", "Settings Item Title", "color: SettingsTitleColor;", "");
    unwanted.addStyle("p", "", "margin: 1px;", ""); // a different value: not equal

    ASSERT_NE(styles.getStyle("DIV.SETTINGS-TITLE"), nullptr);
    // All three settings rules find an equal one in the unwanted list, which leaves their heading
    // without rules, so it goes as well. p stays because its margin is 0 and not 1px, and it keeps
    // the Text heading alive.
    ALCStyles::removeStylesFromList(styles, unwanted);
    EXPECT_EQ(namesOf(styles), (std::vector<std::string>{"#Text", "p"}));
    EXPECT_EQ(styles.getStyle("DIV.SETTINGS-TITLE"), nullptr);
}

TEST(ALCStyles, getStyleSectionHeadingFromDescription_matchesExactly) {
    ALCStyles styles;
    addSettingsRules(styles);
    ALCStyle* heading = styles.getStyleSectionHeadingFromDescription("Settings");
    ASSERT_NE(heading, nullptr);
    // The heading was added without setting the flag, so addStyleSectionHeading marks it as
    // default itself.
    EXPECT_TRUE(heading->isDefault());
    EXPECT_EQ(styles.getStyleSectionHeadingFromDescription("settings"), nullptr);
    EXPECT_EQ(styles.getStyleSectionHeadingFromDescription("Settings Body"), nullptr); // a rule, not a heading
    EXPECT_EQ(styles.getStyleSectionHeadingFromDescription(" "), nullptr);
}

TEST(ALCStyles, copyOf_swapsRightToLeftWithoutTouchingTheOriginal) {
    ALCStyles styles;
    ALCStyle& verse = styles.addStyle("div.c-drop", "", "padding-left: 2px; float: left;", "text");
    verse.setIsDefault(true);

    // Unlike a category sheet, this one gets rules of its own, so mirroring them cannot reach the
    // original.
    ALCStyles rightToLeft = ALCStyles::copyOf(styles);
    rightToLeft.swapLeftAndRightStyles();
    ASSERT_NE(rightToLeft.getStyle("DIV.C-DROP"), nullptr);
    // The single padding is removed and comes back as padding-right at the end, which is why float
    // now stands first.
    EXPECT_EQ(rightToLeft.getStyle("div.c-drop")->getCssRule(ALCCssRuleStyle::SINGLE_LINE),
              "div.c-drop { float: right; padding-right: 2px; }");
    // The flag was set on the original rule and is not carried over to the copy.
    EXPECT_FALSE(rightToLeft.get(0)->isDefault());
    EXPECT_EQ(verse.getCssRule(ALCCssRuleStyle::SINGLE_LINE), "div.c-drop { padding-left: 2px; float: left; }");
}

TEST(ALCStyles, sheetRules_writeWithTheColorsOfEachTheme) {
    const ALCColorDefs colorDefs = makeThemeColors();
    ALCStyles styles;
    addSettingsRules(styles);
    // The app definition then overrides one property of a default rule.
    styles.getOrAddStyle("body.settings").addOrModifyDeclaration("margin-top", "8px");

    struct Case {
        const char* theme;
        const char* css;
    };
    const Case cases[] = {
        {"Normal",
         "body.settings { margin-top: 8px; background-color: #FFFFFF; }"
         "div.settings-separator { border-top: 1px solid #CCCCCC; }"
         "div.settings-title { color: #000000; }"},
        {"Sepia",
         "body.settings { margin-top: 8px; background-color: #F5ECD7; }"
         "div.settings-separator { border-top: 1px solid #C8B99A; }"
         "div.settings-title { color: #5B4636; }"},
        {"Dark",
         "body.settings { margin-top: 8px; background-color: #000000; }"
         "div.settings-separator { border-top: 1px solid #444444; }"
         "div.settings-title { color: #FFFFFF; }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        std::string css;
        // One builder serves all rules. Each call refills it, so the page text has to be collected
        // from the returned strings.
        std::string builder;
        for (const ALCStyle& style : styles) {
            // The heading has no name and therefore no selector to write.
            if (style.hasName()) {
                css += style.getCssRule(&colorDefs, c.theme, ALCCssRuleStyle::SINGLE_LINE, builder);
            }
        }
        EXPECT_EQ(css, c.css);
    }
}

TEST(ALCStyles, clear_forgetsRulesAndLookups) {
    ALCStyles styles;
    styles.addStyle("body");
    // Fills the lookup with a second spelling, so the check after clear covers remembered entries
    // as well as the list.
    ASSERT_NE(styles.getStyle("BODY"), nullptr);
    styles.clear();
    EXPECT_TRUE(styles.empty());
    EXPECT_EQ(styles.getStyle("BODY"), nullptr);
}
