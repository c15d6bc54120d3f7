#pragma once

#include "common/ALCAppDefinition.h"
#include "common/config/color/ALCColorSchemes.h"
#include "common/utils/OwnedList.h"
#include "common/utils/StringMap.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSFeatureLevel.h"
#include "scripture/library/ALSBookChapter.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/search/ALSSearchResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCSearchParameters;
class ALSChapter;
class ALSContents;
class ALSHistory;
class ALSLayoutConfig;
class ALSReference;

// The root of the scripture model of one edition: the app definition with
// the scripture configuration, the book collections and the contents menu,
// and the reader's run-time place (the collections in the panes, the current
// book, chapter and verse, the last search, the history).
//
// The library owns its configuration, its collections (which own their
// books) and its contents menu; pointers to them stay valid until clear or
// init. The current book and chapter, the history and the search parameters
// are held, not owned.
class ALSAppLibrary : public ALCAppDefinition {
public:
    using BookCollections = vellumry::OwnedList<ALSBookCollection>;

    // A library with the defaults of the app type's kind and nothing else.
    explicit ALSAppLibrary(std::string_view appType);
    ~ALSAppLibrary() override;

    // Starts afresh for the app type: a new configuration with that kind's
    // defaults, no collections, an empty contents menu, no history or search
    // parameters. The app definition's common fields (names, about box,
    // clips) are not touched, so this belongs before the app definition is
    // read, once its kind is known.
    void init(std::string_view appType);
    // Back to the empty library with fresh configuration defaults; the
    // history and the contents menu stay.
    void clear();

    ALSConfig& getConfig() { return *mConfig; }
    const ALSConfig& getConfig() const { return *mConfig; }
    ALCAppConfig& getAppConfig() override { return *mConfig; }
    using ALCAppDefinition::getAppConfig;

    // The first collection has a book.
    bool isLoaded() const;
    bool isEditing() const { return mEditing; }
    void setEditing(bool editing) { mEditing = editing; }
    ALSContents& getContents() { return *mContents; }
    const ALSContents& getContents() const { return *mContents; }
    // The contents menu has a screen with tiles.
    bool hasContentsScreen() const;

    // --- History and search ------------------------------------------------------
    ALSHistory* getHistory() const { return mHistory.get(); }
    void setHistory(std::shared_ptr<ALSHistory> history) { mHistory = std::move(history); }
    bool hasHistory() const { return mHistory != nullptr; }
    ALCSearchParameters* getSearchParams() const { return mSearchParams.get(); }
    void setSearchParams(std::shared_ptr<ALCSearchParameters> params) { mSearchParams = std::move(params); }
    // The hits of the last search, in the order found. Only the thread that
    // shows them touches the list: a search worker hands hits over as values.
    const std::vector<ALSSearchResult>& getSearchResults() const { return mSearchResults; }
    void setSearchResults(std::vector<ALSSearchResult> results) { mSearchResults = std::move(results); }
    void addSearchResult(ALSSearchResult result) { mSearchResults.push_back(std::move(result)); }
    void initSearchResults() { mSearchResults.clear(); }
    bool hasSearchResults() const { return !mSearchResults.empty(); }

