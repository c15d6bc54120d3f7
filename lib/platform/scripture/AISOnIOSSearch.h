#pragma once

#include "common/utils/Result.h"

#include <string>

class AISSearchResultIOS;

// Receives each hit of a search task, on the thread that runs the search,
// to keep: the task made it for this call and holds no other copy. Also
// told of each book the search could not read, by its id, with the failure
// of its load (success when its file held no chapter).
class AISOnIOSSearch {
public:
    virtual ~AISOnIOSSearch() = default;
    virtual void onSearchResult(AISSearchResultIOS&& result) = 0;
    virtual void onBookNotSearched(const std::string& /*bookId*/, const vellumry::Result& /*why*/) {}
};
