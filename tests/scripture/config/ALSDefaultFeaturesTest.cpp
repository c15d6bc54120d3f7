/*
 * Checks the tables of default features and the functions that append them to a feature list. For
 * an app, the whole default table is appended, and WMX then changes some of those values in place;
 * the EPUB and book collection defaults are separate, shorter tables with their own functions.
 * Each test starts from its own list and reads values back by name, so both the size of the list
 * and the entry that a lookup finds are part of what is pinned down.
 */
#include "scripture/config/ALSDefaultFeatures.h"

#include "common/config/ALCFeatures.h"
#include "common/utils/Utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

using vellumry::AppKind;

namespace {

// Both views point at string literals in the tests, so a row owns nothing.
struct Expected {
    std::string_view name;
    std::string_view value;
};

void expectValues(const ALCFeatures& features, std::initializer_list<Expected> expected) {
    for (const Expected& feature : expected) {
        SCOPED_TRACE(std::string(feature.name));
        // ASSERT leaves only this helper, not the test that called it: the remaining rows are
        // skipped, but the caller carries on.
        ASSERT_TRUE(features.featureExists(feature.name));
        EXPECT_EQ(features.getValue(feature.name), feature.value);
    }
}

} // namespace

TEST(ALSDefaultFeatures, tables_holdTheirStatedRows) {
    EXPECT_EQ(ALSDefaultFeatures::appDefaults().size(), 82U);
    EXPECT_EQ(ALSDefaultFeatures::wmxOverrides().size(), 24U);
    EXPECT_EQ(ALSDefaultFeatures::epubDefaults().size(), 3U);
    EXPECT_EQ(ALSDefaultFeatures::bookCollectionDefaults().size(), 8U);

    // A set drops repeated names, so comparing its size with the table's reveals duplicates: 82
    // rows, 81 names.
    std::set<std::string_view> appNames;
    for (const auto& feature : ALSDefaultFeatures::appDefaults()) {
        appNames.insert(feature.name);
    }
    EXPECT_EQ(appNames.size(), 81U); // "settings-audio-download-mode" stands twice
    for (const auto& feature : ALSDefaultFeatures::wmxOverrides()) {
        // An override changes a feature that is already in the list, so each name needs a
        // counterpart among the app defaults.
        EXPECT_TRUE(appNames.contains(feature.name)) << feature.name;
    }
}

TEST(ALSDefaultFeatures, addDefaultFeatures_forQvtAppendsEveryAppDefaultInOrder) {
    ALCFeatures features;
    ALSDefaultFeatures::addDefaultFeatures(features, AppKind::QVT);

    // Both rows of the repeated name are appended, so the list has 82 entries and not 81. The
    // ASSERT also guards the access to index 81 below.
    ASSERT_EQ(features.size(), 82U);
    EXPECT_EQ(features.at(0)->getName(), "app-layout-direction");
    EXPECT_EQ(features.at(81)->getName(), "share-apk-file");
    expectValues(features, {
                               {"settings-audio-download-mode", "true"},
                               {"start-at-reference", ""},
                               {"chapter-number-format", "drop-cap"},
                               {"audio-seekbar-style", "if-no-timing-info"},
                               {"audio-download-mode", "prompt"},
                               {"audio-phrase-end-chars", ". ? ! : ; ,"},
                               {"annotation-bookmarks", "true"},
                               {"editor-folder", "Scripture Editor"},
                           });
    // The same lookup by name, with the stored value read as a number.
    EXPECT_EQ(features.getIntegerValue("splash-screen-duration"), 800);
    EXPECT_EQ(features.getIntegerValue("text-size-max"), 60);
}

TEST(ALSDefaultFeatures, accentsToRemove_keepsBackslashesAndPrecomposedLetters) {
    ALCFeatures features;
    ALSDefaultFeatures::addDefaultFeatures(features, AppKind::QVT);

    const std::string value = features.getValue("search-accents-to-remove");
    EXPECT_EQ(value, "\\u0300 \\u0301 \\u0302 \xC3\xA1>a \xC3\xA0>a \xC3\xA8>e \xC3\xA9>e");
    // Three escapes of 6 characters, four pairs of 3 and six spaces: 18 + 12 + 6 = 36. Each
    // accented letter is two bytes but one code point, so a byte count would give 40.
    EXPECT_EQ(vellumry::utf8::codePointCount(value), 36U);
}

TEST(ALSDefaultFeatures, addDefaultFeatures_forWmxOverridesWithoutAddingFeatures) {
    ALCFeatures features;
    ALSDefaultFeatures::addDefaultFeatures(features, AppKind::WMX);

    // The same size as for QVT: overrides replace values and append nothing.
    EXPECT_EQ(features.size(), 82U);
    for (const auto& feature : ALSDefaultFeatures::wmxOverrides()) {
        EXPECT_EQ(features.getValue(feature.name), feature.value) << feature.name;
    }
    // The first two differ from the QVT results above, where they are "true" and "drop-cap".
    expectValues(features, {
                               {"annotation-bookmarks", "false"},
                               {"chapter-number-format", "none"},
                               {"book-swipe-between-books", "true"},
                               {"settings-verse-numbers", "false"},
                               {"search", "true"},
                               {"settings-audio-speed", "true"},
                           });
}

TEST(ALSDefaultFeatures, addDefaultFeatures_onAListWithTheNameMakesTheDefaultTheOneFound) {
    ALCFeatures features;
    features.add("search", "false");
    ALSDefaultFeatures::addDefaultFeatures(features, AppKind::QVT);

    // The earlier entry is neither replaced nor removed: 1 + 82 = 83. Lookup still gives the
    // appended "true", so a value set before this call is hidden by the default. Colour
    // definitions behave differently, as an existing one is reset there.
    EXPECT_EQ(features.size(), 83U);
    EXPECT_EQ(features.getValue("search"), "true");
}

TEST(ALSDefaultFeatures, addDefaultEpubFeatures_appendsTheThreeContentsSwitches) {
    ALCFeatures features;
    ALSDefaultFeatures::addDefaultEpubFeatures(features);

    // Only the EPUB rows are appended; the app defaults do not come along and need their own call.
    EXPECT_EQ(features.size(), 3U);
    expectValues(features, {
                               {"epub-toc-book-names", "true"},
                               {"epub-toc-chapter-numbers", "true"},
                               {"epub-toc-section-headings", "true"},
                           });
}

TEST(ALSDefaultFeatures, addDefaultBookCollectionFeatures_appendsSeparatorsAndNumerals) {
    ALCFeatures features;
    ALSDefaultFeatures::addDefaultBookCollectionFeatures(features);

    EXPECT_EQ(features.size(), 8U);
    // These are all eight rows of the table. The separators are stored as bare characters, without
    // spaces around them.
    expectValues(features, {
                               {"show-scripture-refs", "true"},
                               {"layout-show-config-button", "true"},
                               {"ref-chapter-verse-separator", ":"},
                               {"ref-verse-range-separator", "-"},
                               {"ref-verse-list-separator", ","},
                               {"ref-chapter-range-separator", "-"},
                               {"ref-chapter-list-separator", ";"},
                               {"numerals-type", "default"},
                           });
}
