#include "platform/scripture/AISScriptureFactoryIOS.h"

#include "common/ALCFileManagerCommon.h"
#include "common/config/ALCBorderImage.h"
#include "common/config/ALCBorderImages.h"
#include "common/config/ALCBorderPosition.h"
#include "common/config/ALCFileInfo.h"
#include "common/config/ALCFileType.h"
#include "common/config/ALCImageOrientation.h"
#include "common/utils/ALCAppPlatform.h"
#include "common/utils/ALCStringUtils.h"
#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/AISAnnotationsManagerIOS.h"
#include "platform/scripture/AISAudioFileManagerIOS.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/contents/ALSContentsDisplayWriter.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

// The lines of a file before its first chapter marker: the introduction,
// headers and titles of a book, whether the file holds the whole book or
// only its introduction.
std::vector<std::string> linesBeforeFirstChapter(std::vector<std::string> lines) {
    const auto firstChapter = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 2, "\\c") != 0) {
            return false;
        }
        return line.size() == start + 2 || line[start + 2] == ' ' || line[start + 2] == '\t';
    });
    lines.erase(firstChapter, lines.end());
    return lines;
}

ALCBorderPosition borderPositionFromCode(std::string_view code) {
    static constexpr std::pair<std::string_view, ALCBorderPosition::Value> kCodes[] = {
        {"TL", ALCBorderPosition::TOP_LEFT},  {"TP", ALCBorderPosition::TOP},
        {"TR", ALCBorderPosition::TOP_RIGHT}, {"L", ALCBorderPosition::LEFT},
        {"R", ALCBorderPosition::RIGHT},      {"BL", ALCBorderPosition::BOTTOM_LEFT},
        {"BT", ALCBorderPosition::BOTTOM},    {"BR", ALCBorderPosition::BOTTOM_RIGHT},
    };
    for (const auto& [text, position] : kCodes) {
        if (text == code) {
            return position;
        }
    }
    return ALCBorderPosition::TOP;
}

} // namespace

AISScriptureFactoryIOS::AISScriptureFactoryIOS() = default;
AISScriptureFactoryIOS::~AISScriptureFactoryIOS() = default;

ALSContentsDisplayWriter* AISScriptureFactoryIOS::getContentsDisplayWriter() {
    if (!mContentsDisplayWriter && mLibrary != nullptr) {
        mContentsDisplayWriter = std::make_unique<ALSContentsDisplayWriter>(*mLibrary, ALCExportType::APP);
    }
    return mContentsDisplayWriter.get();
}

// --- Reading files -------------------------------------------------------------------

std::optional<std::string> AISScriptureFactoryIOS::readText(std::string_view filename) const {
    if (mFileManager == nullptr || ALCStringUtils::isBlank(filename)) {
        return std::nullopt;
    }
    // The bytes tell gzip from plain text, whatever the edition says.
    vellumry::Expected<std::string> text = mFileManager->loadTextFromPlainOrCompressedFile(getBookFilename(filename));
    return text ? std::optional(std::move(text).value()) : std::nullopt;
}

std::optional<vellumry::SfmText> AISScriptureFactoryIOS::readSfmText(std::string_view filename) const {
    if (mFileManager == nullptr || ALCStringUtils::isBlank(filename)) {
        return std::nullopt;
    }
    vellumry::Expected<std::string> bytes = mFileManager->loadBytesFromPlainOrCompressedFile(getBookFilename(filename));
    return bytes ? std::optional(vellumry::SfmText(std::move(bytes).value())) : std::nullopt;
}

std::optional<std::vector<std::string>> AISScriptureFactoryIOS::readLines(std::string_view filename) const {
    const std::optional<std::string> text = readText(filename);
    if (!text) {
        return std::nullopt;
    }
    return vellumry::splitSfmLines(*text);
}

std::string AISScriptureFactoryIOS::getBookFilename(std::string_view filename) const {
    std::string path = mAssetsPath;
    path += '/';
    path += filename;
    return path;
}

std::optional<std::string> AISScriptureFactoryIOS::loadExternalFileToStringBuilder(std::string_view path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
        return std::nullopt;
    }
    return ALCFileManagerCommon::loadExternalFileToStringBuilder(path);
}

// --- Books -----------------------------------------------------------------------------

bool AISScriptureFactoryIOS::loadBook(ALSBookCollection* bookCollection, ALSBook* book) {
    return book != nullptr && loadBookFromAssetsFile(bookCollection, book);
}

void AISScriptureFactoryIOS::loadBookForWriter(ALSBookCollection* bookCollection, ALSBook* book) {
    loadBookIfNotAlready(bookCollection, book);
}

