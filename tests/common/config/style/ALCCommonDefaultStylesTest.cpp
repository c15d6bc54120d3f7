/*
 * Checks what addDefaultSettingsStyles puts into a style sheet, once starting from an empty sheet
 * and once from a sheet that already holds one of the rules. The first test pins the number, order
 * and shared attributes of the rules, the second which parts of an existing rule are overwritten
 * and which survive.
 */
#include "common/config/style/ALCCommonDefaultStyles.h"

#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::set<ALCStyleLevel> kAppLevelOnly{ALCStyleLevel::APP_LEVEL};

} // namespace

TEST(ALCCommonDefaultStyles, addDefaultSettingsStyles_onEmptySheetAddsTheHeadingAndTwelveRules) {
    ALCStyles styles;
    ALCCommonDefaultStyles::addDefaultSettingsStyles(styles);

    // One heading plus twelve rules. The check is fatal because the entries at 0 and 12 are
    // dereferenced below.
    ASSERT_EQ(styles.size(), 13U);
    const ALCStyle& heading = *styles.get(0);
    EXPECT_TRUE(heading.isStylesSectionHeading());
    EXPECT_EQ(heading.getDescription(), "Settings");
    // The loop includes the heading, so it too must carry the default flag, the category and the
    // level.
    for (const ALCStyle& style : styles) {
        SCOPED_TRACE(style.getName());
        EXPECT_TRUE(style.isDefault());
        EXPECT_EQ(style.getCategory(), "text");
        EXPECT_EQ(style.getApplicableLevels(), kAppLevelOnly);
    }
    EXPECT_EQ(styles.get(12)->getName(), "div.settings-radio-left");

    const ALCStyle* body = styles.getStyle("body.settings");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getDescription(), "Settings Body");
    EXPECT_EQ(body->getDeclarations().size(), 6U);
    EXPECT_EQ(body->getPropertyValue("margin-left"), "0");
    EXPECT_EQ(body->getPropertyValue("background-color"), "BackgroundColor");
    EXPECT_EQ(styles.getStyle("div.settings-separator")->getPropertyValue("border-top"),
              "1px solid SettingsSeparatorColor");
}

TEST(ALCCommonDefaultStyles, addDefaultSettingsStyles_replacesTheDeclarationsOfARuleTheSheetHas) {
    ALCStyles styles;
    ALCStyle& item = styles.addStyle("div.settings-item", "Item", "margin: 4px;", "custom");
    // Level and category differ from the defaults, so the checks below can tell an overwritten
    // attribute from an untouched one.
    item.setApplicableLevels({ALCStyleLevel::BOOK_LEVEL});
    ALCCommonDefaultStyles::addDefaultSettingsStyles(styles);

    // Still 13 entries: the existing rule is reused, not added again.
    ASSERT_EQ(styles.size(), 13U);
    EXPECT_EQ(styles.get(0), &item); // keeps its place
    EXPECT_EQ(item.getDescription(), "Item");
    EXPECT_EQ(item.getDeclarations().size(), 1U);
    EXPECT_EQ(item.getPropertyValue("padding"), "16px");
    EXPECT_FALSE(item.getPropertyValue("margin").has_value());
    EXPECT_TRUE(item.isDefault());
    EXPECT_EQ(item.getCategory(), "text");
    EXPECT_EQ(item.getApplicableLevels(), kAppLevelOnly);
}
