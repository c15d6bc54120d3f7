/*
 * Checks the list of selected verses, which sorts itself as ids are added, finds and removes them
 * regardless of case, and lets callers attach text to its items.
 */
#include "scripture/library/ALSSelectedTextItems.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> idsOf(const ALSSelectedTextItems& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item.getId());
    }
    return ids;
}

} // namespace

// Sorting goes by the number in the id, so 3 comes before 12 and "3a" counts as 3. An item with an
// equal number goes behind those already there, which puts the second "3" after "3a".
TEST(ALSSelectedTextItems, add_keepsVerseOrderAndAddingOrderForEqualNumbers) {
    ALSSelectedTextItems items;
    for (const char* id : {"12", "3", "3a"}) {
        items.add(id);
    }
    EXPECT_EQ(idsOf(items), (std::vector<std::string>{"3", "3a", "12"}));

    items.add("3");
    EXPECT_EQ(idsOf(items), (std::vector<std::string>{"3", "3a", "3", "12"}));

    // An id without digits reads as 0.
    items.add("title");
    EXPECT_EQ(idsOf(items).front(), "title");
}

TEST(ALSSelectedTextItems, hasIdAndRemove_ignoreCase) {
    ALSSelectedTextItems items;
    for (const char* id : {"3", "3a", "4", "3a"}) {
        items.add(id);
    }
    EXPECT_TRUE(items.hasId("3A"));
    EXPECT_TRUE(items.isVerseRangeSelected("3A"));
    EXPECT_FALSE(items.hasId("5"));

    items.remove("3A");
    // The list held "3a" twice, and one call takes out just one of them.
    EXPECT_EQ(idsOf(items), (std::vector<std::string>{"3", "3a", "4"}));
    items.remove("9");
    EXPECT_EQ(items.size(), 3U);
}

TEST(ALSSelectedTextItems, items_carryTheTextCallersFill) {
    ALSSelectedTextItems items;
    items.add("7");
    // A reference is needed here: text set on a copy would not reach the list.
    auto& item = *items.begin();
    EXPECT_FALSE(item.hasText());
    item.setText(" ");
    EXPECT_FALSE(item.hasText());
    item.setText("In the beginning");
    EXPECT_TRUE(item.hasText());
    EXPECT_EQ(items.begin()->getText(), "In the beginning");
}
