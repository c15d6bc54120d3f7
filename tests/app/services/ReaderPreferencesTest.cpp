#include "ServicesFixture.h"

#include "scripture/config/ALSConfig.h"

#include <string>

namespace vellumry::services::testing {
namespace {

class ReaderPreferencesTest : public ServicesFixture {
protected:
    ReaderPreferences& preferences() { return services.readerPreferences(); }
};

TEST_F(ReaderPreferencesTest, restoreUserPreferences_appliesFontSizeAndTheme) {
    struct Case {
        const char* name;
        std::optional<platform::SettingValue> fontSize;
        std::optional<platform::SettingValue> theme;
        std::int32_t expectedSize;
        std::string expectedTheme;
    };
    const std::int32_t start = 17;
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, start, "Normal"},
        {"both", std::int64_t{20}, std::string("Dark"), 20, "Dark"},
        {"too large", std::int64_t{200}, std::nullopt, -1, "Normal"},
        {"other kinds", std::string("20"), std::int64_t{3}, start, "Normal"},
        {"theme no longer defined", std::nullopt, std::string("Midnight"), start, "Normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AISAppLibraryIOS caseLibrary("");
        ALSConfig& caseConfig = caseLibrary.getConfig();
        caseConfig.setFontSize(start);
        caseConfig.setCurrentColorTheme("Sepia");
        platform::MemorySettingsStore casePrefs(loop);
        if (c.fontSize) {
            casePrefs.set(ReaderPreferences::FONT_SIZE_KEY, *c.fontSize);
        }
        if (c.theme) {
            casePrefs.set(ReaderPreferences::THEME_KEY, *c.theme);
        }
        ReaderPreferences caseReader(casePrefs, caseConfig);
        caseReader.restoreUserPreferences();
        EXPECT_EQ(caseConfig.getFontSize(), c.expectedSize < 0 ? caseConfig.getMaxFontSize() : c.expectedSize);
        // Without a stored theme the current one stays.
        EXPECT_EQ(caseConfig.getCurrentColorTheme(), c.theme && std::holds_alternative<std::string>(*c.theme)
                                                         ? c.expectedTheme
                                                         : std::string("Sepia"));
    }
}

TEST_F(ReaderPreferencesTest, lowerPanePercent_forTheRunOrStored) {
    EXPECT_EQ(preferences().lowerPanePercent(), 0.5);
    prefs.setNumber(ReaderPreferences::LOWER_PANE_PERCENT_KEY, 0.4);
    preferences().loadLowerPanePercent();
    EXPECT_EQ(preferences().lowerPanePercent(), 0.4);

    preferences().saveLowerPanePercent(0.3, false);
    EXPECT_EQ(preferences().lowerPanePercent(), 0.3);
    preferences().loadLowerPanePercent();
    EXPECT_EQ(preferences().lowerPanePercent(), 0.4);

    preferences().saveLowerPanePercent(0.7, true);
    EXPECT_EQ(prefs.number(ReaderPreferences::LOWER_PANE_PERCENT_KEY), 0.7);

    prefs.setText(ReaderPreferences::LOWER_PANE_PERCENT_KEY, "0.2");
    preferences().loadLowerPanePercent();
    EXPECT_EQ(preferences().lowerPanePercent(), 0.7);
}

} // namespace
} // namespace vellumry::services::testing