    // --- Book collections ----------------------------------------------------------
    BookCollections& getBookCollections() { return mBookCollections; }
    const BookCollections& getBookCollections() const { return mBookCollections; }
    bool hasBookCollection() const { return !mBookCollections.empty(); }
    // Appended and entered in the id lookup; a blank id is allowed.
    ALSBookCollection& addBookCollection(std::string_view id);
    ALSBookCollection& addBookCollection() { return addBookCollection(getUniqueBookCollectionId()); }
    // "C" and a number of at least two digits, from the count of collections
    // plus one upwards, that no collection has.
    std::string getUniqueBookCollectionId() const;
    bool isBookCollectionIdUsed(std::string_view id) const;
    // Gives every collection without an id the first free "Cnn" from its
    // position on; numbers passed over are not used again.
    void ensureBookCollectionsHaveUniqueIds();
    // The lookup, else the first collection with that id.
    ALSBookCollection* getBookCollectionFromId(std::string_view id);
    // The first collection with that id, by a walk of the list.
    ALSBookCollection* getBookCollection(std::string_view id);
    // The last collection whose abbreviation (any language) is the text;
    // failing that, the first whose name is.
    ALSBookCollection* getBookCollectionFromAbbrevOrName(std::string_view text);
    // The collection holding that very book.
    ALSBookCollection* getBookCollectionFromBook(const ALSBook* book);
    ALSBookCollection* getFirstBookCollection() { return mBookCollections.get(0); }
    const ALSBookCollection* getFirstBookCollection() const { return mBookCollections.get(0); }
    // Each non-blank book group once, in order of first use.
    std::vector<std::string> getUsedBookGroups() const;

    // --- Current position --------------------------------------------------------------
    // The collections shown, one per pane, pane 1 first.
    std::vector<ALSBookCollection*>& getCurrentBookCollections() { return mCurrentBookCollections; }
    // The first current collection, else the library's first.
    ALSBookCollection* getCurrentBookCollection();
    // The first book of the current collection.
    ALSBook* getFirstBook();
    ALSBook* getCurrentBook() const { return mCurrentBook; }
    void setCurrentBook(ALSBook* book) { mCurrentBook = book; }
    bool hasCurrentBook() const { return mCurrentBook != nullptr; }
    // The current chapter is held by its book and number, never by address:
    // reading a book again makes its chapters anew, and the current chapter
    // is then the new chapter of that number (none when it is gone).
    ALSChapter* getCurrentChapter() const;
    // Makes the book's chapter current; a null chapter means none (the
    // introduction is shown).
    void setCurrentChapter(ALSBook* book, const ALSChapter* chapter);
    bool hasCurrentChapter() const { return getCurrentChapter() != nullptr; }
    const std::string& getCurrentVerse() const { return mCurrentVerse; }
    void setCurrentVerse(std::string_view verse) { mCurrentVerse = verse; }
    bool hasCurrentVerse() const;
    // The current chapter, else the current book's introduction.
    ALSChapter* getCurrentChapterOrIntroduction();
    // The current collections from the configuration's current layout.
    void initCurrentBookCollectionsForLayout();
    // The layout's collections (ids no collection has are skipped); the
    // first collection when none is left, and a second one for a layout of
    // two or more panes that got fewer. Drops every book's cached pages.
    void updateCurrentBookCollectionsFromLayoutConfig(const ALSLayoutConfig& layout);

    // --- Chapter navigation ------------------------------------------------------------
    // The book's current chapter list, worked out on first use; nullptr for
    // no book.
    const std::vector<ALSChapter*>* getChapterListForBook(ALSBook* book);
    int32_t getChapterCountForBook(ALSBook* book);
    // The book's non-empty chapters under "hide-empty-chapters", else all of
    // them, kept as the book's current chapter list.
    const std::vector<ALSChapter*>* updateCurrentChapterList(ALSBook* book);
    // From a chapter back to the book's introduction, and from the start of
    // a book to the previous book's last chapter; none at the start.
    std::optional<ALSBookChapter> getPreviousChapter(ALSBookCollection* collection, ALSBook* book,
                                                     ALSChapter* chapter);
    // From an introduction to the first chapter, and from the end of a book
    // to the next book's first chapter or introduction; none at the end.
    std::optional<ALSBookChapter> getNextChapter(ALSBookCollection* collection, ALSBook* book, ALSChapter* chapter);

