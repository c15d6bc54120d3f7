#pragma once

#include "scripture/misc/ALSSongItem.h"

#include <cstddef>
#include <string>
#include <vector>

class ALSSongItemCompare;

// A song list, read from and written as song index lines: the song number, a
// TAB and the title.
class ALSSongItems {
public:
    ALSSongItems() = default;

    // Appends one item per line that holds a TAB. The line splits at its last
    // TAB; the number is made of the digits before it (0 when there are none).
    void addFromStringList(const std::vector<std::string>& lines);
    std::vector<std::string> toStringList() const;
    // Stable: items that compare equal keep their order.
    void sort(const ALSSongItemCompare& compare);

    void add(ALSSongItem item);
    std::size_t size() const { return mItems.size(); }
    bool isEmpty() const { return mItems.empty(); }
    const ALSSongItem* get(std::size_t index) const;
    auto begin() const { return mItems.cbegin(); }
    auto end() const { return mItems.cend(); }

private:
    std::vector<ALSSongItem> mItems;
};
