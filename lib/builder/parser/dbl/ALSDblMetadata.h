#pragma once

#include "builder/parser/dbl/ALSDblBooks.h"
#include "builder/parser/dbl/ALSDblLanguage.h"

// What the builder takes from a DBL bundle's metadata: the book names and
// the language.
class ALSDblMetadata {
public:
    ALSDblMetadata() = default;
    ALSDblMetadata(const ALSDblMetadata&) = delete;
    ALSDblMetadata& operator=(const ALSDblMetadata&) = delete;

    ALSDblBooks& getBookNames() { return mBookNames; }
    const ALSDblBooks& getBookNames() const { return mBookNames; }
    ALSDblLanguage& getLanguage() { return mLanguage; }
    const ALSDblLanguage& getLanguage() const { return mLanguage; }

private:
    ALSDblBooks mBookNames;
    ALSDblLanguage mLanguage;
};
