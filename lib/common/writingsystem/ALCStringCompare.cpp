/*
 * Strips both texts afresh at each comparison, so changed ignore characters apply at once.
 */
#include "common/writingsystem/ALCStringCompare.h"

#include "common/writingsystem/ALCWritingSystem.h"

int ALCStringCompare::compare(std::string_view a, std::string_view b) const {
    return mWritingSystem->compare(mWritingSystem->removeIgnoreChars(a), mWritingSystem->removeIgnoreChars(b));
}
