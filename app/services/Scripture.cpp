/*
 * Opens an edition and owns what is built on it: the managers, the factory, the display writer and
 * the services that hold the book collections. Loading first proves the new edition usable, then
 * takes the old objects down in order of dependence and builds the new ones up.
 * `mModelCollections` lists the collections made here without owning them, and lookups by id or
 * for the current one go through it. The members that answer with a reference need a successful
 * load first.
 */
#include "app/services/Scripture.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/PopupLinkDispatcher.h"
#include "app/platform/Reachability.h"
#include "app/platform/SettingsStore.h"
#include "app/platform/WebView.h"
#include "app/services/ChapterAudioAdapter.h"
#include "builder/epub/EditionPictures.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/Log.h"
#include "common/writer/ScriptLiteral.h"
#include "platform/scripture/AISAnnotationsManagerIOS.h"
#include "platform/scripture/AISAudioFileManagerIOS.h"
#include "platform/scripture/AISDisplayWriterIOS.h"
#include "platform/scripture/Edition.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSFactoryCommon.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace vellumry::services {
namespace {

// Names both the edition's setting and the reader's stored choice for it.
constexpr std::string_view AUDIO_AUTO_DOWNLOAD = "audio-auto-download";

// The folder by its full path, so that the file names and page addresses
// built on it do not hang on the current folder; as given when it has none.
std::filesystem::path fullPathWherePossible(std::filesystem::path folder) {
    std::filesystem::path full = Edition::fullFolderPath(folder);
    return full.empty() ? folder : full;
}

// An edition is usable when at least one of its books can be read. Books
// read some other way (HTML, one file per chapter) are not tried here; an
// edition of only those is taken on trust. A failure names the first book
// file that could not be read.
Result checkABookReads(Edition& edition, const std::filesystem::path& configFile) {
    // One readable book is enough, so the search ends at the first success. Failures are passed
    // over, but the first is kept for the message.
    std::optional<Result> firstFailure;
    bool anyBook = false;
    for (const ALSBookCollection& collection : edition.getLibrary().getBookCollections()) {
        for (const ALSBook& book : collection.getBooks()) {
            anyBook = true;
            // Such a book ends the check with success at once, even when books before it could not
            // be read.
            if (!book.isContentFormatSfm() || book.getFilename().empty()) {
                return {};
            }
            Expected<std::vector<std::string>> lines = edition.readBookLines(book);
            if (lines) {
                return {};
            }
            if (!firstFailure) {
                firstFailure = std::move(lines).error();
            }
        }
    }
    // Must come before `firstFailure` is used: it is empty if there was no book. Past this point
    // each book has been tried and has failed, so it holds a value.
    if (!anyBook) {
        return Result::failed(configFile.string(), "the edition has no book");
    }
    Result failure = std::move(*firstFailure);
    // The failure's file is put under the assets folder to give the full place; a path that is
    // already absolute stays unchanged, as joining paths does.
    failure.file = (edition.getAssetsFolder() / failure.file).string();
    failure.message = "no book can be read; the first: " + failure.message;
    return failure;
}

// The edition in the folder, when it can be shown: it opens, has a book
// collection and a book that reads.
Expected<std::unique_ptr<Edition>> openUsableEdition(const std::filesystem::path& folder) {
    Expected<std::unique_ptr<Edition>> opened = Edition::open(folder);
    if (!opened) {
        return opened;
    }
    // Used here to name the file in the failures below; the opening has already been done.
    const std::filesystem::path configFile = folder / "Config.xml";
    if (!(*opened)->getLibrary().hasBookCollection()) {
        return Result::failed(configFile.string(), "the edition has no book collection");
    }
    if (Result read = checkABookReads(**opened, configFile); !read) {
        return read;
    }
    return opened;
}

} // namespace

Result Scripture::checkEditionOpens(const std::filesystem::path& assetsFolder) {
    // Uses the same full path and the same checks as a real load, then drops the edition, so the
    // answer agrees with what `openEdition` would find and nothing loaded is touched.
    Expected<std::unique_ptr<Edition>> opened = openUsableEdition(fullPathWherePossible(assetsFolder));
    return opened ? Result{} : std::move(opened).error();
}

// `mAssetsPath` is built from `mAssetsFolder`, not from the moved parameter, so that member has to
// be declared, and thus initialised, first.
Scripture::Scripture(platform::SettingsStore& prefs, platform::FontRegistry& fonts,
                     const platform::Reachability& reachability, std::filesystem::path assetsFolder,
                     std::filesystem::path annotationsFolder)
    : mPrefs(prefs), mFonts(fonts), mReachability(reachability),
      mAssetsFolder(fullPathWherePossible(std::move(assetsFolder))), mAssetsPath(mAssetsFolder.string() + "/"),
      mAnnotationsFolder(std::move(annotationsFolder)) {}

Scripture::~Scripture() = default;

