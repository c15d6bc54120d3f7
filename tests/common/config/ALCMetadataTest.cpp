/*
 * Checks that metadata items are identified by name and language together, and that a missing
 * language, an empty one and a blank one are kept apart. Items are written with addOrModifyItem
 * and read back with getItem, getItemContent or by position.
 */
#include "common/config/ALCMetadata.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

TEST(ALCMetadata, addOrModifyKeepsOneItemPerNameAndLanguage) {
    ALCMetadata metadata;
    metadata.addOrModifyItem(ALCMetadata::COPYRIGHT_TEXT, "A");
    metadata.addOrModifyItem(ALCMetadata::COPYRIGHT_TEXT, "B");
    metadata.addOrModifyItem(ALCMetadata::COPYRIGHT_TEXT, "en", "C");
    metadata.addOrModifyItem(ALCMetadata::COPYRIGHT_TEXT, "en", "D");
    metadata.addOrModifyItem(ALCMetadata::LICENCE_TEXT, "fr", "E");
    // Five calls leave three items: "B" replaces "A" and "D" replaces "C", while the item without
    // a language and the "en" item stay separate.
    ASSERT_EQ(metadata.size(), 3U);
    EXPECT_EQ(metadata.getItemContent("copyright-text"), "B");
    EXPECT_EQ(metadata.getItem("copyright-text", "en")->getContent(), "D");
    // Items keep the order of their first adding, and a position past the end gives null.
    EXPECT_EQ(metadata.at(2)->getName(), "license-text");
    EXPECT_EQ(metadata.at(3), nullptr);
}

TEST(ALCMetadata, lookupsMatchNameAndLanguageExactly) {
    ALCMetadata metadata;
    metadata.addOrModifyItem("copyright-text", "en", "English");
    metadata.addOrModifyItem("copyright-audio", "", "Empty language");
    metadata.addOrModifyItem("license-text", "Plain");

    struct Case {
        const char* name;
        std::optional<std::string_view> language;
        const char* content; // nullptr: not found
    };
    // There is no fallback in either direction: asking without a language does not find the "en"
    // item, and asking for "en" does not find the plain one. An empty language is a value of its
    // own, not the same as none.
    const Case cases[] = {
        {"copyright-text", std::nullopt, nullptr},
        {"copyright-text", "en", "English"},
        {"copyright-text", "EN", nullptr},
        {"Copyright-Text", "en", nullptr},
        {"copyright-audio", std::nullopt, nullptr},
        {"copyright-audio", "en", nullptr},
        {"copyright-audio", "", "Empty language"},
        {"license-text", std::nullopt, "Plain"},
        {"license-text", "en", nullptr},
    };
    for (const auto& c : cases) {
        // The quotes make an empty language visible in the trace, next to "none" for a missing
        // one.
        SCOPED_TRACE(std::string(c.name) + " / " + (c.language ? "'" + std::string(*c.language) + "'" : "none"));
        const ALCMetadataItem* item = metadata.getItem(c.name, c.language);
        if (c.content == nullptr) {
            EXPECT_EQ(item, nullptr);
        } else {
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getContent(), c.content);
        }
    }
    EXPECT_EQ(metadata.getItemContent("copyright-text"), std::nullopt);
    EXPECT_EQ(metadata.getItemContent("license-text"), "Plain");
}

TEST(ALCMetadataItem, hasLanguageOnlyForNonBlankLanguage) {
    ALCMetadataItem item("copyright-text", "x");
    EXPECT_EQ(item.getLanguage(), std::nullopt);
    EXPECT_FALSE(item.hasLanguage());
    // A blank language is stored and returned unchanged; only hasLanguage treats it as missing.
    item.setLanguage(" ");
    EXPECT_EQ(item.getLanguage(), std::optional<std::string>(" "));
    EXPECT_FALSE(item.hasLanguage());
    item.setLanguage("en");
    EXPECT_TRUE(item.hasLanguage());
    item.setLanguage(std::nullopt);
    EXPECT_FALSE(item.getLanguage().has_value());
}
