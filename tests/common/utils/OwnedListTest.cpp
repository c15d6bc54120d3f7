#include "common/utils/OwnedList.h"

#include <memory>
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

TEST(OwnedList, insertAndTake_moveElementsWithoutCopying) {
    vellumry::OwnedList<Item> list;
    list.emplace(Item{"a", 0});
    list.emplace(Item{"c", 0});
    Item* b = list.insert(1, std::make_unique<Item>(Item{"b", 0}));
    Item* d = list.add(std::make_unique<Item>(Item{"d", 0}));
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(list.indexOf(d), 3U);

    std::unique_ptr<Item> taken = list.take(1);
    EXPECT_EQ(taken.get(), b) << "the same element comes out";
    EXPECT_EQ(list.insert(3, std::move(taken)), b);
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a", "c", "d", "b"}));
    EXPECT_EQ(list.indexOf(nullptr), std::nullopt);
}

TEST(OwnedList, outOfRangeIndexesAndNullItems_changeNothing) {
    vellumry::OwnedList<Item> list;
    list.emplace(Item{"a", 0});
    EXPECT_EQ(list.take(1), nullptr);
    EXPECT_EQ(list.insert(2, std::make_unique<Item>(Item{"x", 0})), nullptr);
    EXPECT_EQ(list.insert(0, nullptr), nullptr);
    EXPECT_EQ(list.add(nullptr), nullptr);
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a"}));
}
