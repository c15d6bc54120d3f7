/*
 * Finds font groups by case-sensitive name, taking the first match in list order and giving
 * nullptr when there is none.
 */
#include "common/config/font/ALCFontGroups.h"

const ALCFontGroup* ALCFontGroups::getFromName(std::string_view name) const {
    // A display name anywhere in the list wins over a family name, even that of an earlier group.
    if (const ALCFontGroup* group = getFromDisplayName(name)) {
        return group;
    }
    return getFromFamilyName(name);
}

const ALCFontGroup* ALCFontGroups::getFromDisplayName(std::string_view displayName) const {
    return mGroups.findFirst([displayName](const ALCFontGroup& group) { return group.getDisplayName() == displayName; });
}

const ALCFontGroup* ALCFontGroups::getFromFamilyName(std::string_view familyName) const {
    return mGroups.findFirst([familyName](const ALCFontGroup& group) { return group.getFamilyName() == familyName; });
}
