#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The named values of a translation-editor project's settings file. Keys are
// kept in lower case, so that lookups ignore case; values are kept as read.
class ALSWendrickProjectSettings {
public:
    ALSWendrickProjectSettings() = default;

    void clear() { mValues.clear(); }
    bool isEmpty() const { return mValues.empty(); }
    std::optional<std::string> getValue(std::string_view key) const;
    void setValue(std::string_view key, std::string value);

private:
    std::map<std::string, std::string, std::less<>> mValues;
};
