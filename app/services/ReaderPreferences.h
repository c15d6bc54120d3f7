#pragma once

#include <string_view>

class ALSConfig;

namespace vellumry::platform {
class SettingsStore;
}

namespace vellumry::services {

// The reader's stored text size, colour theme and share of the lower pane
// of the two-pane layout. A stored value of another kind than expected is
// ignored.
class ReaderPreferences {
public:
    static constexpr std::string_view FONT_SIZE_KEY = "font-size";
    static constexpr std::string_view THEME_KEY = "theme";
    static constexpr std::string_view LOWER_PANE_PERCENT_KEY = "lower-pane-percent";

    // Neither is owned; both outlive this object.
    ReaderPreferences(platform::SettingsStore& prefs, ALSConfig& config) : mPrefs(prefs), mConfig(config) {}

    // Applies the stored font size (kept within the configuration's limits)
    // and theme. A theme the edition does not define (any more) gives way to
    // the edition's first theme.
    void restoreUserPreferences();

    // The stored share, when one is stored as a number.
    void loadLowerPanePercent();
    double lowerPanePercent() const { return mLowerPanePercent; }
    // The share for this run; stored too when `save`.
    void saveLowerPanePercent(double share, bool save);

private:
    platform::SettingsStore& mPrefs;
    ALSConfig& mConfig;
    double mLowerPanePercent = 0.5;
};

} // namespace vellumry::services
