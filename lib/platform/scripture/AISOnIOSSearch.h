#pragma once

class AISSearchResultIOS;

// Receives each hit of a search task, on the thread that runs the search,
// to keep: the task made it for this call and holds no other copy.
class AISOnIOSSearch {
public:
    virtual ~AISOnIOSSearch() = default;
    virtual void onSearchResult(AISSearchResultIOS&& result) = 0;
};
