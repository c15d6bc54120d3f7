#pragma once

#include "common/config/ALCFeatures.h"
#include "common/config/ALCTranslations.h"
#include "scripture/contents/ALSContentsItems.h"

#include <string>
#include <string_view>

// One screen of the contents menu: its title and the tiles it shows, which
// belong to the menu; one tile may stand on several screens.
class ALSContentsScreen {
public:
    // Empty title, no tiles, no features.
    explicit ALSContentsScreen(std::string_view id) : mId(id) {}

    const std::string& getId() const { return mId; }
    void setId(std::string_view id) { mId = id; }
    ALSContentsItems& getItems() { return mItems; }
    const ALSContentsItems& getItems() const { return mItems; }
    bool hasItems() const { return !mItems.isEmpty(); }
    ALCTranslations& getTitle() { return mTitle; }
    const ALCTranslations& getTitle() const { return mTitle; }
    bool hasTitle() const { return !mTitle.isEmpty(); }
    // Kept and written back; nothing reads them.
    ALCFeatures& getFeatures() { return mFeatures; }
    const ALCFeatures& getFeatures() const { return mFeatures; }

    // Adds the tile (by the list's id rule) unless this very tile is here.
    void addItemIfNotAlready(ALSContentsItem& item);

private:
    std::string mId;
    ALCTranslations mTitle;
    ALSContentsItems mItems;
    ALCFeatures mFeatures;
};
