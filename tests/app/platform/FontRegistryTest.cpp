#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/qt/QtFontRegistry.h"
#include "common/utils/Log.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace vellumry::platform {
namespace {

TEST(FontRegistryTest, fontIsReadOncePerKeyAndAMissingFileIsTriedAgain) {
    FakeFontRegistry fonts;
    fonts.addFontFile("Charis-R.ttf", "Charis SIL");
    EXPECT_EQ(fonts.registerFont("Charis:normal:", "Charis-R.ttf"), "Charis SIL");
    EXPECT_EQ(fonts.registerFont("Charis:normal:", "Charis-R.ttf"), "Charis SIL");
    EXPECT_EQ(fonts.reads(), 1);
    // Another style of the family is a new key with a file of its own.
    EXPECT_EQ(fonts.registerFont("Charis:normal:italic", "Charis-I.ttf"), "");
    EXPECT_EQ(fonts.registerFont("Charis:normal:italic", "Charis-I.ttf"), "");
    EXPECT_EQ(fonts.reads(), 3);
}

class QtFontRegistryTest : public testing::Test {
protected:
    test::TemporaryFolder assets;
};

TEST_F(QtFontRegistryTest, fontFileOfTheAssetsIsRegisteredOnce) {
    const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!std::filesystem::exists(system)) {
        GTEST_SKIP() << "no font file on this machine to register";
    }
    std::filesystem::copy_file(system, assets.path() / "mono.ttf");
    QtFontRegistry fonts(assets.path());
    EXPECT_EQ(fonts.registerFont("Mono:normal:", "mono.ttf"), "DejaVu Sans Mono");
    std::filesystem::remove(assets.path() / "mono.ttf");
    EXPECT_EQ(fonts.registerFont("Mono:normal:", "mono.ttf"), "DejaVu Sans Mono") << "remembered, not read again";
}

TEST_F(QtFontRegistryTest, missingDamagedOrOutsideFilesGiveTheSystemFont) {
    assets.write("broken.ttf", "not a font");
    QtFontRegistry fonts(assets.path());
    log::Capture capture;
    for (const char* name : {"missing.ttf", "broken.ttf", "../outside.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fonts.registerFont(name, name), "");
    }
}

} // namespace
} // namespace vellumry::platform
