/*
 * Keeps a list of definitions and two name indexes in step. A lookup tries the exact name first
 * and the case-folded one second; both indexes hold plain pointers to the listed definitions, so
 * adding, removing and clearing must change all three together.
 */
#include "common/config/color/ALCColorDefs.h"

#include "common/utils/TextCompare.h"

ALCColorDef& ALCColorDefs::add(std::string_view name) {
    ALCColorDef& colorDef = mColorDefs.emplace(std::string(name));
    mLookup.insert_or_assign(std::string(name), &colorDef);
    // emplace leaves an existing entry alone: after "Red" and then "red" are added, "RED" still
    // finds the first, while the exact "red" finds the second.
    mFoldedLookup.emplace(vellumry::foldCase(name), &colorDef);
    return colorDef;
}

void ALCColorDefs::clear() {
    mLookup.clear();
    mFoldedLookup.clear();
    mColorDefs.clear();
}

bool ALCColorDefs::remove(const ALCColorDef* colorDef) {
    if (colorDef == nullptr) {
        return false;
    }
    // Matches by pointer because the name may by now lead to a newer definition, which must stay.
    std::erase_if(mLookup, [colorDef](const auto& entry) { return entry.second == colorDef; });
    if (!mColorDefs.remove(colorDef)) {
        return false;
    }
    // The next definition of the same name, ignoring case, may now come first.
    mFoldedLookup.clear();
    for (ALCColorDef& remaining : mColorDefs) {
        mFoldedLookup.emplace(vellumry::foldCase(remaining.getName()), &remaining);
    }
    return true;
}

const ALCColorDef* ALCColorDefs::getFromName(std::string_view name) const {
    if (const auto entry = mLookup.find(name); entry != mLookup.end()) {
        return entry->second;
    }
    const auto folded = mFoldedLookup.find(vellumry::foldCase(name));
    return folded != mFoldedLookup.end() ? folded->second : nullptr;
}

std::string ALCColorDefs::getColorStringFromName(std::string_view name, std::string_view colorTheme) const {
    const ALCColorDef* colorDef = getFromName(name);
    return colorDef != nullptr ? colorDef->getColorString(colorTheme) : std::string();
}
