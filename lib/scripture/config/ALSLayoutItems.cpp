#include "scripture/config/ALSLayoutItems.h"

#include "common/utils/ALCStringUtils.h"

#include <vector>

ALSLayoutItem& ALSLayoutItems::add(ALSLayoutItemType type, std::string_view bookCollectionId) {
    return mItems.emplace(type, bookCollectionId);
}

void ALSLayoutItems::removeBookCollection(std::string_view bookCollectionId) {
    if (ALCStringUtils::isBlank(bookCollectionId)) {
        return;
    }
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
    if (size() != other.size()) {
        return false;
    }
    for (std::size_t i = 0; i < size(); ++i) {
        if (!get(i)->isEqual(*other.get(i))) {
            return false;
        }
    }
    return true;
}
