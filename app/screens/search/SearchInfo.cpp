#include "app/screens/search/SearchInfo.h"

#include "app/model/Constants.h"

#include <algorithm>

namespace vellumry::search {

int64_t countMatchMarkers(std::string_view context) {
    const std::string_view marker = model::Constants::searchMatchStart;
    int64_t count = 0;
    for (std::size_t at = context.find(marker); at != std::string_view::npos;
         at = context.find(marker, at + marker.size())) {
        ++count;
    }
    return count;
}

void SearchInfo::reset() {
    mSearchString = std::string();
    mMatchWholeWord = true;
    mMatchAccents = true;
    reset(0);
}

void SearchInfo::reset(int64_t numberOfBooks) {
    mSearchResults.clear();
    mSearchResults.resize(static_cast<std::size_t>(std::max<int64_t>(numberOfBooks, 0)));
    mBooksAdded = 0;
    mResultCount = 0;
    mSelectedIndexPath.reset();
    mIndexSections.clear();
    mIndexCounts.clear();
}

void SearchInfo::addIndexEntry(int64_t section, int64_t count) {
    mIndexSections.push_back(section);
    mIndexCounts[section] = count;
}

void SearchInfo::add(AISSearchResultIOS result, int64_t bookIndex) {
    mResultCount += countMatchMarkers(result.getContext());
    mSearchResults.at(static_cast<std::size_t>(bookIndex)).push_back(std::move(result));
    ++mIndexCounts[bookIndex];
}

std::pair<int64_t, int64_t> SearchInfo::indexEntry(int64_t at) const {
    const int64_t section = mIndexSections.at(static_cast<std::size_t>(at));
    const auto count = mIndexCounts.find(section);
    return {section, count != mIndexCounts.end() ? count->second : 0};
}

int64_t SearchInfo::resultCount(int64_t bookIndex) const {
    if (bookIndex < 0 || bookIndex >= static_cast<int64_t>(mSearchResults.size())) {
        return 0;
    }
    return static_cast<int64_t>(mSearchResults[static_cast<std::size_t>(bookIndex)].size());
}

const AISSearchResultIOS* SearchInfo::result(const IndexPath& path) const {
    if (path.section < 0 || path.section >= static_cast<int64_t>(mSearchResults.size())) {
        return nullptr;
    }
    const auto& book = mSearchResults[static_cast<std::size_t>(path.section)];
    if (path.row < 0 || path.row >= static_cast<int64_t>(book.size())) {
        return nullptr;
    }
    return &book[static_cast<std::size_t>(path.row)];
}

} // namespace vellumry::search
