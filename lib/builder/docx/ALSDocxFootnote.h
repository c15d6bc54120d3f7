#pragma once

#include "scripture/library/ALSElements.h"

#include <string>
#include <string_view>

// One footnote of a document's footnotes part, with its paragraphs as
// elements.
class ALSDocxFootnote {
public:
    explicit ALSDocxFootnote(std::string_view id) : mId(id) {}

    const std::string& getId() const { return mId; }
    void setId(std::string_view id) { mId = id; }
    ALSElements& getElements() { return mElements; }
    const ALSElements& getElements() const { return mElements; }

private:
    std::string mId;
    ALSElements mElements;
};
