/*
 * Strips ignored characters from both titles before comparing; numbers don't count.
 */
#include "scripture/misc/ALSSongItemCompare.h"

int ALSSongItemCompare::compare(const ALSSongItem& a, const ALSSongItem& b) const {
    return mCompareTitles(mRemoveIgnoreChars(a.getTitle()), mRemoveIgnoreChars(b.getTitle()));
}
