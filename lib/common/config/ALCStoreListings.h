#pragma once

#include "common/config/ALCStoreListing.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string_view>

// An app's store listings, at most one per language when they are made
// through getForLanguage. Languages compare exactly (case counts).
class ALCStoreListings {
public:
    using iterator = vellumry::OwnedList<ALCStoreListing>::iterator;
    using const_iterator = vellumry::OwnedList<ALCStoreListing>::const_iterator;

    ALCStoreListings() = default;

    // The first listing of the language, appended first when there is none.
    ALCStoreListing& getForLanguage(std::string_view language);
    bool hasForLanguage(std::string_view language) const;
    // Appends a new listing without looking for one of the same language.
    ALCStoreListing& addForLanguage(std::string_view language);
    // Removes the first listing of the language; nothing when there is none.
    void removeForLanguage(std::string_view language);

    std::size_t size() const { return mListings.size(); }
    bool isEmpty() const { return mListings.empty(); }
    // The listing at the index; nullptr when the index is out of range.
    ALCStoreListing* get(std::size_t index) { return mListings.get(index); }
    const ALCStoreListing* get(std::size_t index) const { return mListings.get(index); }

    iterator begin() { return mListings.begin(); }
    iterator end() { return mListings.end(); }
    const_iterator begin() const { return mListings.begin(); }
    const_iterator end() const { return mListings.end(); }

private:
    const ALCStoreListing* find(std::string_view language) const;

    vellumry::OwnedList<ALCStoreListing> mListings;
};
