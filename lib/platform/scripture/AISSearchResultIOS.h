#pragma once

#include "scripture/search/ALSSearchResult.h"

#include <string>
#include <string_view>
#include <utility>

// A hit as the search screen keeps it: the core result and the name of its book.
class AISSearchResultIOS : public ALSSearchResult {
public:
    AISSearchResultIOS() = default;
    explicit AISSearchResultIOS(const ALSSearchResult& result) : ALSSearchResult(result) {}
    explicit AISSearchResultIOS(ALSSearchResult&& result) : ALSSearchResult(std::move(result)) {}

    const std::string& getBookName() const { return mBookName; }
    void setBookName(std::string_view bookName) { mBookName = bookName; }

private:
    std::string mBookName;
};
