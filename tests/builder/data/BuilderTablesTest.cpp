// The fixed tables and small lists of the builder: store languages, Android
// versions, app order and picture-book items.
#include "builder/data/ALCAndroidVersions.h"
#include "builder/data/ALCAppCompare.h"
#include "builder/data/ALCGooglePlayLanguages.h"
#include "builder/data/ALSBriselBookItems.h"
#include "support/TestAppModel.h"

#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

TEST(ALCGooglePlayLanguages, lookupsByCodeAndDisplayName) {
    using L = ALCGooglePlayLanguages;
    EXPECT_EQ(L::LANGUAGES.size(), 73U);
    EXPECT_EQ(L::LANGUAGES.front().code, "af");
    EXPECT_EQ(L::LANGUAGES.back().displayName, "Zulu - zu");
    std::set<std::string_view> codes;
    for (const auto& row : L::LANGUAGES) {
        EXPECT_TRUE(row.displayName.ends_with(" - " + std::string(row.code))) << row.displayName;
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
    }

    EXPECT_EQ(L::getDisplayNameFromCode("en-GB"), "English (United Kingdom) - en-GB");
    EXPECT_EQ(L::getDisplayNameFromCode("EN-gb"), "English (United Kingdom) - en-GB");
    EXPECT_EQ(L::getDisplayNameFromCode("xx"), std::nullopt);
    EXPECT_EQ(L::getShortDisplayNameFromCode("en-GB"), "English (United Kingdom)");
    EXPECT_EQ(L::getShortDisplayNameFromCode("en-gb"), "English (United Kingdom)");
    EXPECT_EQ(L::getShortDisplayNameFromCode("es-419"), "Spanish (Latin America)");
    EXPECT_EQ(L::getShortDisplayNameFromCode("xx"), std::nullopt);
    EXPECT_EQ(L::getCodeFromDisplayName("french (canada) - fr-ca"), "fr-CA");
    EXPECT_EQ(L::getCodeFromDisplayName("French (Canada)"), std::nullopt);
}

TEST(ALCAndroidVersions, tableAndConstants) {
    using A = ALCAndroidVersions;
    EXPECT_EQ(A::API_NAMES.size(), 28U);
    for (std::size_t i = 0; i < A::API_NAMES.size(); ++i) {
        EXPECT_EQ(A::API_NAMES[i].apiLevel, std::to_string(i + 1));
    }
    EXPECT_EQ(A::API_NAMES[19].version, "L");
    EXPECT_EQ(A::API_NAMES[19].codeName, "Developer Preview");
    EXPECT_EQ(A::API_NAMES[8].version, "2.3-2.3.2");
    EXPECT_EQ(A::API_NAMES[A::KITKAT - 1].codeName, "KitKat");
    EXPECT_EQ(A::API_NAMES[A::LATEST_VERSION - 1].codeName, "Pie");
    EXPECT_EQ(A::LATEST_VERSION, A::PIE);
}

TEST(ALCAppCompare, ordersByProjectNameByCodePoint) {
    const auto compare = [](const std::string& a, const std::string& b) {
        vellumry::test::TestAppDefinition first;
        vellumry::test::TestAppDefinition second;
        first.setProjectName(a);
        second.setProjectName(b);
        return ALCAppCompare::compare(first, second);
    };
    EXPECT_LT(compare("Zulu", "afrikaans"), 0);
    EXPECT_GT(compare("b", "a"), 0);
    EXPECT_EQ(compare("Same", "Same"), 0);
    EXPECT_LT(compare("Apple", "Apples"), 0);
    EXPECT_LT(compare("z", "\xC3\xA9"), 0); // "é" comes after every ASCII letter
}

TEST(ALSBriselBookItems, itemsStartUnselectedWithOnlyTheirFileName) {
    ALSBriselBookItems items;
    ALSBriselBookItem& item = items.add("story1.htm");
    items.add("story2.htm").setSelected(true);
    EXPECT_EQ(item.getFilename(), "story1.htm");
    EXPECT_FALSE(item.getTitle().has_value());
    EXPECT_FALSE(item.getCollection().has_value());
    EXPECT_FALSE(item.isSelected());
    item.setTitle("The Lost Sheep");
    item.setCollection("Parables");
    EXPECT_EQ(items.size(), 2U);
    EXPECT_EQ(items.begin()->getTitle(), "The Lost Sheep");
    EXPECT_TRUE(std::next(items.begin())->isSelected());
}
