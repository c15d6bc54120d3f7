#pragma once

#include <optional>
#include <string>
#include <utility>

// The names of one book: long name, short name and abbreviation, each ""
// until set. The code is none only when the file gave the book none.
class ALSDblBook {
public:
    explicit ALSDblBook(std::optional<std::string> code) : mCode(std::move(code)) {}

    const std::optional<std::string>& getCode() const { return mCode; }
    void setCode(std::string code) { mCode = std::move(code); }
    const std::string& getLongName() const { return mLongName; }
    void setLongName(std::string name) { mLongName = std::move(name); }
    const std::string& getShortName() const { return mShortName; }
    void setShortName(std::string name) { mShortName = std::move(name); }
    const std::string& getAbbrev() const { return mAbbrev; }
    void setAbbrev(std::string abbrev) { mAbbrev = std::move(abbrev); }

private:
    std::optional<std::string> mCode;
    std::string mLongName;
    std::string mShortName;
    std::string mAbbrev;
};
