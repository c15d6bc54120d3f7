/*
 * Carries the reader's stored choices from the settings store into the edition's configuration,
 * and keeps the lower pane's share in memory. Font size and theme are applied at once to the
 * configuration and not kept here, whereas the share is held until it is asked for and written
 * back on request.
 */
#include "app/services/ReaderPreferences.h"

#include "app/platform/SettingsStore.h"
#include "common/config/color/ALCColorTheme.h"
#include "common/config/color/ALCColorThemes.h"
#include "scripture/config/ALSConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace vellumry::services {
namespace {

// The name of the edition's theme of that name, exactly; else its first
// enabled theme; none when the edition has no enabled theme.
std::optional<std::string> definedTheme(const ALSConfig& config, const std::string& name) {
    const ALCColorThemes themes = config.getAvailableColorThemes();
    for (const ALCColorTheme& theme : themes) {
        if (theme.getName() == name) {
            return name;
        }
    }
    // Reached when no theme has the stored name; the first one then stands in, and the stored name
    // itself is not rewritten.
    if (themes.begin() != themes.end()) {
        return themes.begin()->getName();
    }
    return std::nullopt;
}

} // namespace

void ReaderPreferences::restoreUserPreferences() {
    if (const std::optional<std::int64_t> size = mPrefs.integer(FONT_SIZE_KEY)) {
        // Limits the number to 32 bits before the cast, which could otherwise turn 4294967306 into
        // 10; here it becomes 2147483647.
        const std::int64_t limited = std::clamp<std::int64_t>(*size, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max());
        mConfig.setFontSize(static_cast<std::int32_t>(limited));
    }
    if (const std::optional<std::string> theme = mPrefs.text(THEME_KEY)) {
        // Without any theme to choose, the configuration keeps the one it has.
        if (const std::optional<std::string> chosen = definedTheme(mConfig, *theme)) {
            mConfig.setCurrentColorTheme(*chosen);
        }
    }
}

void ReaderPreferences::loadLowerPanePercent() {
    // With no number stored, the share stays as it was, 0.5 at the start.
    if (const std::optional<double> share = mPrefs.number(LOWER_PANE_PERCENT_KEY)) {
        mLowerPanePercent = *share;
    }
}

void ReaderPreferences::saveLowerPanePercent(double share, bool save) {
    mLowerPanePercent = share;
    if (save) {
        mPrefs.setNumber(LOWER_PANE_PERCENT_KEY, share);
    }
}

} // namespace vellumry::services
