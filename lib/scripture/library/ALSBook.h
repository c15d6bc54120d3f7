#pragma once

#include "common/config/ALCAudioSourceType.h"
#include "common/config/ALCCharacterInventory.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCFileInfoList.h"
#include "common/config/ALCImages.h"
#include "common/config/ALCMetadata.h"
#include "common/config/ALCValues.h"
#include "common/utils/OwnedList.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSChapterConfig.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSBookContentFormat.h"
#include "scripture/library/ALSBookSourceType.h"
#include "scripture/library/ALSBookType.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElements.h"
#include "scripture/library/ALSEpubSettings.h"
#include "scripture/library/ALSFooter.h"
#include "scripture/library/ALSIntroduction.h"
#include "scripture/library/ALSSections.h"
#include "scripture/library/ALSStoryBookAudioMode.h"
#include "scripture/misc/ALSSongItems.h"
#include "scripture/parser/sfm/SfmMarkerTypeSet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ALCAudioSource;
class ALSCanon;
class ALSVersificationBook;

// One book of a book collection. The app definition gives its code, names,
// file name, kind and per-chapter settings; its text (headers, titles,
// introduction and chapters) is loaded on demand and can be cleared for
// reload, which keeps everything the app definition gave.
//
// The book owns its chapters: pointers to them stay valid until the book is
// cleared for reload (or, for an audio-only book, until its chapter list is
// rebuilt). It also owns its audio entries, which live from start-up and
// survive a reload; chapters point at theirs, and an entry the book removes
// is first taken from every chapter that points at it. Members that the
// model makes on first use are made by their get operation; the has
// operations never make them.
class ALSBook {
public:
    using Chapters = vellumry::OwnedList<ALSChapter>;
    using AudioInfos = vellumry::OwnedList<ALSAudioInfo>;

    ALSBook();
    ~ALSBook();
    ALSBook(const ALSBook&) = delete;
    ALSBook& operator=(const ALSBook&) = delete;

    // --- Identity and names --------------------------------------------------
    const std::string& getBookId() const { return mBookId; }
    void setCode(std::string_view code) { mBookId = code; }
    const std::string& getName() const { return mName; }
    void setName(std::string_view name) { mName = name; }
    bool hasName() const;
    const std::string& getLongName() const { return mLongName; }
    void setLongName(std::string_view name) { mLongName = name; }
    const std::string& getAbbrevName() const { return mAbbrevName; }
    void setAbbrevName(std::string_view name) { mAbbrevName = name; }
    bool hasAbbrevName() const;
    std::vector<std::string>& getAdditionalNames();
    bool hasAdditionalNames() const { return mAdditionalNames.has_value() && !mAdditionalNames->empty(); }
    const std::string& getGroup() const { return mGroup; }
    void setGroup(std::string_view group) { mGroup = group; }
    bool hasGroup() const;
    const std::string& getSubGroup() const { return mSubGroup; }
    void setSubGroup(std::string_view group) { mSubGroup = group; }
    // "Book_Group_" and the group with blanks as "_"; empty for a blank group.
    static std::string getBookGroupStringId(std::string_view group);

    // --- Kind ------------------------------------------------------------------
    ALSBookType getBookType() const { return mBookType; }
    void setBookType(ALSBookType type) { mBookType = type; }
    ALSBookContentFormat getContentFormat() const { return mContentFormat; }
    void setContentFormat(ALSBookContentFormat format) { mContentFormat = format; }
    ALSStoryBookAudioMode getStoryBookAudioMode() const { return mStoryBookAudioMode; }
    void setStoryBookAudioMode(ALSStoryBookAudioMode mode) { mStoryBookAudioMode = mode; }
    bool isAudioOnly() const { return mBookType == ALSBookType::AUDIO_ONLY; }
    bool isGlossary() const { return mBookType == ALSBookType::GLOSSARY; }
    bool isSongBook() const { return mBookType == ALSBookType::SONG_BOOK; }
    bool isStoryBook() const { return mBookType == ALSBookType::PICTURE_STORY; }
    // A picture book narrated in one audio file, whose timings carry the pages.
    bool isSingleAudioFileStoryBook() const;
    // False for a null book.
    static bool isSongBook(const ALSBook* book) { return book != nullptr && book->isSongBook(); }
    static bool isStoryBook(const ALSBook* book) { return book != nullptr && book->isStoryBook(); }
    static bool isSingleAudioFileStoryBook(const ALSBook* book) {
        return book != nullptr && book->isSingleAudioFileStoryBook();
    }
    bool isContentFormatSfm() const { return mContentFormat == ALSBookContentFormat::SFM; }
    bool isContentFormatHtml() const { return mContentFormat == ALSBookContentFormat::HTML; }
    // The chapters were made by the picture-book reader.
    bool isBriselBook() const { return mIsBriselBook; }

