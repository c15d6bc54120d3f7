#pragma once

#include "common/config/ALCFeatures.h"
#include "common/config/ALCTranslations.h"
#include "scripture/contents/ALSContentsItems.h"
#include "scripture/contents/ALSContentsLaunchAction.h"
#include "scripture/contents/ALSContentsNavigationType.h"
#include "scripture/contents/ALSContentsScreens.h"

#include <optional>
#include <string>
#include <string_view>

// The contents menu of an edition: its tiles, its screens (the first is the
// start screen), its title and a few settings. The menu owns the tiles and
// the screens; screens refer to tiles of the menu.
class ALSContents {
public:
    static constexpr std::string_view SHOW_TITLES = "show-titles";
    static constexpr std::string_view SHOW_SUBTITLES = "show-subtitles";
    static constexpr std::string_view SHOW_REFERENCES = "show-references";
    static constexpr std::string_view LAUNCH_ACTION = "launch-action";
    static constexpr std::string_view NAVIGATION_TYPE = "navigation-type";

    // No tiles, screens, title or file name; the default settings.
    ALSContents();
    ALSContents(const ALSContents&) = delete;
    ALSContents& operator=(const ALSContents&) = delete;

    ALSContentsItems& getItems() { return mItems; }
    const ALSContentsItems& getItems() const { return mItems; }
    ALSContentsScreens& getScreens() { return mScreens; }
    const ALSContentsScreens& getScreens() const { return mScreens; }
    ALCTranslations& getTitle() { return mTitle; }
    const ALCTranslations& getTitle() const { return mTitle; }
    // Some translation, even a blank one.
    bool hasTitle() const { return !mTitle.isEmpty(); }
    ALCFeatures& getFeatures() { return mFeatures; }
    const ALCFeatures& getFeatures() const { return mFeatures; }

    // The asset that holds the menu; "" until the app definition names it.
    const std::string& getFilename() const { return mFilename; }
    void setFilename(std::string_view filename) { mFilename = filename; }

    bool hasScreen() const { return !mScreens.isEmpty(); }
    // Nullptr without screens.
    ALSContentsScreen* getFirstScreen() { return mScreens.at(0); }
    const ALSContentsScreen* getFirstScreen() const { return mScreens.at(0); }
    bool isFirstScreen(const ALSContentsScreen* screen) const;
    // Whether the edition has a menu worth showing.
    bool hasScreenWithItems() const;
    ALSContentsItem* getItemFromId(std::string_view id) const { return mItems.getFromId(id); }

    // A menu without screens gets screen "1", titled "Home".
    void addHomeScreenIfNotAlready();
    // Takes the tile off every screen, then destroys it; nothing for nullptr.
    void deleteItem(const ALSContentsItem* item);

    // None when the setting names no action.
    std::optional<ALSContentsLaunchAction> getLaunchAction() const;
    void setLaunchAction(ALSContentsLaunchAction action);
    std::optional<ALSContentsNavigationType> getNavigationType() const;
    void setNavigationType(ALSContentsNavigationType type);

private:
    ALSContentsItems mItems;
    ALSContentsScreens mScreens;
    std::string mFilename;
    ALCTranslations mTitle;
    ALCFeatures mFeatures;
};
