#pragma once

#include "scripture/library/ALSElements.h"
#include "scripture/library/ALSReferences.h"

#include <string>
#include <string_view>

// One entry of a book collection's glossary: the keyword as written in the
// glossary book, and the text that explains it.
class ALSGlossaryEntry {
public:
    explicit ALSGlossaryEntry(std::string_view keyword) : mKeyword(keyword) {}
    ALSGlossaryEntry(const ALSGlossaryEntry&) = delete;
    ALSGlossaryEntry& operator=(const ALSGlossaryEntry&) = delete;

    const std::string& getKeyword() const { return mKeyword; }
    void setKeyword(std::string_view keyword) { mKeyword = keyword; }
    // The keyword without the ":", ".", "," and ";" at its end, then trimmed:
    // "amen. " keeps its full stop, "amen ." loses it.
    std::string getKeywordWithoutEndPunctuation() const;

    ALSElements& getElements() { return mElements; }
    const ALSElements& getElements() const { return mElements; }
    ALSReferences& getReferences() { return mReferenceLinks; }
    const ALSReferences& getReferences() const { return mReferenceLinks; }

private:
    std::string mKeyword;
    ALSElements mElements;
    ALSReferences mReferenceLinks;
};