    // --- Book code -------------------------------------------------------------
    // Empty for front and back matter; none for a code the table lacks.
    std::optional<std::string> getOsisBookCode() const;
    bool isBibleBook() const;
    bool isInCanon(const ALSCanon& canon) const;

    // --- Files -----------------------------------------------------------------
    const std::string& getFilename() const { return mFilename; }
    void setFilename(std::string_view filename) { mFilename = filename; }
    const std::string& getSourcePath() const { return mSourcePath; }
    void setSourcePath(std::string_view path) { mSourcePath = path; }
    ALSBookSourceType getBookSourceType() const { return ALSBookSourceType::getFromFilename(mFilename); }
    // The asset holding the text of that chapter: 0 (or less) asks for the
    // whole book's file; a chapter stored in its own file is named after the
    // book's file with "-" and the number padded to three digits before the
    // extension ("JHN.usfm" gives "JHN-003.usfm" for chapter 3).
    std::string getFilenameForChapter(int32_t chapterNumber) const;
    ALCFileInfoList& getAssociatedHtmlFiles();
    bool hasAssociatedHtmlFiles() const { return mAssociatedHtmlFiles.has_value() && !mAssociatedHtmlFiles->empty(); }

    // --- Counts from the app definition ----------------------------------------
    // -1 when not given.
    int32_t getChapterCount() const { return mChapterCount; }
    void setChapterCount(int32_t count) { mChapterCount = count; }
    int32_t getIntroCount() const { return mIntroCount; }
    void setIntroCount(int32_t count) { mIntroCount = count; }
    // The chapters the app definition names, as "1-5 7".
    void setChapterNumbers(std::string_view numbers) { mChapterNumbers = numbers; }

    // --- Members made on first use ---------------------------------------------
    ALSElements& getHeaders();
    ALSElements& getTitles();
    // Made with the audio entry of chapter 0, when there is one.
    ALSIntroduction& getIntroduction();
    // The introduction exists and holds an element.
    bool hasIntroduction() const;
    // Add chapters through getOrAddChapter, so that lookups find them.
    Chapters& getChapters();
    // The chapter list exists and is not empty.
    bool hasChapter() const { return mChapters.has_value() && !mChapters->empty(); }
    ALCFeatures& getFeatures();
    ALCMetadata& getMetadata();
    bool hasMetadata() const { return mMetadata.has_value(); }
    ALSEpubSettings& getEpubSettings();
    bool hasEpubSettings() const { return mEpubSettings.has_value(); }
    ALSFooter& getFooter();
    // Always a new, empty footer in place of the old one.
    ALSFooter& addFooter();
    void removeFooter() { mFooter.reset(); }
    bool hasFooter() const { return mFooter.has_value(); }
    // The book's illustrations.
    ALCImages& getImages();
    bool hasImages() const { return mImages.has_value() && !mImages->empty(); }
    ALSVersificationBook& getVersification();
    void setVersification(std::shared_ptr<ALSVersificationBook> versification);
    bool hasVersification() const { return mVersification != nullptr; }
    ALSStylesInfo& getStylesInfo() { return mStylesInfo; }
    const ALSStylesInfo& getStylesInfo() const { return mStylesInfo; }
    // Values computed at run time and cached by name; emptied on reload.
    ALCValues& getRuntimeValues() { return mRuntimeValues; }
    // The style sheet last written for the book's pages and a description of
    // everything it was built from, so that a page writer builds it again only
    // when that changes; empty until the first page. Books whose sheets are
    // built from the same inputs share one sheet.
    struct StyleSheetCache {
        std::string inputs;
        std::shared_ptr<const std::string> css;
    };
    StyleSheetCache& getStyleSheetCache() { return mStyleSheetCache; }
    const StyleSheetCache& getStyleSheetCache() const { return mStyleSheetCache; }

