/*
 * Wires together the objects that one run shares, handing each the platform facilities it works
 * on. The gate, the save records, the model, the player and the download manager exist from
 * construction; history, contents and the annotation manager are made by the first call that asks
 * for them, and later calls get the same object. These late ones are built on the model, so they
 * are declared after it and destroyed before it.
 */
#include "app/services/AppContext.h"

#include "app/services/AnnotationManager.h"
#include "app/services/Contents.h"
#include "app/services/DownloadManager.h"
#include "app/services/History.h"
#include "app/services/OutsideAddressReading.h"
#include "app/services/Player.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/Scripture.h"

#include "app/model/Constants.h"
#include "app/platform/Folders.h"
#include "app/platform/OutsideAddressGate.h"
#include "app/platform/SettingsStore.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <string_view>
#include <utility>

namespace vellumry::services {

namespace {
constexpr std::string_view SETTINGS_AUDIO_SPEED = "settings-audio-speed";
constexpr std::string_view AUDIO_SPEED = "audio-speed";
} // namespace

// Members are initialised in the order of their declaration, which this list follows. The player's
// callback captures `this`, which stays valid because the context cannot be copied, and it works
// out the speed anew at each call.
AppContext::AppContext(const Platform& platform, std::filesystem::path annotationsFolder)
    : mPlatform(platform),
      mOutsideGate(std::make_unique<platform::OutsideAddressGate>(platform.urlOpener, &readOutsideAddress)),
      mSaves(std::make_unique<ReaderDataSaves>()),
      mScripture(std::make_unique<Scripture>(platform.settings, platform.fonts, platform.reachability,
                                             platform.folders.assets(), std::move(annotationsFolder))),
      mPlayer(std::make_unique<Player>(
          Player::Ports{platform.mainLoop, platform.audioPlayer, platform.backgroundAudioPlayer, platform.folders},
          [this] { return readerAudioSpeed(); })),
      mDownloadManager(std::make_unique<DownloadManager>(DownloadManager::Ports{
          platform.mainLoop, platform.downloader, platform.audioService, platform.folders, platform.reachability})) {
    // Both are told the reason, since annotations are written through the model's own store and
    // not through `mSaves`.
    if (const std::optional<std::string>& readOnly = platform.folders.dataReadOnly()) {
        mSaves->setReadOnly(*readOnly);
        mScripture->setAnnotationWritesRefused(*readOnly);
    }
    if (const std::optional<Result> refused = platform.settings.refusal()) {
        mSaves->settingsFileRefused(*refused);
    }
}

// Defined here, where the services' types are complete; the header only declares them, and
// `unique_ptr` cannot delete an incomplete type.
AppContext::~AppContext() = default;

platform::UrlOpener& AppContext::urlOpener() {
    return *mOutsideGate;
}

void AppContext::setOutsideAddressAsker(platform::OutsideAddressAsker* asker) {
    mOutsideGate->setAsker(asker);
}

History& AppContext::history() {
    if (!mHistory) {
        mHistory = std::make_unique<History>(
            *mScripture, mPlatform.folders.supportFolder(model::Constants::historyDirectory), *mSaves);
    }
    return *mHistory;
}

AnnotationManager& AppContext::annotationManager() {
    if (!mAnnotationManager) {
        mAnnotationManager = std::make_unique<AnnotationManager>(*mScripture, *mSaves);
    }
    return *mAnnotationManager;
}

double AppContext::readerAudioSpeed() {
    // Either pointer may be null, so both are tested before the feature and the preference are
    // looked up. The speed counts as offered only when the edition has the feature and also lists
    // the preference; the stored text is passed on in both cases.
    EditionServices* services = mScripture->services();
    ALSAppLibrary* library = mScripture->loadedLibrary();
    const bool offered = services != nullptr && library != nullptr &&
                         services->features().hasFeature(SETTINGS_AUDIO_SPEED) &&
                         library->getConfig().getUserPreferenceSettings().getFromKey(AUDIO_SPEED) != nullptr;
    return audioSpeedFrom(offered, mPlatform.settings.text(AUDIO_SPEED));
}

Contents& AppContext::contents() {
    if (!mContents) {
        mContents = std::make_unique<Contents>(*mScripture, mContentsMenuEnabled);
    }
    return *mContents;
}

} // namespace vellumry::services
