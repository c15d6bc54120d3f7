/*
 * Parses a project settings file into a store of names and texts, then reads values back by names
 * written in different cases. The last step empties the store.
 */
#include "builder/parser/project/ALSWendrickProjectSettingsParser.h"

#include "builder/parser/project/ALSWendrickProjectSettings.h"
#include "support/TestData.h"

#include <memory>
#include <sstream>

#include <gtest/gtest.h>

TEST(ALSWendrickProjectSettingsParser, storesEachElementsTextUnderItsNameInAnyCase) {
    ALSWendrickProjectSettings settings;
    ALSWendrickProjectSettingsParser parser;
    parser.setProjectSettings(&settings);
    parser.setInputStream(std::make_unique<std::istringstream>(
        vellumry::test::readFile(vellumry::test::dataPath("builder/project/Settings.xml"))));
    ASSERT_TRUE(parser.parse()) << parser.getErrorMessage().value_or("");

    EXPECT_EQ(settings.getValue("NAME"), "WEBX");
    EXPECT_EQ(settings.getValue("name"), "WEBX");
    EXPECT_EQ(settings.getValue("FullName"), "World English Bible (excerpt)");
    EXPECT_EQ(settings.getValue("versification"), "4");
    EXPECT_EQ(settings.getValue("LanguageIsoCode"), "en:::");
    // An element without text is stored with an empty value, which differs from a name that was
    // not stored: that one gives no value at all.
    EXPECT_EQ(settings.getValue("Naming"), ""); // attributes only
    EXPECT_EQ(settings.getValue("Encoding"), "65002");
    // This lookup gives no value, so no setting was stored under that name.
    EXPECT_FALSE(settings.getValue("ScriptureText").has_value());
    EXPECT_FALSE(settings.getValue("Missing").has_value());

    settings.clear();
    EXPECT_TRUE(settings.isEmpty());
}
