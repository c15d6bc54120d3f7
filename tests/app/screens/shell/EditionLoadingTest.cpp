#include "app/services/EditionLoading.h"
#include "app/screens/shell/EditionLoading.h"

#include "FakePlatform.h"
#include "SampleEditionCopy.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace vellumry::shell {
namespace {

// Loading the edition builds the reader's settings, so a stored value
// overrides the app definition from the first page on.
TEST(EditionLoadingTest, buildsTheSettingsWithTheStoredValuesApplied) {
    const test::TemporaryFolder temporary;
    const std::filesystem::path assets = services::testing::copySampleEdition(temporary);
    services::testing::insertIntoConfig(assets, "  </features>",
                                        "    <feature name=\"settings-keep-screen-on\" value=\"true\"/>\n"
                                        "    <feature name=\"settings-red-letters\" value=\"true\"/>\n"
                                        "    <feature name=\"show-red-letters\" value=\"true\"/>\n");
    services::testing::FakePlatform platform{assets};
    platform.prefs.setText("red-letters", "false");
    services::AppContext context{platform.platform()};

    ASSERT_EQ(services::loadEdition(context), std::nullopt);

    services::Settings& settings = context.scripture().settings();
    ASSERT_NE(settings.setting("keep-screen-on"), nullptr);
    EXPECT_EQ(platform.prefs.text("keep-screen-on"), "false");
    EXPECT_EQ(context.scripture().loadedLibrary()->getConfig().getFeatures().getValue("show-red-letters"), "false");
}

// An edition asks for its splash duration only when it has a splash screen;
// otherwise the duration (800 ms by default) only bounds the wait.
TEST(EditionLoadingTest, splashDurationIsAMinimumOnlyWithASplashScreen) {
    struct Case {
        const char* name;
        const char* features;
        int duration;
        int minimum;
    };
    const Case cases[] = {
        {"NoSplashScreen", "", 800, 0},
        {"NoSplashScreenOwnDuration", "    <feature name=\"splash-screen-duration-ios\" value=\"1500\"/>\n", 1500, 0},
        {"SplashScreen", "    <feature name=\"splash-screen-ios\" value=\"true\"/>\n", 800, 800},
        {"SplashScreenOwnDuration",
         "    <feature name=\"splash-screen-ios\" value=\"true\"/>\n"
         "    <feature name=\"splash-screen-duration-ios\" value=\"1500\"/>\n",
         1500, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TemporaryFolder temporary;
        const std::filesystem::path assets = services::testing::copySampleEdition(temporary);
        services::testing::insertIntoConfig(assets, "  </features>", c.features);
        services::testing::FakePlatform platform{assets};
        services::AppContext context{platform.platform()};
        ASSERT_EQ(services::loadEdition(context), std::nullopt);
        EXPECT_EQ(splashDurationMs(context.scripture()), c.duration);
        EXPECT_EQ(minimumSplashDurationMs(context.scripture()), c.minimum);
    }
}

} // namespace
} // namespace vellumry::shell
