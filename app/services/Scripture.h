#pragma once

#include "app/services/BookCollectionPanes.h"
#include "app/services/EditionServices.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class ALSAppLibrary;

namespace vellumry {
class Edition;
}

namespace vellumry::platform {
class FontRegistry;
class Reachability;
class SettingsStore;
} // namespace vellumry::platform

namespace vellumry::services {

// The application's model object: it opens the edition from its assets
// folder, applies the reader's stored preferences, wraps the book
// collections and chooses the panes, and then answers the screens through
// its services. It also keeps the small state the reading screen shares
// with its pages.
class Scripture {
public:
    // None is owned; all outlive the object. No file is read here.
    Scripture(platform::SettingsStore& prefs, platform::FontRegistry& fonts,
              const platform::Reachability& reachability, std::filesystem::path assetsFolder);
    ~Scripture();

    Scripture(const Scripture&) = delete;
    Scripture& operator=(const Scripture&) = delete;

    // Opens the edition (app definition, interface strings, contents menu,
    // about text), sets the text size from the styles, restores the
    // reader's font size and theme and chooses the current book collections.
    // An edition that cannot be opened, or has no book collection, leaves
    // the object as it was and gives the reason as a sentence.
    std::optional<std::string> loadLibrary(const BookCollectionPanes::WrapperFactory& makeWrapper);
    bool libraryLoaded() const { return mServices != nullptr; }

    // Both nullptr until the library is loaded.
    EditionServices* services() { return mServices.get(); }
    ALSAppLibrary* library();

    // The assets folder followed by "/": the base of pages in web views.
    const std::string& assetsFolder() const { return mAssetsPath; }

    // Whether to ask the reader before chapter audio is downloaded, by the
    // edition's setting "audio-auto-download": "auto" never asks,
    // "auto-wifi" asks unless on Wi-Fi, anything else (or no such setting)
    // asks.
    bool askBeforeAudioDownload() const;
    // Whether the stored layout is the two-pane one.
    bool isTwoPaneLayout() const;

    std::optional<std::string> searchRange;
    std::string searchGroup;
    bool needToUpdateSectionHeaders = false;
    int lastVerseBottom = 0;
    bool rightToLeftOrientation = false;

private:
    platform::SettingsStore& mPrefs;
    platform::FontRegistry& mFonts;
    const platform::Reachability& mReachability;
    std::filesystem::path mAssetsFolder;
    std::string mAssetsPath;
    std::unique_ptr<Edition> mEdition;
    std::unique_ptr<EditionServices> mServices;
};

} // namespace vellumry::services