// Only the chapter asked for: the writer asks for each collection itself.
void AISScriptureFactoryIOS::loadChapterForWriter(ALSBookCollection* bookCollection, ALSBook* book,
                                                  ALSChapter* chapter) {
    loadChapterIfNotAlready(bookCollection, book, chapter, false);
}

void AISScriptureFactoryIOS::loadBookIfNotAlready(ALSBookCollection* bookCollection, ALSBook* book) {
    if (book != nullptr && !book->isLoaded()) {
        loadBook(bookCollection, book);
    }
}

bool AISScriptureFactoryIOS::loadBookAndAllChapters(ALSBookCollection* bookCollection, ALSBook* book) {
    if (book == nullptr) {
        return false;
    }
    const bool loaded = loadBook(bookCollection, book);
    if (book->hasChapter()) {
        for (ALSChapter& chapter : book->getChapters()) {
            loadChapterIfNotAlready(bookCollection, book, &chapter);
        }
    }
    return loaded;
}

bool AISScriptureFactoryIOS::loadBookFromAssetsFile(ALSBookCollection* bookCollection, ALSBook* book) {
    if (book == nullptr || mLibrary == nullptr) {
        return false;
    }
    bool loaded = false;
    if (book->isContentFormatSfm()) {
        const std::optional<vellumry::SfmText> text = readSfmText(book->getFilenameForChapter(0));
        if (text) {
            ALSSfmParser(*mLibrary).loadBookFromText(*text, *book);
            loaded = true;
        }
    } else if (book->isContentFormatHtml()) {
        loadAssociatedFiles(book);
        book->assignContentToChapters();
        loaded = true;
    }
    loadSongBookIndex(book);
    // A book stored one file per chapter has no book file: its first
    // chapter's own file is read here.
    loadChapterIfNotAlready(bookCollection, book, book->getFirstChapter());
    return loaded;
}

// --- Chapters --------------------------------------------------------------------------

bool AISScriptureFactoryIOS::loadChapterFromAssetsFile(ALSBookCollection* /*bookCollection*/, ALSBook* book,
                                                       ALSChapter* chapter) {
    if (book == nullptr || chapter == nullptr || mLibrary == nullptr) {
        return false;
    }
    const std::string filename = book->getFilenameForChapter(chapter->getChapterNumber());
    const ALSSfmParser parser(*mLibrary);
    if (chapter->isIntroduction()) {
        const std::optional<std::vector<std::string>> lines = readLines(filename);
        if (!lines) {
            return false;
        }
        // Parsed like a chapter (not only read), and marked as read, so that
        // an introduction without text is not read again on every request.
        parser.loadIntroductionFromStringList(linesBeforeFirstChapter(*lines), *book);
        chapter->setLoaded(true);
        return true;
    }
    const std::optional<vellumry::SfmText> text = readSfmText(filename);
    if (!text) {
        return false;
    }
    parser.loadChapterFromText(*text, *book, chapter);
    return true;
}

void AISScriptureFactoryIOS::loadChapterIfNotAlready(ALSBookCollection* bookCollection, ALSBook* book,
                                                     int32_t chapterNumber) {
    if (book != nullptr) {
        loadChapterIfNotAlready(bookCollection, book, book->getChapter(chapterNumber), true);
    }
}

void AISScriptureFactoryIOS::loadChapterIfNotAlready(ALSBookCollection* bookCollection, ALSBook* book,
                                                     ALSChapter* chapter) {
    loadChapterIfNotAlready(bookCollection, book, chapter, true);
}

namespace {
bool needsReading(const ALSChapter& chapter) {
    return chapter.isEmpty() && !(chapter.isIntroduction() && chapter.isLoaded());
}
} // namespace

void AISScriptureFactoryIOS::loadChapterIfNotAlready(ALSBookCollection* bookCollection, ALSBook* book,
                                                     ALSChapter* chapter, bool otherCollections) {
    if (chapter == nullptr || book == nullptr) {
        return;
    }
    if (needsReading(*chapter)) {
        loadChapterFromAssetsFile(bookCollection, book, chapter);
    }
    if (!otherCollections || mLibrary == nullptr) {
        return;
    }
    const int32_t number = chapter->getChapterNumber();
    for (ALSBookCollection* collection : mLibrary->getCurrentBookCollections()) {
        ALSBook* sameBook = collection != nullptr ? collection->getBook(book->getBookId()) : nullptr;
        if (sameBook == nullptr) {
            continue;
        }
        ALSChapter* sameChapter = chapter->isIntroduction()
                                      ? (sameBook->hasIntroduction() ? &sameBook->getIntroduction() : nullptr)
                                      : sameBook->getChapter(number);
        if (sameChapter != nullptr && needsReading(*sameChapter)) {
            loadChapterFromAssetsFile(collection, sameBook, sameChapter);
        }
    }
}