Result Scripture::openEdition() {
    Expected<std::unique_ptr<Edition>> opened = openUsableEdition(mAssetsFolder);
    // Returning here leaves an earlier edition and all its objects in place, because nothing has
    // been reset yet.
    if (!opened) {
        return opened.error();
    }
    // These problems do not stop the load; they are only logged.
    for (const Result& problem : (*opened)->getOpeningProblems()) {
        log::write("Warning: " + problem.describe());
    }
    // The reference stays good when `opened` is moved into `mEdition` below: the pointer changes
    // hands and the edition itself stays where it is.
    ALSAppLibrary& library = (*opened)->getLibrary();
    // Everything made for an earlier load points into its library: it goes
    // first, the collections before the writer their dispatchers hold.
    mModelCollections.clear();
    mSettings = std::make_unique<Settings>();
    mSettingTargets.reset();
    mServices.reset();
    mWriter.reset();
    mAnnotationsManager.reset();
    mAudioManager.reset();
    // The assignment destroys the previous edition with its library, so it comes after the resets
    // of what pointed into it.
    mEdition = std::move(opened).value();

    const std::string assetsPath = mAssetsFolder.string();
    mFileManager.setAssetsPath(assetsPath);
    mFileManager.setAppDefinition(&library);
    mFactory.setFileManager(&mFileManager);
    mFactory.setLibrary(&library);
    mFactory.setAssetsPath(assetsPath);
    mAudioManager = std::make_unique<AISAudioFileManagerIOS>(&library, &mFileManager, assetsPath, &library.getConfig());
    mFactory.setAudioManager(mAudioManager.get());
    if (!mAnnotationsFolder.empty()) {
        // What a save cut short left behind is no annotation file; while
        // another run writes the folder, it may be that run's save.
        if (!mAnnotationWritesRefused) {
            removeStrayTemporaryFiles(mAnnotationsFolder);
        }
        mAnnotationsManager = std::make_unique<AISAnnotationsManagerIOS>(library, mFileManager, assetsPath,
                                                                         mAnnotationsFolder.string());
        mAnnotationsManager->setWritesRefused(mAnnotationWritesRefused);
    }
    // Null when there is no annotations folder. The call is made even then, so that the factory
    // does not keep a pointer to the manager reset above.
    mFactory.setAnnotationsManager(mAnnotationsManager.get());

    ALSConfig& config = library.getConfig();
    config.initFontSize();
    mServices = std::make_unique<EditionServices>(library, mPrefs, mFonts);
    // Comes after `initFontSize`, so that the reader's stored size has the last word.
    mServices->readerPreferences().restoreUserPreferences();
    // Called for its effect: it makes the writer now. The factory must already have its library,
    // file manager and assets path, since the writer takes its illustration names from there.
    displayWriter();
    return {};
}

Result Scripture::loadLibrary() {
    if (Result opened = openEdition(); !opened) {
        return opened;
    }
    mServices->bookCollections().loadBookCollections(
        [this](ALSBookCollection& collection) -> std::unique_ptr<ShownBookCollection> {
            auto wrapper = std::make_unique<model::BookCollection>(collection.getId(), *this);
            // The raw pointer is noted before ownership passes to the collections service. It
            // stays usable as long as that service keeps the wrapper, which is why a new load
            // clears the list before it resets the services.
            mModelCollections.push_back(wrapper.get());
            return wrapper;
        });
    loadFirstBook();
    return {};
}

Result Scripture::loadLibrary(const BookCollectionPanes::WrapperFactory& makeWrapper) {
    if (Result opened = openEdition(); !opened) {
        return opened;
    }
    // Wrappers from the caller's factory are not entered in `mModelCollections`. The lookups by id
    // and for the current collection therefore find nothing after this load, and no first book is
    // loaded.
    mServices->bookCollections().loadBookCollections(makeWrapper);
    return {};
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
    // Without a first book, or when it does not load, the library still counts as loaded; the
    // failure is not passed on.
    if (book == nullptr || !collection->loading().loadBook(book)) {
        return;
    }
    if (hasFeature("splash-screen-ios")) {
        mFactory.prepareChapters(displayWriter(), book, collection->alsBookCollection());
    }
}

ALSAppLibrary* Scripture::loadedLibrary() {
    // The form to use when no edition may be loaded yet, as `library` dereferences the edition
    // without asking.
    return mEdition ? &mEdition->getLibrary() : nullptr;
}

ALSAppLibrary& Scripture::library() { return mEdition->getLibrary(); }

ALSDisplayWriter& Scripture::displayWriter() {
    if (!mWriter) {
        createDisplayWriter();
    }
    return *mWriter;
}

std::string Scripture::blankPageHtml(ALSBookCollection& collection) {
    if (!mWriter) {
        createDisplayWriter();
    }
    return mWriter->getHtmlForBlank(&collection);
}

std::string Scripture::messagePageHtml(ALSBookCollection& collection, std::string_view message) {
    if (!mWriter) {
        createDisplayWriter();
    }
    return mWriter->getHtmlForMessage(&collection, message);
}