    // --- Feature values by level -----------------------------------------------------------
    // The most specific holder of the feature: the book, its collection, the app.
    ALSFeatureLevel getFeatureLevel(ALSBookCollection* collection, ALSBook* book, std::string_view name);
    // "" when no holder has it.
    std::string getFeatureValue(ALSBookCollection* collection, ALSBook* book, std::string_view name);
    // Sets the value at the level and removes it from the more specific
    // holder given, so that the level's value is the one read.
    void setFeatureValue(ALSBookCollection* collection, ALSBook* book, ALSFeatureLevel level, std::string_view name,
                         std::string_view value);
    // The configuration's answer, unless the book says "yes" or "no".
    bool isAudioGotoNextChapter(ALSBook* book);
    bool isAudioGotoNextPage(ALSBook* book) { return isAudioGotoNextChapter(book); }
    // The configuration's answer, unless the book says "yes"/"true" or
    // "no"/"false" ("show-border-intro" for an introduction).
    bool isBorderDisplayed(ALSBook* book, const ALSChapter* chapter);
    using ALCAppDefinition::isBorderDisplayed;

    // --- Texts ---------------------------------------------------------------------------
    // Besides the common variables: "copyright-KIND" and "license-KIND" (KIND
    // text, audio or images), optionally ":collection id", from the
    // collection's metadata (the first collection's when that id is unknown).
    std::optional<std::string> getVariableValue(std::string_view name) const override;
    // A reference as the reader sees it: the collection's book name, its
    // numerals and separators, with right-to-left marks for a right-to-left
    // name. "" without a collection or reference.
    std::string getReferenceDisplayString(ALSBookCollection* collection, const ALSReference* reference);
    // The first collection's metadata; nullptr without collections.
    ALCMetadata* getFirstMetadata() override;
    // The about text from the app name and the first collection's copyright
    // and licence texts.
    void buildAboutBox(const ALCStringManager& strings) override;
    // The about text or a footer links to a telephone number.
    bool hasPhoneNumberLink() const;

    // --- Images --------------------------------------------------------------------------
    // "C01-GEN-" for a collection and a book; "" otherwise.
    static std::string getImageFilenamePrefix(const ALSBookCollection* collection, const ALSBook* book);
    // The picture's path under the assets: prefixed when it is one of the
    // book's own illustrations.
    std::string getRelativePathToAssetsImageFilename(std::string_view filename, const ALSBookCollection* collection,
                                                     ALSBook* book) const;

    // --- Colours, book groups, audio sources, permissions, caches ------------------------
    // The built-in colour schemes, made on first use.
    ALCColorSchemes& getColorSchemes() override;
    void addDefaultColors() override;
    // A colour definition, with a colour per theme, for every book sub-group
    // in use that has none yet.
    void updateBookColorDefs();
    // An English interface string for every book group in use that has none,
    // and none for groups no longer in use (the testament groups stay).
    void updateBookGroupTranslationMappings();
    // Some collection uses the audio source.
    bool isAudioSourceUsed(std::string_view audioSourceId) const override;
    void updateAudioSourceId(std::string_view oldId, std::string_view newId) override;
    // What audio from folders or the network and the editor need.
    void addPermissions(std::vector<std::string>& permissions) const override;
    void flushCachedHtml();

private:
    // Everything clear empties besides the configuration.
    void clearModel();
    // The configuration's layout for its current mode.
    const ALSLayoutConfig* getCurrentLayoutConfig() const;
    // The first collection with that id; nullptr for none.
    const ALSBookCollection* findBookCollection(std::string_view id) const;

    std::unique_ptr<ALSConfig> mConfig;
    bool mEditing = false;
    BookCollections mBookCollections;
    vellumry::StringMap<ALSBookCollection*> mBookCollectionsLookup;
    std::unique_ptr<ALSContents> mContents;
    std::vector<ALSBookCollection*> mCurrentBookCollections;
    ALSBook* mCurrentBook = nullptr;
    // The book of the current chapter; nullptr when none is current.
    ALSBook* mCurrentChapterBook = nullptr;
    int32_t mCurrentChapterNumber = 0;
    std::string mCurrentVerse;
    std::shared_ptr<ALCSearchParameters> mSearchParams;
    std::vector<ALSSearchResult> mSearchResults;
    std::shared_ptr<ALSHistory> mHistory;
    std::optional<ALCColorSchemes> mColorSchemes;
};
