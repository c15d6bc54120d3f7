/*
 * Converts between typed values and the text map. The numeric and boolean getters share one lookup
 * that treats blank text as absent, while the string getters read the map directly, so a stored
 * empty text is returned as it is there but gives the default for a number or a flag. The typed
 * writers turn their value into text and all go through the one string writer.
 */
#include "common/config/ALCValues.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"

// The pointer refers to the text inside the map, so it must not be kept past a change or removal
// of that entry; the getters finish with it before they return.
const std::string* ALCValues::nonBlank(std::string_view key) const {
    const auto found = mValues.find(key);
    if (found == mValues.end() || ALCStringUtils::isBlank(found->second)) {
        return nullptr;
    }
    return &found->second;
}

bool ALCValues::getBoolean(std::string_view key, bool defaultValue) const {
    const std::string* text = nonBlank(key);
    return text != nullptr ? *text == "true" : defaultValue;
}

float ALCValues::getFloat(std::string_view key, float defaultValue) const {
    const std::string* text = nonBlank(key);
    // There are two ways to the default: the outer one for blank or absent text, value_or for text
    // that does not parse.
    return text != nullptr ? vellumry::numbers::parseFloat(*text).value_or(defaultValue) : defaultValue;
}

int32_t ALCValues::getInteger(std::string_view key, int32_t defaultValue) const {
    const std::string* text = nonBlank(key);
    return text != nullptr ? vellumry::numbers::parseInt32(*text).value_or(defaultValue) : defaultValue;
}

std::string ALCValues::getString(std::string_view key, std::string_view defaultValue) const {
    const auto found = mValues.find(key);
    return found != mValues.end() ? found->second : std::string(defaultValue);
}

void ALCValues::putBoolean(std::string_view key, bool value) {
    putString(key, ALCStringUtils::booleanToString(value));
}

void ALCValues::putFloat(std::string_view key, float value) {
    putString(key, vellumry::numbers::formatFloat(value));
}

void ALCValues::putInteger(std::string_view key, int32_t value) {
    putString(key, std::to_string(value));
}

void ALCValues::putString(std::string_view key, std::string_view value) {
    mValues.insert_or_assign(std::string(key), std::string(value));
}

std::optional<std::string> ALCValues::get(std::string_view key) const {
    const auto found = mValues.find(key);
    return found != mValues.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

void ALCValues::remove(std::string_view key) {
    // The map's transparent comparator searches with the view itself, so no std::string key is
    // built for the removal.
    if (const auto found = mValues.find(key); found != mValues.end()) {
        mValues.erase(found);
    }
}