void Scripture::createDisplayWriter() {
    mWriter = std::make_unique<AISDisplayWriterIOS>(library(), ALCExportType::APP);
    // The writer reads the other shown collections' chapters through the factory.
    mWriter->setCallback(&mFactory);
    // No list of illustrations is treated as an empty one.
    mWriter->setIllustrationFilenames(mFactory.getIllustrationFilenamesFromAssets().value_or(std::vector<std::string>()));
    // A figure whose file is no picture (empty, text) keeps its caption
    // and shows no broken picture.
    auto pictures = std::make_shared<EditionPictures>(mAssetsFolder);
    // The lambda shares ownership of `pictures`, so the object lives as long as the writer keeps
    // the judge, well past this function. An empty refusal means the picture may be shown.
    mWriter->setPictureJudge([pictures](const std::string& where) { return pictures->pageRefusal(where).empty(); });
    // Collections made earlier still refer to the writer before this one and are given the new
    // one. During `openEdition` the list is empty and the loop does nothing.
    for (model::BookCollection* collection : mModelCollections) {
        collection->replaceDisplayWriter(*mWriter);
    }
}

model::BookCollection* Scripture::currentBookCollection() {
    if (!mServices) {
        return nullptr;
    }
    const ShownBookCollection* current = mServices->bookCollections().currentBookCollection();
    // Comparing addresses finds the collection under its model type without a cast. If the service
    // has no current collection, null matches no entry and the answer is null.
    const auto found = std::ranges::find_if(
        mModelCollections, [current](const model::BookCollection* collection) { return collection == current; });
    return found != mModelCollections.end() ? *found : nullptr;
}

model::BookCollection* Scripture::bookCollection(std::string_view id) {
    const auto found = std::ranges::find_if(
        mModelCollections, [id](const model::BookCollection* collection) { return collection->id() == id; });
    return found != mModelCollections.end() ? *found : nullptr;
}

model::Book* Scripture::currentBook(const model::Book& matching, std::string_view bookCollectionId) {
    model::BookCollection* collection = bookCollection(bookCollectionId);
    if (collection == nullptr) {
        return nullptr;
    }
    // The book is matched by its id, since `matching` may belong to another collection. A negative
    // index means this collection lacks it.
    const int32_t index = collection->bookIndex(matching.bookId());
    model::Book* found = index >= 0 ? collection->flattenedBook(index) : nullptr;
    // Recorded in both cases. When the book is missing, the collection keeps its former current
    // book and just learns that the wanted one was not found.
    collection->setCurrentBookFound(found != nullptr);
    if (found == nullptr) {
        return nullptr;
    }
    collection->setCurrentBook(found);
    // The lookup also changes state: the book found becomes the current one and is loaded if need
    // be before it is returned.
    collection->loading().ensureBookLoaded(*found);
    return found;
}

std::unique_ptr<model::LinkDispatcher> Scripture::createLinkDispatcher(std::string_view collectionId) {
    return std::make_unique<model::PopupLinkDispatcher>(library(), displayWriter(), mFactory, collectionId);
}

std::unique_ptr<model::ChapterAudio> Scripture::makeChapterAudio(ALSAudioInfo& audioInfo, bool isBackground) {
    return std::make_unique<ChapterAudioAdapter>(audioInfo, isBackground, mServices->texts());
}

void Scripture::scrollTo(int32_t offset, platform::WebView& webView, bool animated) {
    // An offset of 250 with animation gives window.scrollTo({left: window.pageXOffset, top: 250,
    // behavior: 'smooth'}), which keeps the horizontal position.
    std::string script = "window.scrollTo({left: window.pageXOffset, top: " + std::to_string(offset) + ", behavior: ";
    script::appendLiteral(script, animated ? "smooth" : "instant", script::Quote::Single);
    script += "})";
    webView.runScript(std::move(script), nullptr);
}

bool Scripture::askBeforeAudioDownload() const {
    // Asking is the default: before a load, when the edition does not offer the setting, and for a
    // stored text other than the two below, including none.
    if (!mEdition || mEdition->getLibrary().getConfig().getUserPreferenceSettings().getFromKey(AUDIO_AUTO_DOWNLOAD) ==
                         nullptr) {
        return true;
    }
    const std::string stored = mPrefs.text(AUDIO_AUTO_DOWNLOAD).value_or("");
    if (stored == "auto") {
        return false;
    }
    if (stored == "auto-wifi") {
        // For "auto-wifi" the answer follows the network at the moment of the call, so it can
        // differ from one download to the next.
        return !mReachability.isNetworkAvailable(true);
    }
    return true;
}

void Scripture::loadAudioTimings(model::Book& book, ALSChapter& chapter) {
    if (mAudioManager) {
        mAudioManager->loadAudioTimingsForChapter(book.getBook(), &chapter);
    }
}

ALCAudioSource* Scripture::audioSource(const ALCAudioFileInfo& audioFileInfo) {
    ALSAppLibrary* library = loadedLibrary();
    return library != nullptr ? library->getAudioSource(&audioFileInfo) : nullptr;
}

bool Scripture::isTwoPaneLayout() const {
    // False before the first load, when there are no services to ask.
    return mServices != nullptr && mServices->layoutSettings().storedLayoutMode() == "two";
}

} // namespace vellumry::services
