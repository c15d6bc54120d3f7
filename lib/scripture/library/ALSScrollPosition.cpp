/*
 * Builds, compares and prints a scroll position, treating an absent id differently from an empty
 * one.
 */
#include "scripture/library/ALSScrollPosition.h"

// The previous id is empty rather than absent, so equals does compare it: a position made here
// from "v3" matches only one whose previous id is empty too.
ALSScrollPosition::ALSScrollPosition(std::string firstVisibleElementId)
    : mFirstVisibleElementId(std::move(firstVisibleElementId)), mPrevElementId(std::string()), mIsAtTop(false) {}

bool ALSScrollPosition::equals(const ALSScrollPosition& other) const {
    if (mPrevShowingPercent != other.mPrevShowingPercent) {
        return false;
    }
    if (mFirstVisibleElementId && mFirstVisibleElementId != other.mFirstVisibleElementId) {
        return false;
    }
    return !mPrevElementId || mPrevElementId == other.mPrevElementId;
}

std::string ALSScrollPosition::description() const {
    std::string text;
    for (const auto* id : {&mFirstVisibleElementId, &mPrevElementId}) {
        if (*id) {
            text += **id;
            text += ", ";
        }
    }
    text += std::to_string(mPrevShowingPercent);
    text += '%';
    return text;
}
