/*
 * Finds what the settings screen shows for a stored value by matching positions in two parallel
 * lists, and passes booleans in and out as text.
 */
#include "common/config/settings/ALCUserPreferenceSetting.h"

#include <algorithm>

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"

bool ALCUserPreferenceSetting::hasCategory() const {
    return ALCStringUtils::isNotBlank(mCategory);
}

std::string ALCUserPreferenceSetting::getEntry() const {
    // The default value is not consulted, so a setting with only a default gives "" here.
    return mValue ? getEntryForValue(*mValue) : std::string();
}

std::string ALCUserPreferenceSetting::getEntryForValue(std::string_view value) const {
    const auto found = std::find(mValues.begin(), mValues.end(), value);
    // With values "a", "b" and the single entry "A", "b" is found at position 1, which is not
    // below the size 1, so the result is "".
    if (found == mValues.end()) {
        return {};
    }
    // The lists are parallel; a shorter list of entries has nothing to show.
    const auto position = static_cast<std::size_t>(found - mValues.begin());
    return position < mEntries.size() ? mEntries[position] : std::string();
}

bool ALCUserPreferenceSetting::hasSummary() const {
    return ALCStringUtils::isNotBlank(mSummary);
}

bool ALCUserPreferenceSetting::hasKey() const {
    return ALCStringUtils::isNotBlank(mKey);
}

void ALCUserPreferenceSetting::setDefaultValue(bool value) {
    mDefaultValue = ALCStringUtils::booleanToString(value);
}

bool ALCUserPreferenceSetting::getBooleanValue() const {
    return mValue && vellumry::text::equalsIgnoreAsciiCase(*mValue, "true");
}

void ALCUserPreferenceSetting::setValue(bool value) {
    mValue = ALCStringUtils::booleanToString(value);
}
