#pragma once

#include "common/utils/IndirectIterator.h"
#include "scripture/contents/ALSContentsItem.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An ordered list of contents tiles whose ids are unique, ignoring case.
//
// The menu's list owns the tiles it makes (add with an id, or add()); a
// screen's list refers to tiles of the menu's list (add(item)), which must
// outlive it. Removing a tile from the list that owns it destroys it, so the
// menu takes it off every screen first (ALSContents::deleteItem).
class ALSContentsItems {
    using Storage = std::vector<ALSContentsItem*>;

public:
    using iterator = vellumry::IndirectIterator<Storage::iterator, ALSContentsItem>;
    using const_iterator = vellumry::IndirectIterator<Storage::const_iterator, const ALSContentsItem>;

    ALSContentsItems() = default;
    ~ALSContentsItems();
    ALSContentsItems(const ALSContentsItems&) = delete;
    ALSContentsItems& operator=(const ALSContentsItems&) = delete;

    // A new tile, owned by this list and added by the id rule of add(item).
    ALSContentsItem& add(std::string_view id);
    ALSContentsItem& add() { return add(getUniqueId()); }
    // Appends a reference to the tile. A blank id, or one this list already
    // uses, is first replaced on the tile itself by getUniqueId.
    ALSContentsItem& add(ALSContentsItem& item);
    // Takes that very tile off the list (destroying it when this list owns
    // it); false when it is not here.
    bool remove(const ALSContentsItem* item);

    // The decimal text of the smallest whole number from 1 that no tile here
    // has as its id.
    std::string getUniqueId() const;
    // The first tile whose id equals the text ignoring case; nullptr for none.
    ALSContentsItem* getFromId(std::string_view id) const;
    bool isIdAlreadyUsed(std::string_view id) const { return getFromId(id) != nullptr; }
    bool contains(const ALSContentsItem* item) const;
    // A target at or past the end means the last place. Positions outside
    // the list move nothing.
    void reorder(int32_t from, int32_t to);

    std::size_t size() const { return mItems.size(); }
    bool isEmpty() const { return mItems.empty(); }
    // Nullptr past the end.
    ALSContentsItem* at(std::size_t index) const { return index < mItems.size() ? mItems[index] : nullptr; }

    iterator begin() { return iterator(mItems.begin()); }
    iterator end() { return iterator(mItems.end()); }
    const_iterator begin() const { return const_iterator(mItems.cbegin()); }
    const_iterator end() const { return const_iterator(mItems.cend()); }

private:
    // In list order.
    Storage mItems;
    // The tiles this list made, in no particular order.
    std::vector<std::unique_ptr<ALSContentsItem>> mOwned;
};
