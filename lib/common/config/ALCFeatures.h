#pragma once

#include "common/utils/StringMap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/config/ALCFeature.h"
#include "common/utils/OwnedList.h"

// The named features of a configuration, a book collection or a book, in the
// order they were added (the order they are written back in).
//
// The list may hold two features of one name when `add` is called twice; the
// lookup then points at the later one. A feature whose name changed after it
// was added is still found by a walk of the list.
class ALCFeatures {
public:
    using iterator = vellumry::OwnedList<ALCFeature>::iterator;
    using const_iterator = vellumry::OwnedList<ALCFeature>::const_iterator;

    ALCFeatures() = default;
    // Copies are deep: every feature is added again, so the copy owns new
    // features and a lookup of its own.
    ALCFeatures(const ALCFeatures& other);
    ALCFeatures& operator=(const ALCFeatures& other);
    ALCFeatures(ALCFeatures&&) noexcept = default;
    ALCFeatures& operator=(ALCFeatures&&) noexcept = default;
    ~ALCFeatures() = default;

    // Empties the lookup; the list keeps its features.
    void initLookup();

    // Same size, and every feature of this list has a feature of its name in
    // `other` with an equal value. Order does not matter.
    bool isEqual(const ALCFeatures& other) const;

    // Appends a new feature even when the name is present, and makes the
    // lookup find the new one.
    ALCFeature& add(std::string_view name, std::string_view value);
    ALCFeature& addOrModify(std::string_view name, std::string_view value);

    // Through the lookup first, then by walking the list; nullptr when none.
    ALCFeature* get(std::string_view name);
    const ALCFeature* get(std::string_view name) const;
    bool featureExists(std::string_view name) const;

    // The feature's views; false, 0, 0.0 or "" when the feature is absent.
    bool getBooleanValue(std::string_view name) const;
    int32_t getIntegerValue(std::string_view name) const;
    float getFloatValue(std::string_view name) const;
    std::string getValue(std::string_view name) const;
    bool hasFeature(std::string_view name) const { return getBooleanValue(name); }

    // Change the feature, or append one holding the value's text form.
    void setBooleanValue(std::string_view name, bool value);
    void setIntegerValue(std::string_view name, int32_t value);
    void setFloatValue(std::string_view name, float value);
    void setValue(std::string_view name, std::string_view value) { addOrModify(name, value); }

    // Removes the feature that `get` finds. An older feature of the same name
    // is then found by the walk.
    void removeFeature(std::string_view name);
    // Removes this very feature; nothing when it is not in the list.
    void remove(const ALCFeature& feature);

    std::size_t size() const { return mFeatures.size(); }
    bool isEmpty() const { return mFeatures.empty(); }
    // The feature at the index; nullptr when the index is out of range.
    ALCFeature* at(std::size_t index) { return mFeatures.get(index); }
    const ALCFeature* at(std::size_t index) const { return mFeatures.get(index); }

    iterator begin() { return mFeatures.begin(); }
    iterator end() { return mFeatures.end(); }
    const_iterator begin() const { return mFeatures.begin(); }
    const_iterator end() const { return mFeatures.end(); }

private:
    vellumry::OwnedList<ALCFeature> mFeatures;
    vellumry::StringMap<ALCFeature*> mLookup;
};
