#pragma once

#include "scripture/config/ALSLayoutItemType.h"

#include <string>
#include <string_view>

// One pane of a layout: the book collection it shows and whether it shows
// the text or notes. While the app definition is read the id may still be a
// collection's name or abbreviation; the reader resolves it at the end.
class ALSLayoutItem {
public:
    ALSLayoutItem(ALSLayoutItemType type, std::string_view bookCollectionId)
        : mType(type), mBcId(bookCollectionId) {}

    ALSLayoutItemType getType() const { return mType; }
    void setType(ALSLayoutItemType type) { mType = type; }
    const std::string& getBookCollectionId() const { return mBcId; }
    void setBookCollectionId(std::string_view bookCollectionId) { mBcId = bookCollectionId; }

    // Same type and same collection id; a main and a notes pane of one
    // collection differ.
    bool isEqual(const ALSLayoutItem& other) const { return mType == other.mType && mBcId == other.mBcId; }

private:
    ALSLayoutItemType mType;
    std::string mBcId;
};
