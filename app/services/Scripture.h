#pragma once

#include "app/model/AppScriptureFactory.h"
#include "app/model/Constants.h"
#include "app/model/ScriptureServices.h"
#include "app/services/BookCollectionPanes.h"
#include "app/services/EditionExtras.h"
#include "app/services/EditionServices.h"
#include "app/services/ElementScripts.h"
#include "app/services/Settings.h"
#include "common/utils/Result.h"
#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/AISPopupHandlerResult.h"
#include "platform/scripture/AISScriptureFactoryIOS.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AISAnnotationsManagerIOS;
class ALCAudioFileInfo;
class ALCAudioSource;
class ALSChapter;
class AISAudioFileManagerIOS;
class AISDisplayWriterIOS;
class ALSAppLibrary;
class ALSBookCollection;
class ALSContentsScreen;

namespace vellumry {
class Edition;
}

namespace vellumry::model {
class Book;
}

namespace vellumry::platform {
class FontRegistry;
class IdleInhibitor;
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
    // None is owned; all outlive the object. No file is read here; a
    // relative assets folder is taken from the current folder now. Without
    // an annotations folder no annotation is read or kept.
    Scripture(platform::SettingsStore& prefs, platform::FontRegistry& fonts, const platform::Reachability& reachability,
              std::filesystem::path assetsFolder, std::filesystem::path annotationsFolder = {});
    ~Scripture() override;

    Scripture(const Scripture&) = delete;
    Scripture& operator=(const Scripture&) = delete;

    // While a reason is set, the annotation files are only read: every save
    // of one fails with that reason (its chapter keeps the change), and
    // nothing a save of another run left in the folder is touched. Set before
    // the library loads.
    void setAnnotationWritesRefused(std::optional<std::string> reason) { mAnnotationWritesRefused = std::move(reason); }

    // Opens the edition (app definition, interface strings, contents menu,
    // about text), sets the text size from the styles, restores the
    // reader's font size and theme and chooses the current book collections.
    // An edition that cannot be opened, has no book collection or no book
    // whose file can be read leaves the object as it was and fails, naming
    // the file at fault.
    // The collections are wrapped by the app model, each set up with the
    // display writer; then the first book is loaded through the current
    // collection.
    Result loadLibrary();
    // The same with wrappers of the caller's making and no first book.
    Result loadLibrary(const BookCollectionPanes::WrapperFactory& makeWrapper);
    // Whether the edition in that folder would open as loadLibrary opens
    // it; nothing of it is kept.
    static Result checkEditionOpens(const std::filesystem::path& assetsFolder);
    bool libraryLoaded() const { return mServices != nullptr; }

    // Both nullptr until the library is loaded.
    EditionServices* services() { return mServices.get(); }
    ALSAppLibrary* loadedLibrary();

    // Replaces the display writer and hands the new one to every collection.
    void createDisplayWriter();
    // The display writer's blank page for a pane of that collection.
    std::string blankPageHtml(ALSBookCollection& collection);
    // The same page saying why the pane shows no chapter.
    std::string messagePageHtml(ALSBookCollection& collection, std::string_view message);
    AISScriptureFactoryIOS& factory() { return mFactory; }
    // The core's file manager over the assets folder.
    AICFileManagerIOS& fileManager() { return mFileManager; }
    // The app model's wrapper of the current (first pane's) collection;
    // nullptr before loading or with wrappers of the caller's making.
    model::BookCollection* currentBookCollection();
    // The book of the collection with that id that has the same book id as
    // `book`, made that collection's current book and loaded; none when the
    // collection lacks it (or there is no such collection). Either way the
    // collection records whether it has the current book.
    model::Book* currentBook(const model::Book& matching, std::string_view bookCollectionId);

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
    // Reads the timings of the chapter's audio of the book unless they are
    // read already; nothing before the library is loaded.
    void loadAudioTimings(model::Book& book, ALSChapter& chapter);
    // The edition's audio source that the file names; none when it names
    // no known source or before the library is loaded.
    ALCAudioSource* audioSource(const ALCAudioFileInfo& audioFileInfo);
    // Whether the stored layout is the two-pane one.
    bool isTwoPaneLayout() const;
    // The longest book name the reading screen's title shows before it takes
    // the abbreviation: 15 on the smallest phone screen, 25 elsewhere. A
    // desktop window's screen type is unknown, so never the smallest.
    static int32_t smallScreenNumber() { return model::Constants::bookTitleMaxLength; }

    // --- The reader's settings ---
    // Empty until loadSettings.
    Settings& settings() { return *mSettings; }
    // Builds the settings model from the edition's settings, in their order,
    // keeping those whose keys the application knows; each stores and
    // applies its stored value or its default. The preferred languages are
    // the platform's, most preferred first. Once the library is loaded;
    // nothing happens before. A second call starts the model afresh.
    void loadSettings(std::vector<std::string> preferredLanguages);
    // Keeps the screen on exactly while the "keep-screen-on" setting is on;
    // without that setting the platform is left alone.
    void applyKeepScreenOn(platform::IdleInhibitor& idleInhibitor) const;

    // --- Chapter pages ---
    // The scripts that find, measure, scroll to and colour a page's elements.
    ElementScripts& elements() { return mElements; }
    // The page of the book's chapter (0: its introduction) in the collection
    // of that id, loading the book first and, with `makeCurrent`, making it
    // the collection's and the library's current book; "" when there is no
    // such collection, book or page.
    std::string pageText(std::string_view bookCollectionId, model::Book* book, int32_t chapter, bool makeCurrent);
    // What an address tapped on the contents screen shown (none: no screen)
    // asks for, answered by the current collection.
    AISPopupHandlerResult contentsLinkUrl(std::string_view address, const ALSContentsScreen* contentsScreen);

    // --- Border images, the about page and the search keyboard ---
    EditionExtras& extras() { return mExtras; }

private:
    // Opens the edition, wires the core objects to its library and applies
    // the reader's preferences; a failure naming the file at fault when it
    // cannot.
    Result openEdition();
    void loadFirstBook();

    platform::SettingsStore& mPrefs;
    platform::FontRegistry& mFonts;
    const platform::Reachability& mReachability;
    std::filesystem::path mAssetsFolder;
    std::string mAssetsPath;
    std::filesystem::path mAnnotationsFolder;
    std::optional<std::string> mAnnotationWritesRefused;
    std::unique_ptr<Edition> mEdition;
    AICFileManagerIOS mFileManager;
    AISScriptureFactoryIOS mFactory;
    model::AppScriptureFactory mFactoryAdapter{mFactory};
    std::unique_ptr<AISAudioFileManagerIOS> mAudioManager;
    std::unique_ptr<AISAnnotationsManagerIOS> mAnnotationsManager;
    std::unique_ptr<AISDisplayWriterIOS> mWriter;
    std::unique_ptr<EditionServices> mServices;
    ElementScripts mElements{*this};
    EditionExtras mExtras{*this, mAssetsFolder};
    // What the settings write to; kept with them for the run.
    std::unique_ptr<SettingTargets> mSettingTargets;
    std::unique_ptr<Settings> mSettings = std::make_unique<Settings>();
    // The app model's wrappers among the panes' collections, which own them;
    // empty with wrappers of the caller's making.
    std::vector<model::BookCollection*> mModelCollections;
};

} // namespace vellumry::services
