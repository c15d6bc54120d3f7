#include "app/services/Scripture.h"

#include "app/platform/Reachability.h"
#include "app/platform/SettingsStore.h"
#include "app/services/InterfaceTexts.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "platform/scripture/Edition.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <string_view>
#include <utility>

namespace vellumry::services {
namespace {

constexpr std::string_view AUDIO_AUTO_DOWNLOAD = "audio-auto-download";

} // namespace

Scripture::Scripture(platform::SettingsStore& prefs, platform::FontRegistry& fonts,
                     const platform::Reachability& reachability, std::filesystem::path assetsFolder)
    : mPrefs(prefs),
      mFonts(fonts),
      mReachability(reachability),
      mAssetsFolder(std::move(assetsFolder)),
      mAssetsPath(mAssetsFolder.string() + "/") {}

Scripture::~Scripture() = default;

std::optional<std::string> Scripture::loadLibrary(const BookCollectionPanes::WrapperFactory& makeWrapper) {
    Edition::OpenResult opened = Edition::open(mAssetsFolder);
    if (!opened.edition) {
        return opened.error;
    }
    ALSAppLibrary& library = opened.edition->getLibrary();
    if (!library.hasBookCollection()) {
        return "The edition at " + mAssetsFolder.string() + " has no book collection.";
    }
    // The services of an earlier load point into its library: they go first.
    mServices.reset();
    mEdition = std::move(opened.edition);

    ALSConfig& config = library.getConfig();
    config.initFontSize();
    auto services = std::make_unique<EditionServices>(library, mPrefs, mFonts);
    services->readerPreferences().restoreUserPreferences();
    services->bookCollections().loadBookCollections(makeWrapper);
    mServices = std::move(services);
    searchRange = InterfaceTexts::wholeBibleText();
    return std::nullopt;
}

ALSAppLibrary* Scripture::library() {
    return mEdition ? &mEdition->getLibrary() : nullptr;
}

bool Scripture::askBeforeAudioDownload() const {
    if (!mEdition || mEdition->getLibrary().getConfig().getUserPreferenceSettings().getFromKey(AUDIO_AUTO_DOWNLOAD) ==
                         nullptr) {
        return true;
    }
    const std::string stored = mPrefs.text(AUDIO_AUTO_DOWNLOAD).value_or("");
    if (stored == "auto") {
        return false;
    }
    if (stored == "auto-wifi") {
        return !mReachability.isNetworkAvailable(true);
    }
    return true;
}

bool Scripture::isTwoPaneLayout() const {
    return mServices != nullptr && mServices->layoutSettings().storedLayoutMode() == "two";
}

} // namespace vellumry::services
