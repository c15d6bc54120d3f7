#pragma once

#include <cstddef>
#include <string_view>

#include "common/config/settings/ALCUserPreferenceSetting.h"
#include "common/utils/OwnedList.h"

// The entries of the settings screen in the order they are shown. Keys may
// repeat.
class ALCUserPreferenceSettings {
public:
    using iterator = vellumry::OwnedList<ALCUserPreferenceSetting>::iterator;
    using const_iterator = vellumry::OwnedList<ALCUserPreferenceSetting>::const_iterator;

    // Appends an entry of that type for the caller to fill.
    ALCUserPreferenceSetting& add(ALCUserPreferenceSettingType type);

    // The last entry with exactly that key; an entry with a blank key counts
    // as having the key "". nullptr when none has it.
    ALCUserPreferenceSetting* getFromKey(std::string_view key);
    const ALCUserPreferenceSetting* getFromKey(std::string_view key) const;
    // Removes the entry getFromKey finds.
    void removeByKey(std::string_view key);

    std::size_t size() const { return mSettings.size(); }
    bool isEmpty() const { return mSettings.empty(); }
    // The entry at the index; nullptr past the end.
    ALCUserPreferenceSetting* get(std::size_t index) { return mSettings.get(index); }
    const ALCUserPreferenceSetting* get(std::size_t index) const { return mSettings.get(index); }

    iterator begin() { return mSettings.begin(); }
    iterator end() { return mSettings.end(); }
    const_iterator begin() const { return mSettings.begin(); }
    const_iterator end() const { return mSettings.end(); }

private:
    vellumry::OwnedList<ALCUserPreferenceSetting> mSettings;
};
