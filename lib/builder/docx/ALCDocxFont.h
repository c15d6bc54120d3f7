/*
 * Holds one font name, which is none after default construction until it is set; an empty name
 * still counts as a name.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// One font of a document's font table.
class ALCDocxFont {
public:
    ALCDocxFont() = default;
    explicit ALCDocxFont(std::string_view name) : mName(std::string(name)) {}

    const std::optional<std::string>& getName() const { return mName; }
    void setName(std::string_view name) { mName = std::string(name); }

private:
    std::optional<std::string> mName;
};
