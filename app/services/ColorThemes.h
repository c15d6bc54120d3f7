#pragma once

#include <string>
#include <vector>

class ALCStyle;
class ALSConfig;

namespace vellumry::services {

// Which colour theme the edition shows and what it offers to choose from:
// the themes and the style sheet's named styles, read afresh on each call.
class ColorThemes {
public:
    // Not owned; it outlives this object.
    explicit ColorThemes(const ALSConfig& config) : mConfig(config) {}

    bool isDarkTheme() const;
    bool isSepiaTheme() const;
    std::vector<std::string> availableColorThemes() const;
    std::vector<std::string> styles() const;
    // The styles named "div.hlp" followed by something, in the sheet's order.
    std::vector<const ALCStyle*> highlightPenStyles() const;

private:
    const ALSConfig& mConfig;
};

} // namespace vellumry::services
