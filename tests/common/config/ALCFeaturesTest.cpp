/*
 * Covers named settings whose values are stored as text and read as boolean, integer or float on
 * demand. The list keeps features in the order they were added and allows a name to occur more
 * than once. A lookup by name normally answers with the newest of that name, but after initLookup
 * with the first in the list. Lookups have to stay in step with the list through removal, renaming
 * and copying, and much of what follows guards that.
 */
#include "common/config/ALCFeatures.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/config/ALCCommonFeatureName.h"

namespace {

// Writes the list as "name=value" texts in list order, so duplicates and positions show up in one
// comparison.
std::vector<std::string> entriesOf(const ALCFeatures& features) {
    std::vector<std::string> entries;
    for (const auto& feature : features) {
        entries.push_back(feature.getName() + "=" + feature.getValue());
    }
    return entries;
}

} // namespace

TEST(ALCFeature, valueViewsReadTheStoredText) {
    struct Case {
        const char* value;
        bool boolean;
        int32_t integer;
        float real;
    };
    // Only "true" in any case is true; "yes", "1" and " true" are not. The integer view accepts a
    // sign but no blanks or fraction, and gives 0 for whatever it cannot read, including
    // 2147483648, one above the largest int32_t. The float view does allow blanks around the
    // number, so " 12" reads as 0 and 12.0.
    const Case cases[] = {
        {"true", true, 0, 0.0F},
        {"True", true, 0, 0.0F},
        {"TRUE", true, 0, 0.0F},
        {"yes", false, 0, 0.0F},
        {"1", false, 1, 1.0F},
        {" true", false, 0, 0.0F},
        {"12", false, 12, 12.0F},
        {" 12", false, 0, 12.0F},
        {"+7", false, 7, 7.0F},
        {"-2147483648", false, INT32_MIN, -2147483648.0F},
        {"2147483648", false, 0, 2147483648.0F},
        {"2.5", false, 0, 2.5F},
        {" 2.5 ", false, 0, 2.5F},
        {"-1.5e2", false, 0, -150.0F},
        {"letters", false, 0, 0.0F},
        {"", false, 0, 0.0F},
        {"  ", false, 0, 0.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("value '") + c.value + "'");
        const ALCFeature feature("x", c.value);
        EXPECT_EQ(feature.getBooleanValue(), c.boolean);
        EXPECT_EQ(feature.getIntegerValue(), c.integer);
        EXPECT_EQ(feature.getFloatValue(), c.real);
    }
}

TEST(ALCFeature, settersWriteTheStoredTextForms) {
    ALCFeature feature("x", "");
    // Floats are written with the fewest digits that read back to the same value, but with at
    // least one after the point. The exponent form appears for the large 1.0E7 and the small
    // 1.0E-4.
    const std::pair<float, const char*> floats[] = {
        {1.0F, "1.0"}, {0.4F, "0.4"}, {1.0e7F, "1.0E7"}, {1.0e-4F, "1.0E-4"}, {-2.5F, "-2.5"},
    };
    for (const auto& [value, text] : floats) {
        feature.setFloatValue(value);
        EXPECT_EQ(feature.getValue(), text);
        EXPECT_EQ(feature.getFloatValue(), value);
    }
    feature.setIntegerValue(-42);
    EXPECT_EQ(feature.getValue(), "-42");
    feature.setBooleanValue(true);
    EXPECT_EQ(feature.getValue(), "true");
    feature.setBooleanValue(false);
    EXPECT_EQ(feature.getValue(), "false");
}

TEST(ALCFeatures, emptyListAnswersDefaults) {
    ALCFeatures features;
    EXPECT_FALSE(features.getBooleanValue("search"));
    EXPECT_FALSE(features.hasFeature("search"));
    EXPECT_EQ(features.getIntegerValue("search"), 0);
    EXPECT_EQ(features.getFloatValue("search"), 0.0F);
    EXPECT_EQ(features.getValue("search"), "");
    EXPECT_FALSE(features.featureExists("search"));
    EXPECT_EQ(features.get("search"), nullptr);
    // Removing a name that is not there does nothing.
    features.removeFeature("search");
    EXPECT_TRUE(features.isEmpty());
}

TEST(ALCFeatures, addTwiceKeepsBoth_removeUncoversTheOlder) {
    ALCFeatures features;
    features.add("x", "1");
    features.add("x", "2");
    EXPECT_EQ(features.size(), 2U);
    EXPECT_EQ(features.getValue("x"), "2");

    // Takes the newer feature, the one a lookup finds, after which the older one answers again.
    // The lookup must not simply forget the name while "x=1" is still in the list.
    features.removeFeature("x");
    EXPECT_EQ(entriesOf(features), (std::vector<std::string>{"x=1"}));
    EXPECT_EQ(features.getValue("x"), "1");

    features.removeFeature("x");
    EXPECT_TRUE(features.isEmpty());
    EXPECT_FALSE(features.featureExists("x"));
}

