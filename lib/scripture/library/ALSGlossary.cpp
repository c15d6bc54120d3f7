#include "scripture/library/ALSGlossary.h"

#include "common/utils/TextCompare.h"

ALSGlossaryEntry& ALSGlossary::addEntry(std::string_view keyword) {
    return mEntries.emplace(keyword);
}

const ALSGlossaryEntry* ALSGlossary::getEntry(int32_t index) const {
    return index < 0 ? nullptr : mEntries.get(static_cast<std::size_t>(index));
}

int32_t ALSGlossary::getEntryIndex(std::string_view keyword) const {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (vellumry::equalsIgnoreCase(mEntries.get(i)->getKeyword(), keyword)) {
            return static_cast<int32_t>(i);
        }
    }
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (vellumry::equalsIgnoreCase(mEntries.get(i)->getKeywordWithoutEndPunctuation(), keyword)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

const ALSGlossaryEntry* ALSGlossary::getEntry(std::string_view keyword) const {
    return getEntry(getEntryIndex(keyword));
}

const ALSElements* ALSGlossary::getEntryElements(std::string_view keyword) const {
    const ALSGlossaryEntry* entry = getEntry(keyword);
    return entry != nullptr ? &entry->getElements() : nullptr;
}
