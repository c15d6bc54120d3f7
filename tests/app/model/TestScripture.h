#pragma once

#include "app/model/BookCollection.h"
#include "app/model/LinkDispatcher.h"
#include "app/model/ChapterAudio.h"
#include "app/model/ScriptureFactory.h"
#include "app/model/ScriptureServices.h"
#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/AISAnnotationsManagerIOS.h"
#include "platform/scripture/AISAudioFileManagerIOS.h"
#include "platform/scripture/Edition.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "support/TestData.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vellumry::model::test {

// A scripture factory over an opened edition (or over a library made by the
// test, whose books need no reading), counting what it is asked to do.
class TestScriptureFactory final : public ScriptureFactory {
public:
    explicit TestScriptureFactory(ALSAppLibrary& library, Edition* edition) : mLibrary(library), mEdition(edition) {}

    bool loadBook(ALSBookCollection* collection, ALSBook* book) override;
    bool loadBookAndAllChapters(ALSBookCollection* collection, ALSBook* book) override;
    // The book's files in `filesFolder`; none without one.
    std::vector<std::string> bookFilePaths(const ALSBook& book) const override;
    void loadChapterIfNotAlready(ALSBookCollection* collection, ALSBook* book, int32_t chapterNumber) override;
    std::string getChapter(ALSDisplayWriter& displayWriter, ALSBook& book, int32_t chapterNumber,
                           ALSBookCollection* collection) override;
    std::string getIntroduction(ALSDisplayWriter& displayWriter, ALSBook& book) override;
    ALSChapter* setCurrentChapter(ALSBook& book, int32_t chapterNumber) override;
    bool hasAudio(const ALSBook* book, const ALSChapter* chapter) override;
    bool hasBorder(ALSBook* book, ALSChapter* chapter) override;

    int bookLoads = 0;
    // Every read of a book asked for, failed ones too.
    int bookReads = 0;
    std::filesystem::path filesFolder;
    int chapterLoads = 0;
    int pagesWritten = 0;
    bool failLoads = false;

private:
    ALSAppLibrary& mLibrary;
    Edition* mEdition;
};

// Titles a book's group when it begins a run of a new, non-blank group.
class TestLinkDispatcher final : public LinkDispatcher {
public:
    explicit TestLinkDispatcher(ALSAppLibrary& library) : mLibrary(library) {}
    void initBookPopup() override { ++initCount; }
    void setCurrentBookGroup(std::string_view group) override { mCurrentGroup = group; }
    std::string getBookGroupString(const ALSBook& book, bool listingGroups) override;
    void replaceDisplayWriter(ALSDisplayWriter& displayWriter) override { writer = &displayWriter; }
    std::string getDownloadingMessage(const ALSAudioInfo&) override { return "Downloading"; }
    AISPopupHandlerResult shouldOverrideUrlLoading(std::string_view address, ALSLinks*, ALSLinks&,
                                                   bool showLaunchIcon) override {
        return {std::string(address), showLaunchIcon ? "launch" : "viewer"};
    }
    AISPopupHandlerResult contentsLinkUrl(std::string_view address, const ALSContentsScreen*) override {
        return {std::string(address), "contents"};
    }

    int initCount = 0;
    ALSDisplayWriter* writer = nullptr;

private:
    ALSAppLibrary& mLibrary;
    std::string mCurrentGroup;
};

class TestChapterAudio final : public ChapterAudio {
public:
    TestChapterAudio(ALSAudioInfo& audioInfo, bool background) : record(audioInfo), isBackground(background) {}
    bool hasTimings() const override { return record.hasTimings(); }
    ALSTimings* timings() override { return &record.getTimings(); }
    bool hasFilename() const override;
    int64_t precedingFilesDuration() const override { return precedingMs; }

    ALSAudioInfo& record;
    bool isBackground;
    int64_t precedingMs = 0;
};

// The model object for tests: over the sample edition, or over a library
// the test builds. Annotation files go to a temporary folder.
class TestScripture final : public ScriptureServices {
public:
    // Opens the sample edition.
    TestScripture();
    // Over a library the test made; its books are taken as loaded.
    explicit TestScripture(ALSAppLibrary& library);
    ~TestScripture() override;

    ALSAppLibrary& library() override { return *mLibrary; }
    ScriptureFactory& scriptureFactory() override { return factory; }
    ALSDisplayWriter& displayWriter() override;
    AISAudioFileManagerIOS& audioManager() override { return *mAudioManager; }
    AISAnnotationsManagerIOS* annotationsManager() override { return mAnnotationsManager.get(); }
    BookCollection* bookCollection(std::string_view id) override;
    std::unique_ptr<LinkDispatcher> createLinkDispatcher(std::string_view collectionId) override;
    std::unique_ptr<ChapterAudio> makeChapterAudio(ALSAudioInfo& audioInfo, bool isBackground) override;
    void scrollTo(int32_t offset, platform::WebView& webView, bool animated) override;

    // One wrapper per core collection, each set up with the display writer.
    void loadBookCollections();
    std::filesystem::path annotationsFolder() const { return mTemporary.path() / "Annotations"; }

    std::vector<std::unique_ptr<BookCollection>> collections;
    std::vector<int32_t> scrolls;
    // Also scroll the page itself, as the application does.
    bool scrollPages = false;
    std::vector<TestLinkDispatcher*> dispatchers;

private:
    TestScripture(std::unique_ptr<Edition> edition, ALSAppLibrary* library);

    vellumry::test::TemporaryFolder mTemporary;
    std::unique_ptr<Edition> mEdition;
    ALSAppLibrary* mLibrary;
    AICFileManagerIOS mFileManager;
    std::unique_ptr<ALSDisplayWriter> mDisplayWriter;
    std::unique_ptr<AISAudioFileManagerIOS> mAudioManager;
    std::unique_ptr<AISAnnotationsManagerIOS> mAnnotationsManager;

public:
    TestScriptureFactory factory;
};

} // namespace vellumry::model::test