TEST(ALCFeatures, renamedFeatureIsFoundByBothNames) {
    ALCFeatures features;
    ALCFeature& feature = features.add("a", "v");
    // Renaming changes the feature but not the list's record of the old name, so "a" still leads
    // to it. Removal under the new name therefore has to clear the old entry too, or "a" would
    // lead to a feature that has left the list.
    feature.setName("b");
    EXPECT_EQ(features.get("b"), &feature);
    EXPECT_EQ(features.get("a"), &feature);

    // Once it has left the list, neither name finds it any more.
    features.removeFeature("b");
    EXPECT_TRUE(features.isEmpty());
    EXPECT_EQ(features.get("a"), nullptr);
    EXPECT_EQ(features.get("b"), nullptr);
}

TEST(ALCFeatures, initLookupLeavesTheWalk) {
    ALCFeatures features;
    features.add("x", "1");
    features.add("x", "2");
    // Without this call the same two adds answer "2".
    features.initLookup();
    EXPECT_EQ(features.size(), 2U);
    EXPECT_EQ(features.getValue("x"), "1") << "the walk answers the first of the name";
}

TEST(ALCFeatures, removeByIdentityTakesOnlyThatFeature) {
    ALCFeatures features;
    const ALCFeature& first = features.add("x", "1");
    features.add("x", "2");
    features.remove(first);
    EXPECT_EQ(entriesOf(features), (std::vector<std::string>{"x=2"}));
    EXPECT_EQ(features.getValue("x"), "2");

    // Equal in name and value to the feature still in the list, but a different object, so nothing
    // is removed.
    const ALCFeature stranger("x", "2");
    features.remove(stranger);
    EXPECT_EQ(features.size(), 1U);
}

TEST(ALCFeatures, typedSettersChangeInPlaceOrAppendAtTheEnd) {
    ALCFeatures features;
    features.add(ALCCommonFeatureName::SEARCH, "false");
    features.add("size", "3");
    features.setBooleanValue(ALCCommonFeatureName::SEARCH, true);
    features.setIntegerValue("size", 4);
    features.setBooleanValue(ALCCommonFeatureName::PINCH_ZOOM, true);
    features.setIntegerValue("count", -1);
    features.setFloatValue("speed", 1.0F);
    features.setValue("size", "5");
    // The size goes from 3 to 4 to 5 in its old place, while names not yet in the list are
    // appended in the order they were set.
    EXPECT_EQ(entriesOf(features), (std::vector<std::string>{"search=true", "size=5", "pinch-zoom=true", "count=-1",
                                                             "speed=1.0"}));
    EXPECT_TRUE(features.hasFeature("search"));
    EXPECT_EQ(features.getIntegerValue("count"), -1);
    EXPECT_EQ(features.getFloatValue("speed"), 1.0F);
}

TEST(ALCFeatures, addOrModifyChangesTheFeatureGetFinds) {
    ALCFeatures features;
    ALCFeature& added = features.addOrModify("x", "1");
    ALCFeature& changed = features.addOrModify("x", "2");
    // The second call must change the existing feature and return that same object, not append
    // another as add does.
    EXPECT_EQ(&added, &changed);
    EXPECT_EQ(entriesOf(features), (std::vector<std::string>{"x=2"}));
    EXPECT_EQ(features.get("X"), nullptr) << "names compare with case";
}

TEST(ALCFeatures, isEqualIgnoresOrderButNotValues) {
    ALCFeatures base;
    base.add("a", "1");
    base.add("b", "2");

    ALCFeatures reordered;
    reordered.add("b", "2");
    reordered.add("a", "1");
    EXPECT_TRUE(base.isEqual(reordered));

    ALCFeatures changed(base);
    changed.setValue("b", "3");
    EXPECT_FALSE(base.isEqual(changed));

    // Same length and same values as base, so only the comparison of names can tell them apart.
    ALCFeatures renamed;
    renamed.add("a", "1");
    renamed.add("c", "2");
    EXPECT_FALSE(base.isEqual(renamed));

    ALCFeatures longer(base);
    longer.add("c", "3");
    EXPECT_FALSE(base.isEqual(longer));
}

TEST(ALCFeatures, copyOwnsNewFeaturesWithItsOwnLookup) {
    ALCFeatures original;
    original.add("x", "1");
    original.add("x", "2");
    ALCFeatures copy(original);
    EXPECT_EQ(entriesOf(copy), entriesOf(original));
    // A lookup copied as it stands would still lead to the original's features, and the setValue
    // below would then change the original.
    EXPECT_NE(copy.get("x"), original.get("x"));
    copy.setValue("x", "3");
    EXPECT_EQ(original.getValue("x"), "2");
    // The copy also finds the newer x, so the second entry changes and the first keeps its value.
    EXPECT_EQ(entriesOf(copy), (std::vector<std::string>{"x=1", "x=3"}));

    // Assignment follows the same rule as copying: the old entries are replaced, and the features
    // are new objects.
    original = copy;
    EXPECT_EQ(entriesOf(original), entriesOf(copy));
    EXPECT_NE(original.get("x"), copy.get("x"));
}
