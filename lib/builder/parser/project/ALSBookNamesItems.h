#pragma once

#include "builder/parser/project/ALSBookNamesItem.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <memory>
#include <string_view>

// Book-name sets by project folder; the list only grows.
class ALSBookNamesItems {
public:
    ALSBookNamesItems() = default;

    ALSBookNamesItem& addItem(std::string_view folder, std::shared_ptr<ALSDblBooks> bookNames);
    // The names of the first item whose folder equals `folder` ignoring case;
    // null when there is none.
    std::shared_ptr<ALSDblBooks> getBookNames(std::string_view folder) const;

    std::size_t size() const { return mItems.size(); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    vellumry::OwnedList<ALSBookNamesItem> mItems;
};
