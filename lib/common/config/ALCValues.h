#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Values kept as text under text keys (the configuration's traits and the
// run-time values of a configuration or a book), read back with a typed view
// that falls back to the caller's default.
//
// Keys iterate in sorted order, so whatever is written from the map comes out
// the same on every run.
class ALCValues {
public:
    using Map = std::map<std::string, std::string, std::less<>>;
    using const_iterator = Map::const_iterator;

    ALCValues() = default;

    // The default when the stored text is blank or absent; otherwise true
    // exactly for "true" (case counts: "TRUE" is false).
    bool getBoolean(std::string_view key, bool defaultValue) const;
    // The default when the stored text is blank, absent or not a number.
    float getFloat(std::string_view key, float defaultValue) const;
    // The default when the stored text is blank, absent or not a plain
    // decimal 32-bit integer.
    int32_t getInteger(std::string_view key, int32_t defaultValue) const;
    // The stored text, even an empty one; the default only when absent.
    std::string getString(std::string_view key, std::string_view defaultValue) const;

    void putBoolean(std::string_view key, bool value);
    void putFloat(std::string_view key, float value);
    void putInteger(std::string_view key, int32_t value);
    void putString(std::string_view key, std::string_view value);

    std::optional<std::string> get(std::string_view key) const;
    bool containsKey(std::string_view key) const { return mValues.contains(key); }
    void remove(std::string_view key);
    void clear() { mValues.clear(); }
    std::size_t size() const { return mValues.size(); }
    bool isEmpty() const { return mValues.empty(); }

    const_iterator begin() const { return mValues.begin(); }
    const_iterator end() const { return mValues.end(); }

private:
    // The stored text when it is present and not blank.
    const std::string* nonBlank(std::string_view key) const;

    Map mValues;
};
