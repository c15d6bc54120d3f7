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

TEST(OwnedList, releaseAllThenAdd_movesElementsWithoutMovingThemInMemory) {
    vellumry::OwnedList<Item> from;
    Item& a = from.emplace(Item{"a", 1});
    Item& b = from.emplace(Item{"b", 2});
    vellumry::OwnedList<Item> to;
    to.emplace(Item{"start", 0});
    for (auto& item : from.releaseAll()) {
        to.add(std::move(item));
    }
    EXPECT_TRUE(from.empty());
    EXPECT_EQ(namesOf(to), (std::vector<std::string>{"start", "a", "b"}));
    EXPECT_EQ(to.get(1), &a);
    EXPECT_EQ(to.get(2), &b);
}

TEST(OwnedList, moveTakesElementOutAndPutsItBackAtPosition) {
    struct Case {
        std::size_t from;
        std::size_t to;
        bool moved;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0, 2, true, {"b", "c", "a"}},
        {2, 0, true, {"c", "a", "b"}},
        {1, 1, true, {"a", "b", "c"}},
        {0, 1, true, {"b", "a", "c"}},
        {3, 0, false, {"a", "b", "c"}},
        {0, 3, false, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        vellumry::OwnedList<Item> list;
        Item& a = list.emplace(Item{"a", 0});
        list.emplace(Item{"b", 0});
        list.emplace(Item{"c", 0});
        EXPECT_EQ(list.move(c.from, c.to), c.moved);
        EXPECT_EQ(namesOf(list), c.names);
        EXPECT_EQ(a.name, "a") << "elements themselves stay where they are in memory";
    }
}

TEST(OwnedList, insert_placesElementBeforeIndexOrRefuses) {
    vellumry::OwnedList<Item> list;
    list.emplace(Item{"a", 0});
    list.emplace(Item{"c", 0});
    Item* b = list.insert(1, std::make_unique<Item>(Item{"b", 0}));
    Item* d = list.insert(3, std::make_unique<Item>(Item{"d", 0}));
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(list.get(1), b);
    EXPECT_EQ(list.get(3), d);

    EXPECT_EQ(list.insert(5, std::make_unique<Item>(Item{"x", 0})), nullptr);
    EXPECT_EQ(list.insert(0, nullptr), nullptr);
    EXPECT_EQ(list.size(), 4U);
}
