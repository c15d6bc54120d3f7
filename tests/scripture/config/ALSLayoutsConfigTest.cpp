/*
 * Checks the model of screen layouts: a config holds one entry per layout mode, and each entry
 * holds an ordered list of panes and an ordered list of named features. A new config already
 * contains its three entries, so most tests change those in place through get(index). Equality is
 * by content and leaves some settings out, and copies are deep; several tests rely on both, using
 * isEqual to judge a copy and then altering the copy to see that the source stays as it was.
 */
#include "scripture/config/ALSLayoutsConfig.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Features = std::vector<std::pair<std::string, std::string>>;

// Flattens the features to name and value pairs in stored order, so that one comparison covers
// names, values and order.
Features featuresOf(const ALSLayoutConfig& layout) {
    Features features;
    for (const ALCFeature& feature : layout.getFeatures()) {
        features.emplace_back(feature.getName(), feature.getValue());
    }
    return features;
}

// Keeps only the collection ids, in pane order. Main and notes panes look alike in the result, so
// a test that cares about the type has to check it separately.
std::vector<std::string> paneIdsOf(const ALSLayoutConfig& layout) {
    std::vector<std::string> ids;
    for (const ALSLayoutItem& item : layout.getItems()) {
        ids.push_back(item.getBookCollectionId());
    }
    return ids;
}

} // namespace

// The order of the entries matters, because the other tests reach them by index: 0 is single pane,
// 1 two panes, 2 verse by verse. Only the two-pane entry starts with features, and none starts
// with panes, though all are enabled.
TEST(ALSLayoutsConfig, newModel_holdsTheThreeStandardLayouts) {
    const ALSLayoutsConfig layouts;
    EXPECT_EQ(layouts.getDefaultLayoutMode(), ALSLayoutMode::SINGLE_PANE);
    struct Expected {
        ALSLayoutMode mode;
        Features features;
    };
    const std::vector<Expected> expected = {
        {ALSLayoutMode::SINGLE_PANE, {}},
        {ALSLayoutMode::TWO_PANE, {{"link", "true"}, {"size-portrait", "60"}, {"size-landscape", "60"}}},
        {ALSLayoutMode::VERSE_BY_VERSE, {}},
    };
    ASSERT_EQ(layouts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const ALSLayoutConfig& layout = *layouts.get(i);
        EXPECT_EQ(layout.getLayoutMode(), expected[i].mode);
        EXPECT_TRUE(layout.isEnabled());
        EXPECT_FALSE(layout.hasItem());
        EXPECT_EQ(featuresOf(layout), expected[i].features);
    }
    // Features are stored as text; this reads the stored "true" back as a boolean.
    EXPECT_TRUE(layouts.get(1)->getFeatures().getBooleanValue(ALSLayoutConfig::FEATURE_LINK));
}

// Comparing pointers shows that the entry itself is returned, so a caller can change the config
// through it. The argument is optional: an unknown mode text such as "three" and an explicit
// nullopt both end in nullptr.
TEST(ALSLayoutsConfig, getLayoutConfig_findsTheEntryOfTheMode) {
    ALSLayoutsConfig layouts;
    EXPECT_EQ(layouts.getLayoutConfig(ALSLayoutMode::TWO_PANE), layouts.get(1));
    EXPECT_EQ(layouts.getLayoutConfig(ALSLayoutMode::fromString("verse-by-verse")), layouts.get(2));
    EXPECT_EQ(layouts.getLayoutConfig(std::nullopt), nullptr);
    EXPECT_EQ(layouts.getLayoutConfig(ALSLayoutMode::fromString("three")), nullptr);
}

// One enabled entry is enough, so the middle one is switched off last to show that it alone kept
// the answer true.
TEST(ALSLayoutsConfig, hasEnabledLayout_isFalseOnlyWhenAllAreDisabled) {
    ALSLayoutsConfig layouts;
    layouts.get(0)->setEnabled(false);
    layouts.get(2)->setEnabled(false);
    EXPECT_TRUE(layouts.hasEnabledLayout());
    layouts.get(1)->setEnabled(false);
    EXPECT_FALSE(layouts.hasEnabledLayout());
}

// Two configs count as equal when their entries match, whatever default mode is set or which
// entries are enabled. Code that must notice a change of those settings cannot rely on isEqual.
TEST(ALSLayoutsConfig, isEqual_ignoresDefaultModeAndEnabledFlags) {
    ALSLayoutsConfig first;
    ALSLayoutsConfig second;
    second.setDefaultLayoutMode(ALSLayoutMode::VERSE_BY_VERSE);
    second.get(0)->setEnabled(false);
    EXPECT_TRUE(first.isEqual(second));

    second.get(0)->getItems().add("C01");
    EXPECT_FALSE(first.isEqual(second));
}

// The default mode is checked on its own because isEqual does not look at it. Both panes and
// features are then changed in the copy, since sharing either list would alter the source.
TEST(ALSLayoutsConfig, copy_hasItsOwnEqualEntries) {
    ALSLayoutsConfig layouts;
    layouts.setDefaultLayoutMode(ALSLayoutMode::TWO_PANE);
    layouts.get(1)->getItems().add("C01");
    layouts.get(1)->getItems().add(ALSLayoutItemType::NOTES, "C02");

    ALSLayoutsConfig copy(layouts);
    EXPECT_EQ(copy.getDefaultLayoutMode(), ALSLayoutMode::TWO_PANE);
    EXPECT_TRUE(copy.isEqual(layouts));

    copy.get(1)->getFeatures().setIntegerValue(ALSLayoutConfig::FEATURE_SIZE_PORTRAIT, 40);
    copy.get(1)->getItems().add("C03");
    // Had the lists been shared, the source would now read 40 and hold three panes.
    EXPECT_EQ(layouts.get(1)->getFeatures().getValue(ALSLayoutConfig::FEATURE_SIZE_PORTRAIT), "60");
    EXPECT_EQ(layouts.get(1)->getItems().size(), 2u);
}

