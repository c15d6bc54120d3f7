/*
 * Checks the table of default interface strings and the function that copies its rows into a set
 * of translation mappings. The table is read directly once, for its row counts and the uniqueness
 * of its ids; the other tests start from a fresh ALCTranslationMappings, fill it for one app kind
 * and look the results up by index, by id or by language. The counts tie the tests together: QVT
 * takes every row and WMX a subset, so adding or removing a row means changing the totals here in
 * more than one test.
 */
#include "scripture/config/ALSDefaultStrings.h"

#include "common/config/ALCTranslationMappings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

using vellumry::AppKind;

// Counts rows by kind straight from the table, so a wrong kind flag shows up here even if the
// copying code is right. Every row must include QVT, which makes the WMX set a subset: 65 of 110
// rows are for both, leaving 45 for QVT alone.
TEST(ALSDefaultStrings, table_holdsTheStatedRowsForEachKind) {
    int forBoth = 0;
    std::set<std::string_view> ids;
    for (const auto& row : ALSDefaultStrings::DEFAULT_STRINGS) {
        SCOPED_TRACE(std::string(row.id));
        EXPECT_TRUE(vellumry::includes(row.kinds, AppKind::QVT));
        EXPECT_FALSE(row.text.empty());
        // insert() reports false in its second member when the id was already in the set.
        EXPECT_TRUE(ids.insert(row.id).second) << "id stands twice";
        forBoth += vellumry::includes(row.kinds, AppKind::WMX) ? 1 : 0;
    }
    EXPECT_EQ(ALSDefaultStrings::DEFAULT_STRINGS.size(), 110U);
    EXPECT_EQ(forBoth, 65);
}

// Rows are appended in table order, so the first and last ids pin both ends, and each mapping
// starts with exactly one translation, in English.
TEST(ALSDefaultStrings, addDefaultTranslations_forQvtAddsOneEnglishMappingPerRow) {
    ALCTranslationMappings mappings;
    ALSDefaultStrings::addDefaultTranslations(mappings, AppKind::QVT);

    ASSERT_EQ(mappings.size(), 110U);
    EXPECT_EQ(mappings.get(0)->getId(), "Menu_Contents");
    EXPECT_EQ(mappings.get(109)->getId(), "Version_Number");
    // The size is asserted before at(0) is used, so a mapping without translations ends the test
    // instead of throwing.
    for (const ALCTranslationMapping& mapping : mappings) {
        SCOPED_TRACE(mapping.getId());
        ASSERT_EQ(mapping.getTranslations().size(), 1U);
        EXPECT_EQ(mapping.getTranslations().at(0)->getLanguage(), "en");
    }
    struct Expected {
        std::string_view id;
        std::string_view text;
    };
    const Expected expected[] = {
        {"Menu_Contents", "Contents"},
        {"Search_Number_Found", "Found: %,d"},
        {"Audio_Downloading", "Downloading %book %chapter..."},
        {"Version_Number", "Version %s"},
        {"Editor_Insert_Footnote", "Footnote (\\f ...\\f*)"},
        {"Editor_Insert_Other", "Other (\\)"},
        {"Menu_Layout", "Language & Layout"},
        // Ids that share a text keep mappings of their own.
        {"Search", "Search"},
        {"Search_Again_Button", "Search"},
        {"Menu_Edit", "Edit"},
        {"Annotation_Menu_Edit", "Edit"},
    };
    for (const Expected& string : expected) {
        SCOPED_TRACE(std::string(string.id));
        EXPECT_EQ(mappings.getTranslatedString(string.id, "en"), string.text);
    }
}

TEST(ALSDefaultStrings, addDefaultTranslations_forWmxAddsOnlyTheRowsForBothKinds) {
    ALCTranslationMappings mappings;
    ALSDefaultStrings::addDefaultTranslations(mappings, AppKind::WMX);

    EXPECT_EQ(mappings.size(), 65U);
    // These ids belong to rows for QVT alone, so they must be absent here, not merely empty.
    for (const std::string_view id : {"Menu_History", "Selector_Book", "Layout_Two_Pane", "Annotation_Notes",
                                      "Settings_Verse_Numbers", "Editor_Insert"}) {
        EXPECT_FALSE(mappings.hasTranslations(id)) << id;
    }
    EXPECT_EQ(mappings.getTranslatedString("Settings_Keep_Screen_On", "en"), "Keep screen on");
}

TEST(ALSDefaultStrings, defaultText_takesATranslationBesideIt) {
    ALCTranslationMappings mappings;
    ALSDefaultStrings::addDefaultTranslations(mappings, AppKind::QVT);
    mappings.addOrModifyTranslation("fr", "Menu_About", "\xC3\x80 propos");

    EXPECT_EQ(mappings.size(), 110U);
    EXPECT_EQ(mappings.getTranslatedString("Menu_About", "en"), "About");
    EXPECT_EQ(mappings.getTranslatedString("Menu_About", "fr"), "\xC3\x80 propos");
    // Lookups without a language argument use the one set here. They do not fall back to English,
    // so an id with no French text gives nullopt.
    mappings.setLanguage("fr");
    EXPECT_EQ(mappings.getTranslatedString("Menu_About"), "\xC3\x80 propos");
    EXPECT_EQ(mappings.getTranslatedString("Menu_Search"), std::nullopt); // no French text given
}

TEST(ALSDefaultStrings, addDefaultTranslations_appendsEvenWhenTheIdIsThere) {
    ALCTranslationMappings mappings;
    mappings.add("Menu_About").addTranslation("en", "Info");
    ALSDefaultStrings::addDefaultTranslations(mappings, AppKind::WMX);

    EXPECT_EQ(mappings.size(), 66U);
    // The mapping added by hand keeps index 0 and pushes the table's rows up by one, so the
    // default one lands at 4. Both stay, giving 1 + 65 = 66.
    EXPECT_EQ(mappings.get(4)->getId(), "Menu_About"); // after Contents, Search and Settings
    EXPECT_EQ(mappings.get(4)->getTranslations().at(0)->getText(), "About");
}
