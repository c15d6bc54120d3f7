#pragma once

#include "scripture/library/ALSElementPosition.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The positions of a page's verse and heading elements in the order the page
// reports them (document order). The lookups describe the page when the
// positions ascend along the list. Ids are compared ignoring case.
class ALSElementPositions {
public:
    ALSElementPositions() = default;

    void add(std::string id, int32_t pos);

    // The position of the element just before the first one below `pos`: 0
    // when the first element is already below it (or there is none), the
    // last element's position when none is.
    int32_t getPreviousPos(int32_t pos) const;
    // The first element below `pos`; with `verseOnly`, the first whose id
    // starts with a digit (a verse rather than a heading).
    std::optional<std::string> getNearestElementId(int32_t pos, bool verseOnly) const;
    // The last element with the id; -1 when there is none.
    int32_t getPositionOfElement(std::string_view id) const;
    bool hasElementId(std::string_view id) const;

    std::size_t size() const { return mItems.size(); }
    bool isEmpty() const { return mItems.empty(); }
    auto begin() const { return mItems.cbegin(); }
    auto end() const { return mItems.cend(); }

private:
    std::vector<ALSElementPosition> mItems;
};
