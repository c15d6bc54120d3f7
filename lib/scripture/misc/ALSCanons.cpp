/*
 * Appends canons to an owned list and finds them by name in list order, ignoring case, so the
 * earlier of two equal names wins.
 */
#include "scripture/misc/ALSCanons.h"

#include "common/utils/TextCompare.h"

ALSCanon& ALSCanons::addCanon() {
    return mCanons.emplace();
}

ALSCanon* ALSCanons::getFromName(std::string_view name) {
    return mCanons.findFirst([name](const ALSCanon& canon) { return vellumry::equalsIgnoreCase(canon.getName(), name); });
}

const ALSCanon* ALSCanons::getFromName(std::string_view name) const {
    return mCanons.findFirst([name](const ALSCanon& canon) { return vellumry::equalsIgnoreCase(canon.getName(), name); });
}