// The ids and feature names are added out of alphabetical order on purpose, so a copy that sorted
// them would fail.
TEST(ALSLayoutConfig, copy_keepsPanesAndFeaturesInOrder) {
    ALSLayoutConfig layout(ALSLayoutMode::VERSE_BY_VERSE);
    layout.getItems().add("C02");
    layout.getItems().add(ALSLayoutItemType::NOTES, "C01");
    layout.getFeatures().setValue("b", "2");
    layout.getFeatures().setValue("a", "1");

    const ALSLayoutConfig copy(layout);
    EXPECT_TRUE(copy.isEqual(layout));
    EXPECT_EQ(paneIdsOf(copy), (std::vector<std::string>{"C02", "C01"}));
    EXPECT_EQ(copy.getItems().get(1)->getType(), ALSLayoutItemType::NOTES);
    EXPECT_EQ(featuresOf(copy), (Features{{"b", "2"}, {"a", "1"}}));
    // Equal content at a different address: the panes were duplicated, not shared.
    EXPECT_NE(copy.getItems().get(0), layout.getItems().get(0));
}

TEST(ALSLayoutConfig, isEqual_comparesModePanesInOrderAndFeatures) {
    // Builds a layout with main panes in the given order. The enabled flag is a parameter so that
    // one case can differ in nothing else.
    const auto make = [](ALSLayoutMode mode, std::vector<std::string> ids, bool enabled = true) {
        ALSLayoutConfig layout(mode);
        for (const auto& id : ids) {
            layout.getItems().add(id);
        }
        layout.setEnabled(enabled);
        return layout;
    };
    const ALSLayoutConfig base = make(ALSLayoutMode::TWO_PANE, {"C01", "C02"});
    EXPECT_TRUE(base.isEqual(make(ALSLayoutMode::TWO_PANE, {"C01", "C02"}, false)));
    EXPECT_FALSE(base.isEqual(make(ALSLayoutMode::TWO_PANE, {"C02", "C01"})));
    EXPECT_FALSE(base.isEqual(make(ALSLayoutMode::TWO_PANE, {"C01"})));
    EXPECT_FALSE(base.isEqual(make(ALSLayoutMode::VERSE_BY_VERSE, {"C01", "C02"})));

    // Mode and panes match the base here, so the added feature alone makes the difference. Its
    // value is false, yet a feature that is set to false is not equal to one that is absent.
    ALSLayoutConfig withFeature = make(ALSLayoutMode::TWO_PANE, {"C01", "C02"});
    withFeature.getFeatures().setBooleanValue(ALSLayoutConfig::FEATURE_LINK, false);
    EXPECT_FALSE(base.isEqual(withFeature));
}

// The collection id is compared with regard to letter case, so "C01" and "c01" are different
// collections.
TEST(ALSLayoutItem, isEqual_needsTheSameTypeAndCollection) {
    const ALSLayoutItem main(ALSLayoutItemType::MAIN, "C01");
    EXPECT_TRUE(main.isEqual(ALSLayoutItem(ALSLayoutItemType::MAIN, "C01")));
    EXPECT_FALSE(main.isEqual(ALSLayoutItem(ALSLayoutItemType::NOTES, "C01")));
    EXPECT_FALSE(main.isEqual(ALSLayoutItem(ALSLayoutItemType::MAIN, "c01")));
}

// The returned reference is the stored item, not a copy, so it can be used to change the pane
// after adding it.
TEST(ALSLayoutItems, add_withIdOnlyAppendsAMainPane) {
    ALSLayoutItems items;
    ALSLayoutItem& item = items.add("C01");
    EXPECT_EQ(&item, items.get(0));
    EXPECT_EQ(item.getType(), ALSLayoutItemType::MAIN);
    EXPECT_EQ(item.getBookCollectionId(), "C01");
}

// Removal goes by collection id and ignores the pane type, so both C01 panes go in one call and
// the rest keep their order.
TEST(ALSLayoutItems, removeBookCollection_removesEveryPaneOfThatCollection) {
    struct Case {
        std::string name;
        std::string id;
        std::vector<std::string> remaining;
    };
    // A pane may have an empty id, as the fourth one does. An empty or blank argument must still
    // remove nothing, so it cannot be used to clear such panes.
    const std::vector<Case> cases = {
        {"main and notes panes go", "C01", {"C02", "", "C03"}},
        {"blank id removes nothing", " ", {"C01", "C02", "C01", "", "C03"}},
        {"empty id removes nothing", "", {"C01", "C02", "C01", "", "C03"}},
        {"unknown id removes nothing", "C09", {"C01", "C02", "C01", "", "C03"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSLayoutConfig layout(ALSLayoutMode::VERSE_BY_VERSE);
        layout.getItems().add("C01");
        layout.getItems().add("C02");
        layout.getItems().add(ALSLayoutItemType::NOTES, "C01");
        layout.getItems().add("");
        layout.getItems().add("C03");
        layout.removeBookCollection(c.id);
        EXPECT_EQ(paneIdsOf(layout), c.remaining);
    }
}
