/*
 * Keeps a layout's panes in an owning list, with removal by collection and comparison pane by
 * pane.
 */
#include "scripture/config/ALSLayoutItems.h"

#include "common/utils/ALCStringUtils.h"

#include <algorithm>
#include <vector>

ALSLayoutItem& ALSLayoutItems::add(ALSLayoutItemType type, std::string_view bookCollectionId) {
    return mItems.emplace(type, bookCollectionId);
}

void ALSLayoutItems::removeBookCollection(std::string_view bookCollectionId) {
    if (ALCStringUtils::isBlank(bookCollectionId)) {
        return;
    }
    // Matches are gathered first and removed afterwards, because taking a pane out during the loop
    // over the list could upset the iteration.
    std::vector<const ALSLayoutItem*> panes;
    for (const ALSLayoutItem& item : mItems) {
        if (item.getBookCollectionId() == bookCollectionId) {
            panes.push_back(&item);
        }
    }
    for (const ALSLayoutItem* pane : panes) {
        mItems.remove(pane);
    }
}

bool ALSLayoutItems::isEqual(const ALSLayoutItems& other) const {
    // Passing both ends makes the length count: a list that is only the beginning of the other is
    // unequal.
    return std::equal(begin(), end(), other.begin(), other.end(),
                      [](const ALSLayoutItem& a, const ALSLayoutItem& b) { return a.isEqual(b); });
}
