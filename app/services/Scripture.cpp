#include "app/services/Scripture.h"

#include "app/model/BookCollection.h"
#include "app/model/PopupLinkDispatcher.h"
#include "app/platform/Reachability.h"
#include "app/platform/SettingsStore.h"
#include "app/platform/WebView.h"
#include "app/services/ChapterAudioAdapter.h"
#include "app/services/InterfaceTexts.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "platform/scripture/AISAnnotationsManagerIOS.h"
#include "platform/scripture/AISAudioFileManagerIOS.h"
#include "platform/scripture/AISDisplayWriterIOS.h"
#include "platform/scripture/Edition.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSFactoryCommon.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace vellumry::services {
namespace {

constexpr std::string_view AUDIO_AUTO_DOWNLOAD = "audio-auto-download";

} // namespace

Scripture::Scripture(platform::SettingsStore& prefs, platform::FontRegistry& fonts,
                     const platform::Reachability& reachability, std::filesystem::path assetsFolder,
                     std::filesystem::path annotationsFolder)
    : mPrefs(prefs),
      mFonts(fonts),
      mReachability(reachability),
      mAssetsFolder(std::move(assetsFolder)),
      mAssetsPath(mAssetsFolder.string() + "/"),
      mAnnotationsFolder(std::move(annotationsFolder)) {}

Scripture::~Scripture() = default;

std::optional<std::string> Scripture::openEdition() {
    Edition::OpenResult opened = Edition::open(mAssetsFolder);
    if (!opened.edition) {
        return opened.error;
    }
    ALSAppLibrary& library = opened.edition->getLibrary();
    if (!library.hasBookCollection()) {
        return "The edition at " + mAssetsFolder.string() + " has no book collection.";
    }
    // Everything made for an earlier load points into its library: it goes
    // first, the collections before the writer their dispatchers hold.
    mModelCollections.clear();
    mServices.reset();
    mWriter.reset();
    mAnnotationsManager.reset();
    mAudioManager.reset();
    mEdition = std::move(opened.edition);

    const std::string assetsPath = mAssetsFolder.string();
    mFileManager.setAssetsPath(assetsPath);
    mFileManager.setAppDefinition(&library);
    mFactory.setFileManager(&mFileManager);
    mFactory.setLibrary(&library);
    mFactory.setAssetsPath(assetsPath);
    mAudioManager = std::make_unique<AISAudioFileManagerIOS>(&library, &mFileManager, assetsPath, &library.getConfig());
    mFactory.setAudioManager(mAudioManager.get());
    if (!mAnnotationsFolder.empty()) {
        mAnnotationsManager = std::make_unique<AISAnnotationsManagerIOS>(library, mFileManager, assetsPath,
                                                                         mAnnotationsFolder.string());
    }
    mFactory.setAnnotationsManager(mAnnotationsManager.get());

    ALSConfig& config = library.getConfig();
    config.initFontSize();
    mServices = std::make_unique<EditionServices>(library, mPrefs, mFonts);
    mServices->readerPreferences().restoreUserPreferences();
    displayWriter();
    searchRange = InterfaceTexts::wholeBibleText();
    return std::nullopt;
}

std::optional<std::string> Scripture::loadLibrary() {
    if (std::optional<std::string> error = openEdition()) {
        return error;
    }
    mServices->bookCollections().loadBookCollections(
        [this](ALSBookCollection& collection) -> std::unique_ptr<ShownBookCollection> {
            auto wrapper = std::make_unique<model::BookCollection>(collection.getId(), *this);
            mModelCollections.push_back(wrapper.get());
            return wrapper;
        });
    loadFirstBook();
    return std::nullopt;
}

std::optional<std::string> Scripture::loadLibrary(const BookCollectionPanes::WrapperFactory& makeWrapper) {
    if (std::optional<std::string> error = openEdition()) {
        return error;
    }
    mServices->bookCollections().loadBookCollections(makeWrapper);
    return std::nullopt;
}

void Scripture::loadFirstBook() {
    model::BookCollection* collection = currentBookCollection();
    if (collection == nullptr) {
        return;
    }
    // Each collection parsed its glossary and built its book groups when it
    // was set up; what is left is the first book and, for a splash screen,
    // its first pages.
    ALSBook* book = ALSFactoryCommon::getBookToShowFirst(library(), "");
    if (book == nullptr || !collection->loadBook(book)) {
        return;
    }
    if (hasFeature("splash-screen-ios")) {
        mFactory.prepareChapters(displayWriter(), book, collection->alsBookCollection());
    }
}

ALSAppLibrary* Scripture::loadedLibrary() {
    return mEdition ? &mEdition->getLibrary() : nullptr;
}

ALSAppLibrary& Scripture::library() { return mEdition->getLibrary(); }

ALSDisplayWriter& Scripture::displayWriter() {
    if (!mWriter) {
        createDisplayWriter();
    }
    return *mWriter;
}

void Scripture::createDisplayWriter() {
    mWriter = std::make_unique<AISDisplayWriterIOS>(library(), ALCExportType::APP);
    // The writer reads the other shown collections' chapters through the factory.
    mWriter->setCallback(&mFactory);
    mWriter->setIllustrationFilenames(mFactory.getIllustrationFilenamesFromAssets().value_or(std::vector<std::string>()));
    for (model::BookCollection* collection : mModelCollections) {
        collection->replaceDisplayWriter(*mWriter);
    }
}

model::BookCollection* Scripture::currentBookCollection() {
    if (!mServices) {
        return nullptr;
    }
    const ShownBookCollection* current = mServices->bookCollections().currentBookCollection();
    const auto found = std::ranges::find_if(
        mModelCollections, [current](const model::BookCollection* collection) { return collection == current; });
    return found != mModelCollections.end() ? *found : nullptr;
}

model::BookCollection* Scripture::bookCollection(std::string_view id) {
    const auto found = std::ranges::find_if(
        mModelCollections, [id](const model::BookCollection* collection) { return collection->id() == id; });
    return found != mModelCollections.end() ? *found : nullptr;
}

std::unique_ptr<model::LinkDispatcher> Scripture::createLinkDispatcher(std::string_view collectionId) {
    return std::make_unique<model::PopupLinkDispatcher>(library(), displayWriter(), mFactory, collectionId);
}

std::unique_ptr<model::ChapterAudio> Scripture::makeChapterAudio(ALSAudioInfo& audioInfo, bool isBackground) {
    return std::make_unique<ChapterAudioAdapter>(audioInfo, isBackground, mServices->texts());
}

void Scripture::scrollTo(int32_t offset, platform::WebView& webView, bool animated) {
    const std::string behaviour = animated ? "smooth" : "instant";
    webView.runScript("window.scrollTo({left: window.pageXOffset, top: " + std::to_string(offset) + ", behavior: '" +
                          behaviour + "'})",
                      nullptr);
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
