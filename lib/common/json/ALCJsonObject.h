#pragma once

#include "common/utils/StringMap.h"

#include "common/json/ALCJsonArray.h"
#include "common/json/ALCJsonValueType.h"
#include "common/json/JsonValue.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A JSON object: key/value pairs in the order their keys were first stored.
// While the reader fills an array of this object, that array is "open".
class ALCJsonObject {
public:
    using KeyValuePairs = std::vector<std::pair<std::string, vellumry::JsonValue>>;

    ALCJsonObject();
    ~ALCJsonObject();
    ALCJsonObject(const ALCJsonObject&) = delete;
    ALCJsonObject& operator=(const ALCJsonObject&) = delete;

    static ALCJsonValueType getJsonValueType(const vellumry::JsonValue& value);

    // Stores the value under the key, replacing a value already there (the
    // key keeps its place). An array becomes the open array; any other value
    // closes it.
    void add(std::string_view key, vellumry::JsonValue value);
    // Stores a new empty array under the key, opens it and returns it.
    ALCJsonArray& addArray(std::string_view key);

    const KeyValuePairs& getKeyValuePairs() const { return mKeyValuePairs; }
    ALCJsonArray* getOpenArray() const { return mOpenArray; }
    bool hasOpenArray() const { return mOpenArray != nullptr; }
    void closeArray() { mOpenArray = nullptr; }

    // None when the key is missing.
    const vellumry::JsonValue* getValue(std::string_view key) const;
    // NULL_VALUE for a missing key.
    ALCJsonValueType getValueType(std::string_view key) const;
    // The value when it is of that kind; none otherwise.
    const ALCJsonObject* getValueAsObject(std::string_view key) const;
    std::optional<std::string> getValueAsString(std::string_view key) const;
    const ALCJsonArray* getValueAsArray(std::string_view key) const;

    // {"key": "text", "other": {...}} on one line; an empty object is {}.
    std::string toJsonString() const;
    void appendJsonString(std::string& out) const;

private:
    KeyValuePairs mKeyValuePairs;
    // Position of each key in mKeyValuePairs.
    vellumry::StringMap<std::size_t> mIndex;
    ALCJsonArray* mOpenArray = nullptr;
};
