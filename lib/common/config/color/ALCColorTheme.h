#pragma once

#include <string>
#include <string_view>
#include <utility>

// A colour theme ("Normal", "Sepia", "Dark", ...). Only enabled themes are
// offered to the reader.
class ALCColorTheme {
public:
    // The theme a configuration starts in, and whose values stand for a
    // colour when old colour names are converted.
    static constexpr std::string_view DEFAULT_COLOR_THEME = "Normal";

    explicit ALCColorTheme(std::string name) : mName(std::move(name)) {}

    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isDefault() const { return mDefault; }
    void setDefault(bool isDefault) { mDefault = isDefault; }

private:
    std::string mName;
    bool mEnabled = true;
    bool mDefault = false;
};