    // --- Chapters --------------------------------------------------------------
    // A number below 1 asks for the introduction (when it was made). Never
    // makes anything; nullptr when there is no such chapter.
    ALSChapter* getChapter(int32_t number);
    // By the number the text starts with; nullptr when it starts otherwise.
    ALSChapter* getChapter(std::string_view number);
    ALSChapter& getOrAddChapter(int32_t number);
    // The number made of all the digits of the text; 0 (or a number beyond
    // the bound) gives chapter 1.
    ALSChapter& getOrAddChapter(std::string_view number);
    // Appends a new chapter, with its audio entry and per-chapter picture.
    ALSChapter& createNewChapter(int32_t number, int32_t index);
    // The introduction (or any chapter not in the list) is followed by the
    // first chapter; nullptr at the end.
    ALSChapter* getNextChapter(const ALSChapter* chapter);
    ALSChapter* getPreviousChapter(const ALSChapter* chapter);
    ALSChapter* getFirstChapter();
    ALSChapter* getLastChapter();
    // 0 when there is no chapter.
    int32_t getFirstChapterNumber() const;
    int32_t getLastChapterNumber() const;
    ALSChapter* getFirstChapterOrIntroduction();
    // Stable sort by chapter number.
    void sortChapters();
    // The chapters, and the introduction when it has text.
    int32_t getPageCount() const;
    // The chapters that count as present, in list order: every chapter when
    // the app definition names the chapters, else those with text (an
    // audio-only book: those with audio). Kept until the book is reloaded or
    // clearNonEmptyChapters.
    const std::vector<ALSChapter*>& getNonEmptyChapters();
    void clearNonEmptyChapters();
    int32_t getNonEmptyChapterCount();
    ALSChapter* getFirstNonEmptyChapter();
    bool hasNonEmptyChapterNumber(int32_t number);
    // The present chapters as runs: "1-3 5 7-8"; "0" for none.
    std::string getChapterNumbersAsString();
    // Makes the chapters that the app definition names, so that a book whose
    // file has no chapter still has them. Runs beyond the bound are refused.
    void addChaptersFromChapterNumbers();
    // A chapter or an introduction exists.
    bool isLoaded() const;
    bool hasVerseNumbers() const;
    // Drops the cached page body of every chapter and of the introduction.
    void flushCachedHtml();
    // The chapter list the library last worked out for this book; none when
    // not set (or since the book was reloaded).
    const std::optional<std::vector<ALSChapter*>>& getCurrentChapterList() const { return mCurrentChapterList; }
    void setCurrentChapterList(std::vector<ALSChapter*> chapters) { mCurrentChapterList = std::move(chapters); }

    // --- Per-chapter settings --------------------------------------------------
    ALSChapterConfig* getChapterConfig(int32_t number);
    ALSChapterConfig& getOrAddChapterConfig(int32_t number);
    // Copies the chapters' pictures and motions into their settings, so that
    // they come back when the chapters are made again.
    void updateChapterConfigs();

    // --- Book-level text -------------------------------------------------------
    // Files an element of the book's headers, titles or introduction by its
    // marker's roles; nullptr when it is stored nowhere (the "id" line, a
    // comment, any other role, or an empty marker with empty content).
    // Introduction text and titles that come after the chapters began go to
    // the last chapter that holds elements.
    ALSElement* addElement(std::string_view marker, vellumry::SfmMarkerTypeSet types, std::string_view content);
    // The same with the chapter whose text a reader is in the middle of (none
    // before its first chapter text): such text goes there instead. A book
    // read one file per chapter already has every chapter, so "the last
    // chapter" would be a placeholder that then looks loaded.
    ALSElement* addElement(std::string_view marker, vellumry::SfmMarkerTypeSet types, std::string_view content,
                           ALSChapter* chapterInProgress);
    // Sets the code from an "\id" line's first word, without "," and ".",
    // unless the book has a code already.
    void setBookIdFromSfm(std::string_view text);
    // "\id CODE", the header and title lines, an empty line, then the
    // introduction's lines.
    std::vector<std::string> getHeaderTitleAndIntroElementsAsSfm() const;

    // --- Sections and characters -------------------------------------------------
    // Built on first use after each load.
    const ALSSections& getSections();
    // Appends the sections that the chapter's "s" and "s1" headings start;
    // with `sectionAtFirstVerse`, verses before the first heading of an
    // empty list make a section named after the first verse's text.
    void addSectionsFromChapter(ALSSections& sections, const ALSChapter& chapter, bool sectionAtFirstVerse) const;
    // The characters of the introduction's and chapters' text without inline
    // markers; built on first use after each load.
    const ALCCharacterInventory& getCharacterInventory();

