#pragma once

#include "app/platform/IdleInhibitor.h"

#include <filesystem>
#include <memory>

namespace vellumry::platform {
class Animator;
class AudioPlayer;
class AudioService;
class Downloader;
class Folders;
class FontRegistry;
class MainLoop;
class OutsideAddressAsker;
class OutsideAddressGate;
class Reachability;
class SettingsStore;
class UrlOpener;
class WebViewFactory;
} // namespace vellumry::platform

namespace vellumry::services {

class AnnotationManager;
class Contents;
class DownloadManager;
class History;
class Player;
class ReaderDataSaves;
class Scripture;

// The application's shared objects for one run: the platform's facilities
// (main loop, settings store, fonts, audio players, downloads, folders,
// reachability, web views, the outside audio service, the animator and the
// URL opener), the one gate out of the program, the model object
// with what hangs from it, the chapter audio player and the download manager.
// It is handed to whoever needs it; nothing is process-wide, so each test
// makes a fresh one.
class AppContext {
public:
    // The platform's facilities; none is owned, all outlive the context.
    struct Platform {
        platform::MainLoop& mainLoop;
        platform::SettingsStore& settings;
        platform::FontRegistry& fonts;
        platform::AudioPlayer& audioPlayer;
        // The chapter audio plays on audioPlayer, the background sound on this.
        platform::AudioPlayer& backgroundAudioPlayer;
        platform::Downloader& downloader;
        const platform::Folders& folders;
        const platform::Reachability& reachability;
        platform::WebViewFactory& webViews;
        // The outside audio service that "fcbh" audio sources are asked.
        platform::AudioService& audioService;
        // What runs the screens' motions.
        platform::Animator& animator;
        // Where links to the web and mail open; only the context's gate
        // reaches it.
        platform::UrlOpener& urlOpener;
    };

    // The edition is read from the folders' assets folder. Annotations are
    // kept in `annotationsFolder` when one is given. When the folders' data
    // is read-only, no model writes the reader's data.
    explicit AppContext(const Platform& platform, std::filesystem::path annotationsFolder = {});

    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    platform::MainLoop& mainLoop() { return mPlatform.mainLoop; }
    platform::SettingsStore& settings() { return mPlatform.settings; }
    platform::AudioPlayer& audioPlayer() { return mPlatform.audioPlayer; }
    platform::Downloader& downloader() { return mPlatform.downloader; }
    const platform::Folders& folders() const { return mPlatform.folders; }
    const platform::Reachability& reachability() const { return mPlatform.reachability; }
    platform::WebViewFactory& webViews() { return mPlatform.webViews; }
    platform::Animator& animator() { return mPlatform.animator; }
    // Where every address out of the program goes: the gate, which opens
    // it on the platform's opener only once the reader chose to.
    platform::UrlOpener& urlOpener();
    // Who puts the gate's question to the reader; not owned, and nullptr
    // (as at first) refuses every address.
    void setOutsideAddressAsker(platform::OutsideAddressAsker* asker);
    Scripture& scripture() { return *mScripture; }
    Player& player() { return *mPlayer; }
    DownloadManager& downloadManager() { return *mDownloadManager; }
    // The reading history, made on first use over the support folder
    // "History" (created then; without it the history is not kept).
    History& history();
    // The contents menu's navigation, made on first use: ask only once the
    // edition is open.
    Contents& contents();
    // The run's switch that can hide the contents menu (on unless a test
    // launch argument turns it off); heeded when the menu is first made.
    void setContentsMenuEnabled(bool enabled) { mContentsMenuEnabled = enabled; }
    // The reader's annotations, over the model object's annotation store;
    // made on first use.
    AnnotationManager& annotationManager();
    // Whether the reader's data may be written, and what could not be saved.
    ReaderDataSaves& readerDataSaves() { return *mSaves; }

    // What keeps the screen on; until one is given, requests are dropped.
    platform::IdleInhibitor& idleInhibitor() { return *mIdleInhibitor; }
    // Not owned; outlives the context.
    void setIdleInhibitor(platform::IdleInhibitor& inhibitor) { mIdleInhibitor = &inhibitor; }

private:
    // The reader's audio speed, when the edition offers the speed setting.
    double readerAudioSpeed();

    Platform mPlatform;
    std::unique_ptr<platform::OutsideAddressGate> mOutsideGate;
    // Held by pointer so that the many screens that include this header need
    // not include the services' headers; never null.
    std::unique_ptr<ReaderDataSaves> mSaves;
    std::unique_ptr<Scripture> mScripture;
    std::unique_ptr<Player> mPlayer;
    std::unique_ptr<DownloadManager> mDownloadManager;
    std::unique_ptr<History> mHistory;
    std::unique_ptr<Contents> mContents;
    bool mContentsMenuEnabled = true;
    std::unique_ptr<AnnotationManager> mAnnotationManager;
    platform::NoIdleInhibitor mNoIdleInhibitor;
    platform::IdleInhibitor* mIdleInhibitor = &mNoIdleInhibitor;
};

} // namespace vellumry::services