bool AISScriptureFactoryIOS::loadBookFromBookCollection(ALSBookCollection* bookCollection, ALSBook* book) {
    if (book == nullptr || mLibrary == nullptr) {
        return false;
    }
    bool result = true;
    if (book->isAudioOnly()) {
        book->loadChaptersForAudioOnlyBook();
    } else if (!loadBookAndAllChapters(bookCollection, book)) {
        return false;
    }
    loadAnnotationsForBook(bookCollection, book, mAnnotationsManager);
    if (mLibrary->getConfig().getLayoutMode() == ALSLayoutMode::SINGLE_PANE) {
        return true;
    }
    for (ALSBookCollection& collection : mLibrary->getBookCollections()) {
        ALSBook* sameBook = collection.getBook(book->getBookId());
        if (sameBook == nullptr || sameBook == book) {
            continue;
        }
        if (sameBook->isAudioOnly()) {
            sameBook->loadChaptersForAudioOnlyBook();
            continue;
        }
        result = loadBookFromAssetsFile(&collection, sameBook);
        if (result) {
            loadAnnotationsForBook(&collection, sameBook, mAnnotationsManager);
        }
    }
    return result;
}

void AISScriptureFactoryIOS::loadAnnotationsForBook(ALSBookCollection* bookCollection, ALSBook* book,
                                                    AISAnnotationsManagerIOS* annotationsManager) {
    if (bookCollection == nullptr || book == nullptr || annotationsManager == nullptr || !book->hasChapter()) {
        return;
    }
    for (ALSChapter& chapter : book->getChapters()) {
        annotationsManager->loadAnnotationsForChapter(*bookCollection, *book, chapter);
    }
}

void AISScriptureFactoryIOS::loadSongBookIndex(ALSBook* book) {
    if (book == nullptr || !book->isSongBook() || mFileManager == nullptr) {
        return;
    }
    const auto readIndex = [this](const std::string& name) {
        ALSSongItems items;
        if (!ALCStringUtils::isBlank(name)) {
            // Song indexes are plain text files.
            const std::optional<std::vector<std::string>> lines =
                mFileManager->loadAssetsFileToStringList(getBookFilename(name));
            if (lines) {
                items.addFromStringList(*lines);
            }
        }
        return items;
    };
    book->setSongItemsByNumber(readIndex(book->getSongIndexByNumberFilename()));
    book->setSongItemsByTitle(readIndex(book->getSongIndexByTitleFilename()));
}

void AISScriptureFactoryIOS::loadAssociatedFiles(ALSBook* book) {
    if (book == nullptr || !book->hasAssociatedHtmlFiles()) {
        return;
    }
    for (ALCFileInfo& file : book->getAssociatedHtmlFiles()) {
        const std::string name = file.getFilename().value_or("");
        const ALCFileType type = ALCFileType::getFromFileExt(name);
        if (type != ALCFileType::HTML && type != ALCFileType::JAVASCRIPT && type != ALCFileType::CSS) {
            continue;
        }
        if (const std::optional<std::string> text = readText(name)) {
            file.setContents(*text);
        }
    }
}

bool AISScriptureFactoryIOS::loadContentsFromAssetsFile() {
    if (mFileManager == nullptr || mLibrary == nullptr) {
        return false;
    }
    return ALSFactoryCommon::loadContentsFromAssetsFile(*mFileManager, *mLibrary).getSuccess();
}

// --- Pages -----------------------------------------------------------------------------

void AISScriptureFactoryIOS::prepareChapters(ALSDisplayWriter& displayWriter, ALSBook* book,
                                             ALSBookCollection* bookCollection) {
    if (book == nullptr || !book->hasChapter()) {
        return;
    }
    ALSBook::Chapters& chapters = book->getChapters();
    const int32_t first = getChapterNumberToShowFirst();
    if (first < 1) {
        prepareChapter(displayWriter, book, chapters.get(0), bookCollection);
        if (chapters.size() >= 2) {
            prepareChapter(displayWriter, book, chapters.get(1), bookCollection);
        }
        return;
    }
    // The chapter shown first, then the next, then the previous one.
    std::vector<int32_t> numbers{first, first + 1};
    if (first >= 2) {
        numbers.push_back(first - 1);
    }
    for (const int32_t number : numbers) {
        if (ALSChapter* chapter = book->getChapter(number)) {
            prepareChapter(displayWriter, book, chapter, bookCollection);
        }
    }
}

std::string AISScriptureFactoryIOS::prepareChapter(ALSDisplayWriter& displayWriter, ALSBook* book, ALSChapter* chapter,
                                                   ALSBookCollection* bookCollection) {
    if (book == nullptr || chapter == nullptr) {
        return {};
    }
    if (mAudioManager != nullptr) {
        mAudioManager->loadAudioTimingsForChapter(book, chapter);
    }
    return displayWriter.getHtmlForChapter(bookCollection, book, chapter);
}