    // --- Reload and HTML content -----------------------------------------------
    // Returns the book to what the app definition gave: text, caches and the
    // current chapter list go; names, files, settings, features and the
    // chapters' pictures (through their settings) stay.
    void clearForReload();
    // Makes a chapter of every associated HTML file that has an index and
    // contents, and of every per-chapter setting, then sorts the chapters. A
    // picture book exported as one HTML document gives a chapter per story
    // page instead, whose audio files name the source when one is given.
    void assignContentToChapters(const ALCAudioSource* audioSource);
    void assignContentToChapters() { assignContentToChapters(nullptr); }

    // --- Audio entries ----------------------------------------------------------
    // One entry per chapter with audio, in chapter-number order (0 for the
    // introduction); made on first use.
    AudioInfos& getAudioInfoList();
    // A new entry whose main file names the source, put after the entries of
    // that chapter number and before those of greater numbers, and linked to
    // the chapter of that number when it exists.
    ALSAudioInfo& addAudio(int32_t chapterNumber, std::string_view audioSourceId = {});
    // The first entry of that chapter number; nullptr when there is none.
    ALSAudioInfo* getAudioForChapter(int32_t number);
    ALSAudioInfo* getFirstAudioInfo();
    // The chapter's own entry when it has audio; else, for a picture book
    // narrated in one file, the book's first entry; else nullptr.
    ALSAudioInfo* getAudioInfo(const ALSChapter* chapter);
    // The entry whose file and timings play for the chapter: a picture book
    // narrated in one file always plays its first entry.
    ALSAudioInfo* getAudioInfoForAudioFileAndTimings(const ALSChapter* chapter);
    // Unlinks the entry from the chapter of its number (and from any other
    // chapter that points at it) and removes it.
    void removeAudio(const ALSAudioInfo* audioInfo);
    // Every entry forgets a file of that name: split chapters drop it from
    // their list of files, others clear their main file's name.
    void removeAudioFileInfoForFilename(std::string_view filename);
    bool isAudioSourceUsed(std::string_view audioSourceId) const;
    void updateAudioSourceId(std::string_view oldId, std::string_view newId);
    bool hasAudioSourceType(ALCAudioSourceType type) const;
    bool hasAudioTimings() const;
    // The entries that name an audio file.
    int32_t getAudioFileCount() const;
    bool hasAudioFiles() const;
    bool hasBackgroundAudioFiles() const;
    // A chapter (or else the introduction) has audio.
    bool hasAudio() const;

    // --- Picture-book timeline (milliseconds) ------------------------------------
    // The pages' audio with a second between two pages; kept among the
    // run-time values until the book is reloaded (a 0 is worked out again).
    int64_t getTotalAudioDuration();
    int64_t calculateTotalAudioDuration();
    // Where the page starts on the timeline; kept like the total.
    int64_t getAudioPagePosition(int32_t pageNumber);
    int64_t calculateAudioPagePosition(int32_t pageNumber);
    // The greatest page number that starts at or before the position; 0
    // without chapters.
    int32_t getPageNumberFromAudioPosition(int64_t position);

    // --- Audio-only books -------------------------------------------------------
    const std::string& getAudioOnlyChapters() const { return mAudioOnlyChapters; }
    // Also sets the chapter count to the number of chapters the text names.
    void setAudioOnlyChapters(std::string_view chapters);
    // Every number and run ("1-3 5") in the order written; runs beyond the
    // bound are refused.
    std::vector<int32_t> getAudioOnlyChapterNumbers() const;
    // Makes the chapter list match the audio-only chapter numbers: chapters
    // not named go, missing ones are appended.
    void loadChaptersForAudioOnlyBook();
    const std::string& getAudioOnlyImageFilename() const { return mAudioOnlyImageFilename; }
    void setAudioOnlyImageFilename(std::string_view filename) { mAudioOnlyImageFilename = filename; }
    bool hasAudioOnlyImage() const;

    // --- Songs -------------------------------------------------------------------
    const std::string& getSongIndexByNumberFilename() const { return mSongIndexByNumberFilename; }
    const std::string& getSongIndexByTitleFilename() const { return mSongIndexByTitleFilename; }
    // Both take the platform's path separators.
    void setSongIndexByNumberFilename(std::string_view filename);
    void setSongIndexByTitleFilename(std::string_view filename);
    void setSongItemsByNumber(ALSSongItems items) { mSongItemsByNumber = std::move(items); }
    void setSongItemsByTitle(ALSSongItems items) { mSongItemsByTitle = std::move(items); }
    bool hasSongItemsByNumber() const { return mSongItemsByNumber.has_value() && !mSongItemsByNumber->isEmpty(); }
    bool hasSongItemsByTitle() const { return mSongItemsByTitle.has_value() && !mSongItemsByTitle->isEmpty(); }
    // The list read from the song index, else one made from the chapters'
    // first headings and kept.
    const ALSSongItems& getSongItemsByNumber();
    // Nullptr when none was set.
    const ALSSongItems* getSongItemsByTitle() const { return mSongItemsByTitle ? &*mSongItemsByTitle : nullptr; }
    // One item per "s" or "zs" heading with text (or only the first heading
    // of each chapter), numbered by its chapter.
    ALSSongItems getSongItems(bool allHeadings) const;

