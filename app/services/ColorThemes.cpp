/*
 * Answers questions about themes and styles straight from the configuration and keeps no copy, so
 * a change there shows at the next call.
 */
#include "app/services/ColorThemes.h"

#include "common/config/color/ALCColorTheme.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"

#include <string_view>

namespace vellumry::services {
namespace {

constexpr std::string_view HIGHLIGHT_PEN_PREFIX = "div.hlp";

} // namespace

// The name is compared exactly, letter case included; a theme with another name is neither dark
// nor sepia here.
bool ColorThemes::isDarkTheme() const {
    return mConfig.getCurrentColorTheme() == "Dark";
}

bool ColorThemes::isSepiaTheme() const {
    return mConfig.getCurrentColorTheme() == "Sepia";
}

std::vector<std::string> ColorThemes::availableColorThemes() const {
    std::vector<std::string> names;
    for (const ALCColorTheme& theme : mConfig.getAvailableColorThemes()) {
        names.push_back(theme.getName());
    }
    return names;
}

std::vector<std::string> ColorThemes::styles() const {
    std::vector<std::string> names;
    for (const ALCStyle& style : mConfig.getStyles()) {
        names.push_back(style.getName());
    }
    return names;
}

// The pointers are not owned and last only as long as the configuration's styles do.
std::vector<const ALCStyle*> ColorThemes::highlightPenStyles() const {
    std::vector<const ALCStyle*> pens;
    for (const ALCStyle& style : mConfig.getStyles()) {
        const std::string& name = style.getName();
        // The size test leaves out a style named just "div.hlp", while "div.hlp1" is taken.
        if (name.size() > HIGHLIGHT_PEN_PREFIX.size() && name.starts_with(HIGHLIGHT_PEN_PREFIX)) {
            pens.push_back(&style);
        }
    }
    return pens;
}

} // namespace vellumry::services
