#pragma once

#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/writer/ALSDisplayWriterCallback.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AICFileManagerIOS;
class AISAnnotationsManagerIOS;
class AISAudioFileManagerIOS;
class ALSAppLibrary;
class ALSBook;
class ALSBookCollection;
class ALSChapter;
class ALSContentsDisplayWriter;
class ALSDisplayWriter;

// Gets the edition's text into memory and onto pages: reads book and chapter
// files from the assets folder on demand (plain or gzip-compressed, told
// apart by their bytes), keeps the same chapter of the other shown
// collections in step, and prepares chapter pages after loading their audio
// timings. It also answers the application's questions about the edition
// (start chapter, borders, illustrations, splash screen).
//
// The factory keeps no loaded state of its own: books and chapters say
// whether they are loaded, and the display writer caches pages in chapters.
// A file that cannot be read leaves its chapter empty, to be tried again on
// the next request. The search worker calls loadBookIfNotAlready and the
// chapter loads with the other-collections flag cleared.
class AISScriptureFactoryIOS : public ALSDisplayWriterCallback {
public:
    AISScriptureFactoryIOS();
    ~AISScriptureFactoryIOS() override;
    AISScriptureFactoryIOS(const AISScriptureFactoryIOS&) = delete;
    AISScriptureFactoryIOS& operator=(const AISScriptureFactoryIOS&) = delete;

    // --- Parts handed in (none owned) --------------------------------------------
    void setAssetsPath(std::string_view path) { mAssetsPath = path; }
    const std::string& getAssetsPath() const { return mAssetsPath; }
    void setLibrary(ALSAppLibrary* library) { mLibrary = library; }
    void setAnnotationsManager(AISAnnotationsManagerIOS* manager) { mAnnotationsManager = manager; }
    void setFileManager(AICFileManagerIOS* manager) { mFileManager = manager; }
    AICFileManagerIOS* getFileManager() const { return mFileManager; }
    void setAudioManager(AISAudioFileManagerIOS* manager) { mAudioManager = manager; }
    AISAudioFileManagerIOS* getAudioManager() const { return mAudioManager; }
    // Created for the library on the first call; null without a library.
    ALSContentsDisplayWriter* getContentsDisplayWriter();

    // --- Books and chapters ---------------------------------------------------------
    // A display writer given this factory as its loader reads the chapters
    // of the other shown collections through it (verse by verse).
    void loadBookForWriter(ALSBookCollection* bookCollection, ALSBook* book) override;
    void loadChapterForWriter(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter) override;
    bool loadBook(ALSBookCollection* bookCollection, ALSBook* book);
    void loadBookIfNotAlready(ALSBookCollection* bookCollection, ALSBook* book);
    bool loadBookAndAllChapters(ALSBookCollection* bookCollection, ALSBook* book);
    // The book's own file read and parsed (a book stored as HTML takes its
    // associated files), its song indexes, then its first chapter in every
    // shown collection; false when the book file could not be read.
    bool loadBookFromAssetsFile(ALSBookCollection* bookCollection, ALSBook* book);
    // The chapter's own file read and parsed; false when it cannot be read.
    bool loadChapterFromAssetsFile(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter);
    void loadChapterIfNotAlready(ALSBookCollection* bookCollection, ALSBook* book, int32_t chapterNumber);
    void loadChapterIfNotAlready(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter);
    // An empty chapter is read; with `otherCollections` the same chapter of
    // every shown collection is read too when it is still empty.
    void loadChapterIfNotAlready(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter,
                                 bool otherCollections);
    // The book with all its chapters and annotations, and, unless one pane
    // is shown, the same book of every other collection.
    bool loadBookFromBookCollection(ALSBookCollection* bookCollection, ALSBook* book);
    void loadAnnotationsForBook(ALSBookCollection* bookCollection, ALSBook* book,
                                AISAnnotationsManagerIOS* annotationsManager);
    void loadSongBookIndex(ALSBook* book);
    void loadAssociatedFiles(ALSBook* book);
    // A file anywhere on the device, each line followed by "\n"; none when
    // it cannot be opened.
    static std::optional<std::string> loadExternalFileToStringBuilder(std::string_view path);
    std::string getBookFilename(std::string_view filename) const;
    bool loadContentsFromAssetsFile();

    // --- Pages and the current place --------------------------------------------------
    // The chapter shown first and its neighbours, in the order they are
    // likely to be needed.
    void prepareChapters(ALSDisplayWriter& displayWriter, ALSBook* book, ALSBookCollection* bookCollection);
    std::string prepareChapter(ALSDisplayWriter& displayWriter, ALSBook* book, ALSChapter* chapter,
                               ALSBookCollection* bookCollection);
    // "" when the book has no such chapter; reads no text.
    std::string getChapter(ALSDisplayWriter& displayWriter, ALSBook* book, int32_t chapterNumber,
                           ALSBookCollection* bookCollection);
    std::string getIntroduction(ALSDisplayWriter& displayWriter, ALSBook* book);
    // The chapter of the start reference; -1 when there is none.
    int32_t getChapterNumberToShowFirst() const;
    static int32_t getSavedChapterNumber() { return -1; }
    ALSChapter* setCurrentChapter(ALSBook* book, int32_t chapterNumber);
    void updateCurrentBook(ALSBook* book, bool reload);
    void clearCurrentBookCollections();
    void appendCurrentBookCollections(ALSBookCollection* bookCollection);
    int32_t getNumberOfBookCollections() const;

    // --- Questions about the edition --------------------------------------------------
    std::optional<std::vector<std::string>> getIllustrationFilenamesFromAssets() const;
    bool hasAudio(const ALSBook* book, const ALSChapter* chapter) const;
    bool hasBorder(ALSBook* book, ALSChapter* chapter) const;
    bool launchContentsAlways() const;
    // "TL", "TP", "TR", "L", "R", "BL", "BT", "BR"; any other code is the
    // top. "" when there is no such image.
    std::string getBorderImageFilename(std::string_view positionCode, bool portrait) const;
    int32_t getSplashScreenDuration() const;
    static std::string stringToCharSequence(std::string_view text) { return std::string(text); }

private:
    // The file's lines, gunzipped when its bytes are gzip data; none when it
    // cannot be read.
    std::optional<std::vector<std::string>> readLines(std::string_view filename) const;
    // The same file split in place, for loading a book or a chapter.
    std::optional<vellumry::SfmText> readSfmText(std::string_view filename) const;
    // The file's text in the same way.
    std::optional<std::string> readText(std::string_view filename) const;

    AICFileManagerIOS* mFileManager = nullptr;
    AISAudioFileManagerIOS* mAudioManager = nullptr;
    std::string mAssetsPath;
    ALSAppLibrary* mLibrary = nullptr;
    std::unique_ptr<ALSContentsDisplayWriter> mContentsDisplayWriter;
    AISAnnotationsManagerIOS* mAnnotationsManager = nullptr;
};
