#include "common/config/color/ALCColorDefs.h"

#include "common/utils/TextCompare.h"

ALCColorDef& ALCColorDefs::add(std::string_view name) {
    ALCColorDef& colorDef = mColorDefs.emplace(std::string(name));
    mLookup.insert_or_assign(std::string(name), &colorDef);
    return colorDef;
}

void ALCColorDefs::clear() {
    mLookup.clear();
    mColorDefs.clear();
}

bool ALCColorDefs::remove(const ALCColorDef* colorDef) {
    if (colorDef == nullptr) {
        return false;
    }
    std::erase_if(mLookup, [colorDef](const auto& entry) { return entry.second == colorDef; });
    return mColorDefs.remove(colorDef);
}

const ALCColorDef* ALCColorDefs::getFromName(std::string_view name) const {
    if (const auto entry = mLookup.find(name); entry != mLookup.end()) {
        return entry->second;
    }
    return mColorDefs.findFirst(
        [name](const ALCColorDef& colorDef) { return vellumry::equalsIgnoreCase(colorDef.getName(), name); });
}

std::string ALCColorDefs::getColorStringFromName(std::string_view name, std::string_view colorTheme) const {
    const ALCColorDef* colorDef = getFromName(name);
    return colorDef != nullptr ? colorDef->getColorString(colorTheme) : std::string();
}