    // --- Pictures over the chapters ------------------------------------------------
    bool hasImageMotion() const;
    // The first chapter whose picture has that name (folders dropped, case
    // ignored).
    ALSChapter* getChapterFromImageFilename(std::string_view filename);
    // A picture book's first page picture, else the book's first illustration
    // other than "license.png"; empty when there is none.
    std::string getDefaultContentsImage() const;

private:
    // The last chapter that already holds elements, or none: placeholder
    // chapters of a book stored one file per chapter must stay empty, or they
    // would look loaded and their own files would never be read.
    ALSChapter* getLastChapterWithElements();

    // Whether a chapter counts among the non-empty chapters.
    bool isChapterPresent(const ALSChapter& chapter) const;
    // Walks the chapter list (when it exists).
    template <typename Visit>
    void forEachChapter(Visit&& visit) const {
        if (mChapters) {
            for (const ALSChapter& chapter : *mChapters) {
                visit(chapter);
            }
        }
    }
    // Takes the chapters out of the current chapter list before they go.
    void forgetChapters(const std::vector<const ALSChapter*>& gone);
    // The cached timeline value under the key, worked out when missing or 0.
    template <typename Compute>
    int64_t cachedMilliseconds(const std::string& key, Compute&& compute);

    std::string mBookId;
    std::string mName;
    std::string mLongName;
    std::string mAbbrevName;
    std::optional<std::vector<std::string>> mAdditionalNames;
    std::string mFilename;
    std::string mSourcePath;
    std::string mGroup;
    std::string mSubGroup;
    ALSBookContentFormat mContentFormat = ALSBookContentFormat::SFM;
    ALSBookType mBookType = ALSBookType::UNDEFINED;
    std::optional<ALCMetadata> mMetadata;
    std::optional<ALSElements> mHeaders;
    std::optional<ALSElements> mTitles;
    std::unique_ptr<ALSIntroduction> mIntroduction;
    std::optional<Chapters> mChapters;
    // With a chapter-number list the present chapters are the chapter list
    // itself, so later changes to it show through.
    std::optional<std::vector<ALSChapter*>> mNonEmptyChapters;
    bool mNonEmptyChaptersAreAllChapters = false;
    std::unordered_map<int32_t, ALSChapter*> mChapterLookup;
    std::string mChapterNumbers;
    std::optional<AudioInfos> mAudio;
    std::optional<ALCImages> mImages;
    std::optional<ALSFooter> mFooter;
    std::map<int32_t, ALSChapterConfig> mChapterConfigs;
    // Emptied in place on reload, so references to them stay valid, and
    // built again on the next use.
    ALSSections mSections;
    bool mSectionsBuilt = false;
    std::optional<ALCFeatures> mFeatures;
    ALSStylesInfo mStylesInfo;
    StyleSheetCache mStyleSheetCache;
    ALCCharacterInventory mCharacterInventory;
    bool mCharacterInventoryBuilt = false;
    std::optional<ALSEpubSettings> mEpubSettings;
    std::optional<ALCFileInfoList> mAssociatedHtmlFiles;
    ALSStoryBookAudioMode mStoryBookAudioMode = ALSStoryBookAudioMode::NONE;
    std::string mAudioOnlyChapters;
    std::string mAudioOnlyImageFilename;
    int32_t mChapterCount = -1;
    int32_t mIntroCount = -1;
    ALCValues mRuntimeValues;
    std::shared_ptr<ALSVersificationBook> mVersification;
    std::optional<std::vector<ALSChapter*>> mCurrentChapterList;
    std::optional<ALSSongItems> mSongItemsByNumber;
    std::optional<ALSSongItems> mSongItemsByTitle;
    std::string mSongIndexByNumberFilename;
    std::string mSongIndexByTitleFilename;
    bool mIsBriselBook = false;
};
