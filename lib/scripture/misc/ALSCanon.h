#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A named canon: a set and order of books with descriptive texts.
class ALSCanon {
public:
    ALSCanon() = default;

    const std::string& getId() const { return mId; }
    void setId(std::string id) { mId = std::move(id); }
    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    const std::string& getAbbreviation() const { return mAbbreviation; }
    void setAbbreviation(std::string abbreviation) { mAbbreviation = std::move(abbreviation); }
    const std::string& getDescription() const { return mDescription; }
    void setDescription(std::string description) { mDescription = std::move(description); }
    const std::string& getRange() const { return mRange; }
    void setRange(std::string range) { mRange = std::move(range); }
    const std::string& getTradition() const { return mTradition; }
    void setTradition(std::string tradition) { mTradition = std::move(tradition); }

    // The book codes in canonical order; callers fill the list.
    std::vector<std::string>& getBooks() { return mBooks; }
    const std::vector<std::string>& getBooks() const { return mBooks; }
    // Book codes are compared exactly here, unlike the book-code table.
    bool containsBook(std::string_view code) const;

private:
    std::string mId;
    std::string mName;
    std::string mAbbreviation;
    std::string mDescription;
    std::string mRange;
    std::string mTradition;
    std::vector<std::string> mBooks;
};
