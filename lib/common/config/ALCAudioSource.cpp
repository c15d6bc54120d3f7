/*
 * Compares two sources by their settings alone, so a copy given another id still counts as the
 * same.
 */
#include "common/config/ALCAudioSource.h"

bool ALCAudioSource::isEqual(const ALCAudioSource& other) const {
    return mName == other.mName && mDefault == other.mDefault && mSourceType == other.mSourceType &&
           mFolderName == other.mFolderName && mHttpAddress == other.mHttpAddress &&
           mFcbhDbtKey == other.mFcbhDbtKey && mFcbhDamId == other.mFcbhDamId;
}
