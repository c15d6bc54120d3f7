#pragma once

#include "app/services/BookCollectionPanes.h"
#include "app/services/EditionServices.h"
#include "app/model/AppScriptureFactory.h"
#include "app/model/ScriptureServices.h"
#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/AISScriptureFactoryIOS.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AISAnnotationsManagerIOS;
class AISAudioFileManagerIOS;
class AISDisplayWriterIOS;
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
// with its pages. It is what the app model's books and collections ask for
// the library, the factory, the display writer and the audio and annotation
// managers.
class Scripture final : public model::ScriptureServices {
public:
    // None is owned; all outlive the object. No file is read here. Without
    // an annotations folder no annotation is read or kept.
    Scripture(platform::SettingsStore& prefs, platform::FontRegistry& fonts,
              const platform::Reachability& reachability, std::filesystem::path assetsFolder,
              std::filesystem::path annotationsFolder = {});
    ~Scripture() override;

    Scripture(const Scripture&) = delete;
    Scripture& operator=(const Scripture&) = delete;

    // Opens the edition (app definition, interface strings, contents menu,
    // about text), sets the text size from the styles, restores the
    // reader's font size and theme and chooses the current book collections.
    // An edition that cannot be opened, or has no book collection, leaves
    // the object as it was and gives the reason as a sentence.
    // The collections are wrapped by the app model, each set up with the
    // display writer; then the first book is loaded through the current
    // collection.
    std::optional<std::string> loadLibrary();
    // The same with wrappers of the caller's making and no first book.
    std::optional<std::string> loadLibrary(const BookCollectionPanes::WrapperFactory& makeWrapper);
    bool libraryLoaded() const { return mServices != nullptr; }

    // Both nullptr until the library is loaded.
    EditionServices* services() { return mServices.get(); }
    ALSAppLibrary* loadedLibrary();

    // Replaces the display writer and hands the new one to every collection.
    void createDisplayWriter();
    AISScriptureFactoryIOS& factory() { return mFactory; }
    // The app model's wrapper of the current (first pane's) collection;
    // nullptr before loading or with wrappers of the caller's making.
    model::BookCollection* currentBookCollection();

    // --- What the app model's books and collections ask (valid once loaded) ---
    ALSAppLibrary& library() override;
    model::ScriptureFactory& scriptureFactory() override { return mFactoryAdapter; }
    ALSDisplayWriter& displayWriter() override;
    AISAudioFileManagerIOS& audioManager() override { return *mAudioManager; }
    AISAnnotationsManagerIOS* annotationsManager() override { return mAnnotationsManager.get(); }
    model::BookCollection* bookCollection(std::string_view id) override;
    std::unique_ptr<model::LinkDispatcher> createLinkDispatcher(std::string_view collectionId) override;
    std::unique_ptr<model::ChapterAudio> makeChapterAudio(ALSAudioInfo& audioInfo, bool isBackground) override;
    void scrollTo(int32_t offset, platform::WebView& webView, bool animated) override;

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
    // Opens the edition, wires the core objects to its library and applies
    // the reader's preferences; the reason as a sentence when it cannot.
    std::optional<std::string> openEdition();
    void loadFirstBook();

    platform::SettingsStore& mPrefs;
    platform::FontRegistry& mFonts;
    const platform::Reachability& mReachability;
    std::filesystem::path mAssetsFolder;
    std::string mAssetsPath;
    std::filesystem::path mAnnotationsFolder;
    std::unique_ptr<Edition> mEdition;
    AICFileManagerIOS mFileManager;
    AISScriptureFactoryIOS mFactory;
    model::AppScriptureFactory mFactoryAdapter{mFactory};
    std::unique_ptr<AISAudioFileManagerIOS> mAudioManager;
    std::unique_ptr<AISAnnotationsManagerIOS> mAnnotationsManager;
    std::unique_ptr<AISDisplayWriterIOS> mWriter;
    std::unique_ptr<EditionServices> mServices;
    // The app model's wrappers among the panes' collections, which own them;
    // empty with wrappers of the caller's making.
    std::vector<model::BookCollection*> mModelCollections;
};

} // namespace vellumry::services
