#pragma once

#include "scripture/library/ALSSelectedTextItem.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The verses the reader has selected, kept in order of the number their ids
// begin with. Items with the same number ("3", "3a") stay in the order they
// were added. Ids are compared ignoring case.
class ALSSelectedTextItems {
public:
    ALSSelectedTextItems() = default;

    // Appends an item even when one with the id is already here, then sorts.
    void add(std::string_view id);
    void sort();
    bool hasId(std::string_view id) const;
    bool isVerseRangeSelected(std::string_view id) const { return hasId(id); }
    // Removes the first item with the id; nothing when there is none.
    void remove(std::string_view id);

    std::size_t size() const { return mItems.size(); }
    bool isEmpty() const { return mItems.empty(); }
    auto begin() { return mItems.begin(); }
    auto end() { return mItems.end(); }
    auto begin() const { return mItems.cbegin(); }
    auto end() const { return mItems.cend(); }

private:
    std::vector<ALSSelectedTextItem> mItems;
};
