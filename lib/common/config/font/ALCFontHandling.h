#pragma once

#include <cstdint>
#include <vector>

// The builder's settings for how fonts are handled in Android builds: an
// embedded web runtime, and on which Android versions Quillmere renders
// smart fonts.
class ALCFontHandling {
public:
    static constexpr int32_t CROSSWALK_LIBRARY_SIZE_MB = 18;
    static constexpr int32_t CROSSWALK_MIN_SDK_VERSION = 16;

    bool isCrosswalkEmbedded() const { return mCrosswalkEmbedded; }
    void setCrosswalkEmbedded(bool embedded) { mCrosswalkEmbedded = embedded; }

    bool isQuillmereUsed() const { return mQuillmereUsed; }
    void setQuillmereUsed(bool used) { mQuillmereUsed = used; }

    bool isQuillmereUsedForAllAndroidVersions() const { return mQuillmereUsedForAllAndroidVersions; }
    void setQuillmereUsedForAllAndroidVersions(bool used) { mQuillmereUsedForAllAndroidVersions = used; }

    // The versions it is used on when not on all; callers add to it.
    std::vector<int32_t>& getQuillmereUsedForAndroidVersions() { return mQuillmereUsedForAndroidVersions; }
    const std::vector<int32_t>& getQuillmereUsedForAndroidVersions() const { return mQuillmereUsedForAndroidVersions; }

    bool isQuillmereUsedForAndroidVersion(int32_t version) const;
    // Some listed version lies in from..to (inclusive); false for an empty range.
    bool isQuillmereUsedForAtLeastOneAndroidVersion(int32_t from, int32_t to) const;
    // Every version in from..to (inclusive) is listed; true for an empty range.
    bool isQuillmereUsedForAllAndroidVersions(int32_t from, int32_t to) const;

private:
    bool isListed(int32_t version) const;

    bool mCrosswalkEmbedded = false;
    bool mQuillmereUsed = false;
    bool mQuillmereUsedForAllAndroidVersions = true;
    std::vector<int32_t> mQuillmereUsedForAndroidVersions;
};
