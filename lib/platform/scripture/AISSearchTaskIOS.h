#pragma once

#include "platform/scripture/AISOnIOSSearch.h"
#include "scripture/search/ALSScriptureSearcher.h"
#include "scripture/search/ALSSearchInitiator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ALCSearchParameters;
class ALSAppLibrary;
class ALSBookCollection;
class ALSDisplayWriter;
class ALSReference;
class SearchBookLoader;

// One search over the edition: builds the search parameters from the typed
// text and the options, runs the searcher on the calling thread with itself
// as the searcher's initiator, loads books and chapters through the loader,
// and hands each hit to the callback.
//
// The library, writer and loader belong to the thread that runs startSearch;
// only setPaused may be called from another thread meanwhile.
class AISSearchTaskIOS : public ALSSearchInitiator {
public:
    // Java's CASE_INSENSITIVE (2) with UNICODE_CASE (64), mapped by the searcher.
    static constexpr int32_t SEARCH_OPTIONS = 66;

    AISSearchTaskIOS(ALSAppLibrary& library, ALSDisplayWriter& displayWriter, SearchBookLoader& factory,
                     AISOnIOSSearch& callback);

    // Runs the whole search and returns when it has ended or been paused; a
    // text that is blank, or becomes blank once its accents are folded,
    // starts none. Always true.
    bool startSearch(std::string_view text, bool wholeWords, bool accents);
    // The parameters of the stored text and options. With accents ignored the
    // text is folded as the book text will be.
    std::shared_ptr<ALCSearchParameters> getSearchParams();
    // An expression that finds the text literally: as a whole word when whole
    // words are matched (groups 1 to 3: the empty text before, the word, the
    // empty text after), else as group 1. A word stands between characters
    // that are not letters, marks or digits, which are tested, not taken, so
    // two occurrences side by side are both found.
    std::string getRegExPatternString(std::string_view text) const;
    // "John 3:16" for the collection: its book name, the chapter and verses
    // in its numerals, right-to-left marks for a right-to-left name.
    static std::string getReferenceTitle(const ALSReference& reference, ALSBookCollection& collection);
    // The interface text with the count filled in: "%,d" grouped in the
    // interface language's way, "%d" plain, "%%" a per cent sign.
    std::string getResultsString(int64_t count, std::string_view format) const;
    void setPaused(bool paused) { mSearcher.setPaused(paused); }
    // Whether each hit is also kept in the library's result list (it is by
    // default). A task over a library that no one else reads, as the search
    // worker's own copy is, need not keep them.
    void setKeepsResultsInLibrary(bool keep) { mKeepsResultsInLibrary = keep; }

    ALSScriptureSearcher& getSearcher() { return mSearcher; }
    const std::string& getSearchText() const { return mSearchText; }

    // --- The searcher's initiator ------------------------------------------------
    void onFoundResult(ALSSearchResult* result) override;
    ALSDisplayWriter* getDisplayWriter() override { return mDisplayWriter; }
    vellumry::Result loadBook(ALSBookCollection& collection, ALSBook& book) override;
    void loadChapter(ALSBookCollection& collection, ALSBook& book, ALSChapter& chapter) override;
    // Asks the factory, when it can read a book's text for a search alone.
    bool readSearchableText(ALSBookCollection& collection, ALSBook& book,
                            std::vector<vellumry::search::SearchableChapter>& chapters) override;
    // Passed on to the callback by the book's id.
    void onBookNotSearched(const ALSBook& book, const vellumry::Result& why) override;

private:
    // The name of the hit's book in the current collection; empty when it has none.
    const std::string& bookNameOf(const ALSSearchResult& hit);

    ALSDisplayWriter* mDisplayWriter;
    ALSAppLibrary* mAppLibrary;
    SearchBookLoader* mFactory;
    AISOnIOSSearch* mCallback;
    bool mChkWholeWords = true;
    bool mChkAccents = false;
    bool mKeepsResultsInLibrary = true;
    std::string mSearchText;
    // Taken when the task is made, so that the main thread can format counts
    // without reading the library the search is using.
    std::string mLocale;
    // The book of the last hit and its name.
    std::optional<std::string> mNamedBookId;
    std::string mNamedBookName;
    ALSScriptureSearcher mSearcher;
};
