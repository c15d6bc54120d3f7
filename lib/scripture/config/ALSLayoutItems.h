#pragma once

#include "common/utils/OwnedList.h"
#include "scripture/config/ALSLayoutItem.h"

#include <cstddef>
#include <string_view>

// The panes of a layout, first pane first.
class ALSLayoutItems {
public:
    using iterator = vellumry::OwnedList<ALSLayoutItem>::iterator;
    using const_iterator = vellumry::OwnedList<ALSLayoutItem>::const_iterator;

    ALSLayoutItem& add(ALSLayoutItemType type, std::string_view bookCollectionId);
    ALSLayoutItem& add(std::string_view bookCollectionId) { return add(ALSLayoutItemType::MAIN, bookCollectionId); }

    // Removes every pane of that collection, whatever its type; a blank id
    // removes nothing. The other panes keep their order.
    void removeBookCollection(std::string_view bookCollectionId);

    // Same panes in the same order.
    bool isEqual(const ALSLayoutItems& other) const;

    std::size_t size() const { return mItems.size(); }
    bool isEmpty() const { return mItems.empty(); }
    // Nullptr past the last pane.
    ALSLayoutItem* get(std::size_t index) { return mItems.get(index); }
    const ALSLayoutItem* get(std::size_t index) const { return mItems.get(index); }
    iterator begin() { return mItems.begin(); }
    iterator end() { return mItems.end(); }
    const_iterator begin() const { return mItems.begin(); }
    const_iterator end() const { return mItems.end(); }

private:
    vellumry::OwnedList<ALSLayoutItem> mItems;
};
