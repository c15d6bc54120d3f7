#pragma once

#include "platform/scripture/AISSearchResultIOS.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vellumry::search {

// A place in the result list: the book position (section) and the result's
// place among that book's results (row).
struct IndexPath {
    int64_t section = 0;
    int64_t row = 0;
    friend bool operator==(const IndexPath&, const IndexPath&) = default;
    friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

// The one record of a search that the entry screen and the results screen
// share: the text and options of the search to run, and the results found
// so far, filed by book position (a book's place in the searched
// collection), with an index of the books that have results in the order
// their first result arrived. It searches nothing itself. Main thread only.
//
// Callers keep the preconditions: a book position inside the lists of the
// last reset(numberOfBooks), a result filed only for a book with an index
// entry, an index place inside the index.
class SearchInfo {
public:
    // Starts at rest: text "", both options true, no results.
    SearchInfo() { reset(); }

    // Back at rest: text "", both options true, nothing found or chosen.
    void reset();
    // Empties the results for a search over that many books (not negative);
    // the text and the options stay.
    void reset(int64_t numberOfBooks);

    // Enters the book position in the index with that count (an existing
    // entry is not looked for: a second call makes a second entry).
    void addIndexEntry(int64_t section, int64_t count);
    // Files the result under its book position: one more result for the
    // book, and one more match for every match marker in its context.
    void add(AISSearchResultIOS result, int64_t bookIndex);

    // The book position of index place i and the results filed under it.
    std::pair<int64_t, int64_t> indexEntry(int64_t at) const;
    int64_t indexEntryCount() const { return static_cast<int64_t>(mIndexSections.size()); }
    // Matches, not results: a result with two marked matches counts 2.
    int64_t totalResultCount() const { return mResultCount; }
    int64_t resultCount(int64_t bookIndex) const;

    const std::vector<std::vector<AISSearchResultIOS>>& searchResults() const { return mSearchResults; }
    // The result at the place, or nullptr when there is none there.
    const AISSearchResultIOS* result(const IndexPath& path) const;

    // The result the reader chose last, if any.
    const std::optional<IndexPath>& selectedIndexPath() const { return mSelectedIndexPath; }
    void setSelectedIndexPath(std::optional<IndexPath> path) { mSelectedIndexPath = path; }
    // How many books have come into the index since the last reset.
    int64_t booksAdded() const { return mBooksAdded; }
    void countBookAdded() { ++mBooksAdded; }

    const std::string& searchString() const { return *mSearchString; }
    void setSearchString(std::string text) { mSearchString = std::move(text); }
    bool matchWholeWord() const { return *mMatchWholeWord; }
    void setMatchWholeWord(bool value) { mMatchWholeWord = value; }
    bool matchAccents() const { return *mMatchAccents; }
    void setMatchAccents(bool value) { mMatchAccents = value; }

private:
    std::optional<std::string> mSearchString;
    std::optional<bool> mMatchWholeWord;
    std::optional<bool> mMatchAccents;
    int64_t mResultCount = 0;
    std::optional<IndexPath> mSelectedIndexPath;
    int64_t mBooksAdded = 0;
    std::vector<std::vector<AISSearchResultIOS>> mSearchResults;
    std::vector<int64_t> mIndexSections;
    std::map<int64_t, int64_t> mIndexCounts;
};

// Non-overlapping occurrences of the match-start marker in a context text.
int64_t countMatchMarkers(std::string_view context);

} // namespace vellumry::search
