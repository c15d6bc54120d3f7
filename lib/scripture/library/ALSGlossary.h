#pragma once

#include "common/utils/OwnedList.h"
#include "scripture/library/ALSGlossaryEntry.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A book collection's glossary, filled from its glossary book. Page links
// name an entry by its index, so entries are only appended or all cleared.
class ALSGlossary {
public:
    using const_iterator = vellumry::OwnedList<ALSGlossaryEntry>::const_iterator;

    ALSGlossary() = default;

    // Appends a new entry even when the keyword is already there.
    ALSGlossaryEntry& addEntry(std::string_view keyword);
    void clear() { mEntries.clear(); }
    bool isEmpty() const { return mEntries.empty(); }
    std::size_t size() const { return mEntries.size(); }

    // Nullptr for an index outside the list.
    const ALSGlossaryEntry* getEntry(int32_t index) const;
    // By keyword, ignoring case: an entry whose keyword is the text wins over
    // one whose keyword is the text followed by end punctuation ("grace:"),
    // wherever either stands in the list. Nullptr (or -1) when none matches.
    const ALSGlossaryEntry* getEntry(std::string_view keyword) const;
    int32_t getEntryIndex(std::string_view keyword) const;
    const ALSElements* getEntryElements(std::string_view keyword) const;

    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }

private:
    vellumry::OwnedList<ALSGlossaryEntry> mEntries;
};
