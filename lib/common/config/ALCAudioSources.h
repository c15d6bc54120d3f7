#pragma once

#include "common/config/ALCAudioSource.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string>
#include <string_view>

// The audio sources of an app in the order of the app definition. Sources
// stay where they are while others are added or removed, so callers may keep
// references to them.
class ALCAudioSources {
public:
    using iterator = vellumry::OwnedList<ALCAudioSource>::iterator;
    using const_iterator = vellumry::OwnedList<ALCAudioSource>::const_iterator;

    ALCAudioSources() = default;

    // Appends a source of that id and type NONE; the id is not checked for
    // uniqueness.
    ALCAudioSource& add(std::string_view id);
    // Appends a source of that type with the next id for the type ("d2").
    ALCAudioSource& add(ALCAudioSourceType type);

    // The type's prefix and the number of its sources plus one ("d1" first).
    std::string getNextIdForType(ALCAudioSourceType type) const;
    // The type's prefix and the number of its sources ("a0" when none).
    std::string getIdForType(ALCAudioSourceType type) const;
    int typeUsedCount(ALCAudioSourceType type) const;

    // The first source of exactly that id; none for a blank id.
    ALCAudioSource* getFromId(std::string_view id);
    const ALCAudioSource* getFromId(std::string_view id) const;
    // "" for an empty list.
    std::string getFirstId() const;
    // "" when no source has the id.
    std::string getNameFromId(std::string_view id) const;
    // The default source's id, or the first source's when none is default.
    std::string getDefaultId() const;
    ALCAudioSource* getDefault();
    const ALCAudioSource* getDefault() const;

    // Makes that very source (by identity) the only default.
    void changeDefault(ALCAudioSource& source);
    void setFirstSourceToDefaultIfNoDefault();
    // An empty list gets one default source of assets, "a1" named "Source 1".
    void ensureAtLeastOneAudioSource();
    bool hasAudioSourceWithDownload() const;

    std::size_t size() const { return mSources.size(); }
    bool empty() const { return mSources.empty(); }
    ALCAudioSource* get(std::size_t index) { return mSources.get(index); }
    const ALCAudioSource* get(std::size_t index) const { return mSources.get(index); }
    // Removes that very source.
    bool remove(const ALCAudioSource* source) { return mSources.remove(source); }
    void clear() { mSources.clear(); }

    iterator begin() { return mSources.begin(); }
    iterator end() { return mSources.end(); }
    const_iterator begin() const { return mSources.begin(); }
    const_iterator end() const { return mSources.end(); }

private:
    vellumry::OwnedList<ALCAudioSource> mSources;
};
