/*
 * Copies a layout's settings pane by pane and compares two layouts by content.
 */
#include "scripture/config/ALSLayoutConfig.h"

ALSLayoutConfig::ALSLayoutConfig(const ALSLayoutConfig& other)
    : mLayoutMode(other.mLayoutMode), mEnabled(other.mEnabled), mFeatures(other.mFeatures) {
    // isEqual compares panes by position, so they are added in the source's order.
    for (const ALSLayoutItem& item : other.mLayoutItems) {
        mLayoutItems.add(item.getType(), item.getBookCollectionId());
    }
}

bool ALSLayoutConfig::isEqual(const ALSLayoutConfig& other) const {
    return mLayoutMode == other.mLayoutMode && mLayoutItems.isEqual(other.mLayoutItems) &&
           mFeatures.isEqual(other.mFeatures);
}
