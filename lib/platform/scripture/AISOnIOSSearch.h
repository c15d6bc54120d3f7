#pragma once

class AISSearchResultIOS;

// Receives each hit of a search task, on the thread that runs the search.
class AISOnIOSSearch {
public:
    virtual ~AISOnIOSSearch() = default;
    virtual void onSearchResult(const AISSearchResultIOS& result) = 0;
};