std::string AISScriptureFactoryIOS::getChapter(ALSDisplayWriter& displayWriter, ALSBook* book, int32_t chapterNumber,
                                               ALSBookCollection* bookCollection) {
    ALSChapter* chapter = book != nullptr ? book->getChapter(chapterNumber) : nullptr;
    return chapter != nullptr ? prepareChapter(displayWriter, book, chapter, bookCollection) : std::string();
}

std::string AISScriptureFactoryIOS::getIntroduction(ALSDisplayWriter& displayWriter, ALSBook* book) {
    if (book == nullptr || !book->hasIntroduction()) {
        return {};
    }
    return displayWriter.getHtmlForIntroduction(*book);
}

int32_t AISScriptureFactoryIOS::getChapterNumberToShowFirst() const {
    return mLibrary != nullptr ? mLibrary->getConfig().getStartChapterNumber() : -1;
}

ALSChapter* AISScriptureFactoryIOS::setCurrentChapter(ALSBook* book, int32_t chapterNumber) {
    if (book == nullptr || mLibrary == nullptr || chapterNumber < 0) {
        return nullptr;
    }
    if (chapterNumber == 0) {
        // No current chapter: the introduction is shown.
        if (book->hasIntroduction()) {
            mLibrary->setCurrentChapter(book, nullptr);
        }
        return nullptr;
    }
    ALSChapter* chapter = book->getChapter(chapterNumber);
    mLibrary->setCurrentChapter(book, chapter);
    return chapter;
}

void AISScriptureFactoryIOS::updateCurrentBook(ALSBook* book, bool reload) {
    if (mLibrary == nullptr) {
        return;
    }
    ALSBook* current = mLibrary->getCurrentBook();
    if (current != nullptr && (reload || current != book)) {
        // Only the book in use keeps its text in memory.
        current->clearForReload();
    }
    mLibrary->setCurrentBook(book);
}

void AISScriptureFactoryIOS::clearCurrentBookCollections() {
    if (mLibrary != nullptr) {
        mLibrary->getCurrentBookCollections().clear();
    }
}

void AISScriptureFactoryIOS::appendCurrentBookCollections(ALSBookCollection* bookCollection) {
    if (mLibrary != nullptr && bookCollection != nullptr) {
        mLibrary->getCurrentBookCollections().push_back(bookCollection);
    }
}

int32_t AISScriptureFactoryIOS::getNumberOfBookCollections() const {
    return mLibrary != nullptr ? static_cast<int32_t>(mLibrary->getBookCollections().size()) : 0;
}

// --- Questions about the edition ---------------------------------------------------------

std::optional<std::vector<std::string>> AISScriptureFactoryIOS::getIllustrationFilenamesFromAssets() const {
    if (mFileManager == nullptr) {
        return std::nullopt;
    }
    return mFileManager->getIllustrationFilenames();
}

bool AISScriptureFactoryIOS::hasAudio(const ALSBook* book, const ALSChapter* chapter) const {
    if (book != nullptr && book->isStoryBook()) {
        return book->hasAudio();
    }
    return chapter != nullptr && chapter->hasAudio();
}

bool AISScriptureFactoryIOS::hasBorder(ALSBook* book, ALSChapter* chapter) const {
    if (mLibrary == nullptr || !mLibrary->getConfig().hasBorderImages()) {
        return false;
    }
    const ALSChapter* shown = chapter;
    if (shown == nullptr && book != nullptr && book->hasIntroduction()) {
        shown = &book->getIntroduction();
    }
    return mLibrary->isBorderDisplayed(book, shown);
}

bool AISScriptureFactoryIOS::launchContentsAlways() const {
    if (mLibrary == nullptr) {
        return false;
    }
    const std::optional<ALSContentsLaunchAction> action = mLibrary->getContents().getLaunchAction();
    return action && *action == ALSContentsLaunchAction::ALWAYS_SHOW_CONTENTS;
}

std::string AISScriptureFactoryIOS::getBorderImageFilename(std::string_view positionCode, bool portrait) const {
    if (mLibrary == nullptr) {
        return {};
    }
    const ALCBorderImage* image = mLibrary->getConfig().getBorderImages().getImage(
        borderPositionFromCode(positionCode),
        portrait ? ALCImageOrientation::PORTRAIT : ALCImageOrientation::LANDSCAPE);
    return image != nullptr ? image->getFilename().value_or("") : std::string();
}

int32_t AISScriptureFactoryIOS::getSplashScreenDuration() const {
    return mLibrary != nullptr ? mLibrary->getConfig().getSplashScreenDuration(ALCAppPlatform::IOS) : 0;
}
