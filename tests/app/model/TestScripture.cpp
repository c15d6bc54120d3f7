#include "TestScripture.h"

#include "app/platform/WebView.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"

#include <gtest/gtest.h>

namespace vellumry::model::test {

// --- TestScriptureFactory ---

bool TestScriptureFactory::loadBook(ALSBookCollection*, ALSBook* book) {
    if (book != nullptr) {
        ++bookReads;
    }
    if (book == nullptr || failLoads) {
        return false;
    }
    ++bookLoads;
    if (mEdition == nullptr) {
        return true;
    }
    book->clearForReload();
    return mEdition->loadBook(*book).isUsable();
}

bool TestScriptureFactory::loadBookAndAllChapters(ALSBookCollection* collection, ALSBook* book) {
    return loadBook(collection, book);
}

std::vector<std::string> TestScriptureFactory::bookFilePaths(const ALSBook& book) const {
    if (filesFolder.empty()) {
        return {};
    }
    return {(filesFolder / book.getFilenameForChapter(0)).string(),
            (filesFolder / book.getFilenameForChapter(1)).string()};
}

void TestScriptureFactory::loadChapterIfNotAlready(ALSBookCollection* collection, ALSBook* book, int32_t) {
    ++chapterLoads;
    if (book != nullptr && !book->isLoaded()) {
        loadBook(collection, book);
    }
}

std::string TestScriptureFactory::getChapter(ALSDisplayWriter& displayWriter, ALSBook& book, int32_t chapterNumber,
                                             ALSBookCollection* collection) {
    ALSChapter* chapter = book.getChapter(chapterNumber);
    if (chapter == nullptr) {
        return "";
    }
    ++pagesWritten;
    return displayWriter.getHtmlForChapter(collection, &book, chapter);
}

std::string TestScriptureFactory::getIntroduction(ALSDisplayWriter& displayWriter, ALSBook& book) {
    return book.hasIntroduction() ? displayWriter.getHtmlForIntroduction(book) : "";
}

ALSChapter* TestScriptureFactory::setCurrentChapter(ALSBook& book, int32_t chapterNumber) {
    if (chapterNumber < 0) {
        return nullptr;
    }
    if (chapterNumber == 0) {
        if (book.hasIntroduction()) {
            mLibrary.setCurrentChapter(&book, nullptr);
        }
        return nullptr;
    }
    ALSChapter* chapter = book.getChapter(chapterNumber);
    mLibrary.setCurrentChapter(&book, chapter);
    return chapter;
}

bool TestScriptureFactory::hasAudio(const ALSBook* book, const ALSChapter* chapter) {
    if (ALSBook::isStoryBook(book)) {
        return book->hasAudio();
    }
    return chapter != nullptr && chapter->hasAudio();
}

bool TestScriptureFactory::hasBorder(ALSBook*, ALSChapter*) { return false; }

// --- TestLinkDispatcher ---

std::string TestLinkDispatcher::getBookGroupString(const ALSBook& book, bool listingGroups) {
    if (!listingGroups) {
        return "";
    }
    const std::string& group = book.getGroup();
    const bool begins = group.find_first_not_of(' ') != std::string::npos && group != mCurrentGroup;
    mCurrentGroup = group;
    return begins ? mLibrary.getString(ALSBook::getBookGroupStringId(group)) : "";
}

bool TestChapterAudio::hasFilename() const {
    return isBackground ? record.hasBackgroundAudioFilename() : record.hasAudioFilename();
}

// --- TestScripture ---

namespace {

std::unique_ptr<Edition> openSampleEdition() {
    Expected<std::unique_ptr<Edition>> opened = Edition::open(VELLUMRY_SAMPLE_ASSETS);
    if (!opened) {
        ADD_FAILURE() << "the sample edition did not open: " << opened.error().describe();
        std::abort();
    }
    return std::move(opened).value();
}

} // namespace

TestScripture::TestScripture() : TestScripture(openSampleEdition(), nullptr) {}

TestScripture::TestScripture(ALSAppLibrary& library) : TestScripture(nullptr, &library) {}

TestScripture::TestScripture(std::unique_ptr<Edition> edition, ALSAppLibrary* library)
    : mEdition(std::move(edition)), mLibrary(mEdition ? &mEdition->getLibrary() : library),
      factory(*mLibrary, mEdition.get()) {
    const std::string assetsPath = mEdition ? mEdition->getAssetsFolder().string() : std::string("assets");
    mFileManager.setAssetsPath(assetsPath);
    mAudioManager = std::make_unique<AISAudioFileManagerIOS>(mLibrary, &mFileManager, assetsPath, &mLibrary->getConfig());
    mAnnotationsManager =
        std::make_unique<AISAnnotationsManagerIOS>(*mLibrary, mFileManager, assetsPath, annotationsFolder().string());
}

TestScripture::~TestScripture() = default;

ALSDisplayWriter& TestScripture::displayWriter() {
    if (!mDisplayWriter) {
        mDisplayWriter = std::make_unique<ALSDisplayWriter>(*mLibrary, ALCExportType::APP);
    }
    return *mDisplayWriter;
}

BookCollection* TestScripture::bookCollection(std::string_view id) {
    for (const auto& collection : collections) {
        if (collection->id() == id) {
            return collection.get();
        }
    }
    return nullptr;
}

std::unique_ptr<LinkDispatcher> TestScripture::createLinkDispatcher(std::string_view) {
    auto dispatcher = std::make_unique<TestLinkDispatcher>(*mLibrary);
    dispatchers.push_back(dispatcher.get());
    return dispatcher;
}

std::unique_ptr<ChapterAudio> TestScripture::makeChapterAudio(ALSAudioInfo& audioInfo, bool isBackground) {
    return std::make_unique<TestChapterAudio>(audioInfo, isBackground);
}

void TestScripture::scrollTo(int32_t offset, platform::WebView& webView, bool) {
    scrolls.push_back(offset);
    if (scrollPages) {
        webView.runScript("window.scrollTo(window.pageXOffset, " + std::to_string(offset) + ")", nullptr);
    }
}

void TestScripture::loadBookCollections() {
    for (ALSBookCollection& core : mLibrary->getBookCollections()) {
        auto collection = std::make_unique<BookCollection>(core.getId(), *this);
        collections.push_back(std::move(collection));
        collections.back()->setUp(displayWriter());
    }
}

} // namespace vellumry::model::test
