#pragma once

#include "app/model/ShownBookCollection.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALSAppLibrary;

namespace vellumry::platform {
class SettingsStore;
}

namespace vellumry::services {

class LayoutSettings;

// The application's wrappers of the edition's book collections and the ids
// of those shown in the panes of the reading layout, first pane first. The
// library's own list of current collections follows the panes wherever an
// operation says `updateLibrary`. The reader's first pane survives a restart
// under "book-collection".
class BookCollectionPanes {
public:
    static constexpr std::string_view BOOK_COLLECTION_KEY = "book-collection";

    // Makes the wrapper of one core collection.
    using WrapperFactory = std::function<std::unique_ptr<ShownBookCollection>(ALSBookCollection&)>;

    // None is owned; all outlive this object.
    BookCollectionPanes(ALSAppLibrary& library, platform::SettingsStore& prefs, LayoutSettings& layoutSettings)
        : mLibrary(library), mPrefs(prefs), mLayoutSettings(layoutSettings) {}

    // Wraps every collection of the library (each set up once), loads the
    // layout defaults and chooses the panes of the stored layout.
    void loadBookCollections(const WrapperFactory& makeWrapper);

    const std::vector<std::unique_ptr<ShownBookCollection>>& bookCollections() const { return mBookCollections; }
    const std::vector<std::string>& currentBookCollectionIds() const { return mCurrentBookCollections; }

    // nullptr before the edition's collections are loaded.
    ShownBookCollection* firstBookCollection() const;
    // The first pane's collection; the first collection while no pane is chosen.
    ShownBookCollection* currentBookCollection() const;
    // The second pane's; nullptr when there is no second pane.
    ShownBookCollection* secondCurrentBookCollection() const;

    void clearCurrentBookCollections(bool updateLibrary = true);
    // Chooses the panes: the stored first pane wins over id1; an empty id
    // asks for no pane; a second or third id that names no collection falls
    // back to the single-pane layout.
    void setCurrentBookCollections(std::string_view id1, std::string_view id2, std::string_view id3);
    void addCurrentBookCollection(std::string_view id, bool updateLibrary = true);
    // Takes the panes from the library's list (changed by a link or a
    // layout screen) and stores them with the layout text.
    void restoreCurrentBookCollections(std::string_view layoutMode);
    // Makes that collection the only pane and remembers it; nothing for an
    // id that names no collection.
    void setCurrentBookCollection(std::string_view id);

    ShownBookCollection* bookCollection(std::string_view id) const;
    std::optional<std::string> bookCollectionId(std::string_view name) const;

private:
    // The first pane by the rules of setCurrentBookCollections.
    void chooseFirstPane(std::string_view id1);
    void addFurtherPane(std::string_view id);
    void replaceFirstPane(std::string_view id);

    ALSAppLibrary& mLibrary;
    platform::SettingsStore& mPrefs;
    LayoutSettings& mLayoutSettings;
    std::vector<std::unique_ptr<ShownBookCollection>> mBookCollections;
    std::vector<std::string> mCurrentBookCollections;
};

} // namespace vellumry::services
