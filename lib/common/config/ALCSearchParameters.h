#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The choices of one search and the number of matches found so far. The
// search task fills it, the library keeps it and the searcher counts into it.
class ALCSearchParameters {
public:
    const std::string& getSearchText() const { return mSearchText; }
    void setSearchText(std::string_view text) { mSearchText = text; }
    // The pattern built from the search text.
    const std::string& getSearchRegEx() const { return mSearchRegEx; }
    void setSearchRegEx(std::string_view expression) { mSearchRegEx = expression; }
    bool isMatchWholeWords() const { return mMatchWholeWords; }
    void setMatchWholeWords(bool matchWholeWords) { mMatchWholeWords = matchWholeWords; }
    // False: accents are ignored when comparing.
    bool isMatchAccents() const { return mMatchAccents; }
    void setMatchAccents(bool matchAccents) { mMatchAccents = matchAccents; }
    // Java-style pattern flag numbers (66 = ignore case, Unicode-aware);
    // vellumry::Regex::flagsFromJava maps them.
    int32_t getSearchOptions() const { return mOptions; }
    void setSearchOptions(int32_t options) { mOptions = options; }
    int32_t getNumMatches() const { return mNumMatches; }
    void setNumMatches(int32_t numMatches) { mNumMatches = numMatches; }
    void incMatches() { ++mNumMatches; }

private:
    std::string mSearchText;
    std::string mSearchRegEx;
    bool mMatchWholeWords = true;
    bool mMatchAccents = false;
    int32_t mOptions = 0;
    int32_t mNumMatches = 0;
};
