/*
 * Keeps a screen's tile list free of doubles, telling tiles apart by address.
 */
#include "scripture/contents/ALSContentsScreen.h"

void ALSContentsScreen::addItemIfNotAlready(ALSContentsItem& item) {
    if (!mItems.contains(&item)) {
        mItems.add(item);
    }
}
