#include "common/config/font/ALCFontHandling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

bool ALCFontHandling::isListed(int32_t version) const {
    return std::find(mQuillmereUsedForAndroidVersions.begin(), mQuillmereUsedForAndroidVersions.end(), version) !=
           mQuillmereUsedForAndroidVersions.end();
}

bool ALCFontHandling::isQuillmereUsedForAndroidVersion(int32_t version) const {
    if (!mQuillmereUsed) {
        return false;
    }
    return mQuillmereUsedForAllAndroidVersions || isListed(version);
}

bool ALCFontHandling::isQuillmereUsedForAtLeastOneAndroidVersion(int32_t from, int32_t to) const {
    if (!mQuillmereUsed) {
        return false;
    }
    if (mQuillmereUsedForAllAndroidVersions) {
        return true;
    }
    return std::any_of(mQuillmereUsedForAndroidVersions.begin(), mQuillmereUsedForAndroidVersions.end(),
                       [from, to](int32_t version) { return version >= from && version <= to; });
}

bool ALCFontHandling::isQuillmereUsedForAllAndroidVersions(int32_t from, int32_t to) const {
    if (!mQuillmereUsed) {
        return false;
    }
    if (mQuillmereUsedForAllAndroidVersions || from > to) {
        return true;
    }
    // Every version of the range is listed exactly when the distinct listed
    // versions inside it are as many as the range is long; this needs no walk
    // over a range that may span the whole 32-bit space.
    std::vector<int32_t> listed = mQuillmereUsedForAndroidVersions;
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    const auto inRange = std::count_if(listed.begin(), listed.end(),
                                       [from, to](int32_t version) { return version >= from && version <= to; });
    return static_cast<int64_t>(inRange) == static_cast<int64_t>(to) - from + 1;
}
