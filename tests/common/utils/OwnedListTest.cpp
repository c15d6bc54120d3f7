#include "common/utils/OwnedList.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Item {
    std::string name;
    int rank = 0;
};

std::vector<std::string> namesOf(const vellumry::OwnedList<Item>& list) {
    std::vector<std::string> names;
    for (const Item& item : list) {
        names.push_back(item.name);
    }
    return names;
}

} // namespace

TEST(OwnedList, referencesStayValidWhileListGrowsAndShrinks) {
    vellumry::OwnedList<Item> list;
    Item& first = list.emplace(Item{"first", 0});
    for (int i = 0; i < 100; ++i) {
        list.emplace(Item{"more", i});
    }
    EXPECT_TRUE(list.remove(list.get(1)));
    EXPECT_EQ(&first, list.get(0));
    EXPECT_EQ(first.name, "first");
    EXPECT_EQ(list.size(), 100U);
    EXPECT_EQ(list.get(100), nullptr);
}

TEST(OwnedList, removeTakesThatVeryElementNotAnEqualOne) {
    vellumry::OwnedList<Item> list;
    list.emplace(Item{"same", 1});
    Item& second = list.emplace(Item{"same", 1});
    const Item stranger{"same", 1};
    EXPECT_FALSE(list.remove(&stranger));
    EXPECT_TRUE(list.remove(&second));
    ASSERT_EQ(list.size(), 1U);
    EXPECT_NE(list.get(0), &second);
}

TEST(OwnedList, stableSortKeepsOrderOfEqualElements) {
    vellumry::OwnedList<Item> list;
    for (const auto& [name, rank] : std::vector<std::pair<std::string, int>>{{"c", 2}, {"a", 1}, {"d", 2}, {"b", 1}}) {
        list.emplace(Item{name, rank});
    }
    list.stableSort([](const Item& x, const Item& y) { return x.rank < y.rank; });
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(list.findFirst([](const Item& item) { return item.rank == 2; })->name, "c");
    EXPECT_EQ(list.findFirst([](const Item& item) { return item.rank == 3; }), nullptr);
}

TEST(OwnedList, emplaceAtInsertsBeforeIndexAndAppendsPastTheEnd) {
    vellumry::OwnedList<Item> list;
    Item& b = list.emplace(Item{"b", 0});
    list.emplaceAt(0, Item{"a", 0});
    list.emplaceAt(2, Item{"d", 0});
    list.emplaceAt(2, Item{"c", 0});
    list.emplaceAt(99, Item{"e", 0});
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(list.get(1), &b);
}
