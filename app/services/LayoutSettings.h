#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ALSConfig;

namespace vellumry::platform {
class SettingsStore;
}

namespace vellumry::services {

// The reader's reading layout ("single", "two", "verse-by-verse") and the
// book collections of its panes: the app definition's defaults and the
// reader's last choices, kept in the settings store so that they survive a
// restart.
class LayoutSettings {
public:
    // The id of the collection that the text names.
    using CollectionIdLookup = std::function<std::optional<std::string>(std::string_view)>;

    // Neither is owned; both outlive this object.
    LayoutSettings(platform::SettingsStore& prefs, ALSConfig& config) : mPrefs(prefs), mConfig(config) {}

    static constexpr std::string_view LAST_LAYOUT_KEY = "lastLayout";
    static constexpr std::string_view VERSE_BY_VERSE_KEYS[3] = {"vvID1", "vvID2", "vvID3"};
    static constexpr std::string_view TWO_PANE_KEYS[2] = {"splitID1", "splitID2"};

    std::string currentDisplayed = "single";
    std::string lastVerseByVerse1;
    std::string lastVerseByVerse2;
    std::string lastVerseByVerse3;
    std::string lastTwoPane1;
    std::string lastTwoPane2;
    std::string singlePaneDefault;
    std::string twoPaneDefault1;
    std::string twoPaneDefault2;
    std::string verseByVerseDefault1;
    std::string verseByVerseDefault2;
    std::string verseByVerseDefault3;
    bool twoPaneLinkPanes = true;

    // Takes the defaults of the app definition's layouts (collections
    // resolved with the lookup), then the stored pane choices.
    void loadLayoutDefaults(const CollectionIdLookup& bookCollectionId);
    // Stores `currentDisplayed` as the layout mode.
    void setLayoutMode();
    // Stores the mode text and makes it the configuration's layout mode.
    void storeLayoutMode(std::string_view layoutMode);
    // The stored mode, "single" when nothing is stored.
    std::string storedLayoutMode() const;
    // A third id "-" (no third pane) is stored as the empty text.
    void saveVerseByVersePanes(std::string_view id1, std::string_view id2, std::string_view id3);
    void saveTwoPanePanes(std::string_view id1, std::string_view id2);
    void loadSavedPanes();

    // The text stored under the key; the default when nothing, or no text, is stored.
    std::string storedValue(std::string_view key, std::string_view defaultValue) const;
    // Stores the text only when nothing is stored under the key yet.
    void registerDefault(std::string_view key, std::string_view value);
    void storeValue(std::string_view key, std::string_view value);

    // Whether the layout configuration of that mode is enabled; false for a
    // text that names no mode.
    bool isLayoutEnabled(std::string_view layoutMode) const;
    bool linkPanes() const { return twoPaneLinkPanes; }

private:
    platform::SettingsStore& mPrefs;
    ALSConfig& mConfig;
};

} // namespace vellumry::services
