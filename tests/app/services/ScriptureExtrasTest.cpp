// Border images, the about page and the search keyboard's rows of the model
// object.
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/Reachability.h"
#include "FakePlatform.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include "SampleEditionCopy.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

// The short codes that borderImage() takes for the places around the page's edge. The
// configuration spells the same places out, so an entry with pos="top-left" is asked for as "TL",
// "top" as "TP" and "bottom-right" as "BR".
constexpr const char* kPositionCodes[] = {"TL", "TP", "TR", "L", "R", "BL", "BT", "BR"};

// Tests put their configuration and image files in place first and then call open(), which builds
// the fake platform, builds the context on it and loads the library at once. The reference it
// returns belongs to the context, so it is good for as long as the fixture keeps that context.
class ScriptureExtrasTest : public ::testing::Test {
protected:
    // Opens the edition at `assets` in a fresh context.
    Scripture& open(const std::filesystem::path& assets) {
        rest = std::make_unique<FakePlatformAround>(loop, prefs, fonts, reachability, assets);
        context = std::make_unique<AppContext>(rest->platform());
        // EXPECT instead of ASSERT, because an ASSERT returns from the function without a value
        // and open() has to return a reference.
        EXPECT_TRUE(context->scripture().loadLibrary().isOk());
        return context->scripture();
    }

    static void writeImage(const std::filesystem::path& path, int width, int height) {
        // Succeeds without change when the folder exists, so the helper serves both
        // "border/tl-p.png" and a file directly in the assets folder.
        std::filesystem::create_directories(path.parent_path());
        // The images share one colour; the tests tell them apart by size, so each image of a test
        // needs a size of its own.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    }

    vellumry::test::TemporaryFolder temporary;
    platform::FakeMainLoop loop;
    // Takes the loop in its initializer, so the loop must be declared above it.
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeReachability reachability;
    std::unique_ptr<FakePlatformAround> rest;
    // Declared last so that it is destroyed first, while the platform objects it was built on
    // still exist.
    std::unique_ptr<AppContext> context;
};

TEST_F(ScriptureExtrasTest, borderImage_isReadOncePerOrientationAndPosition) {
    const std::filesystem::path assets = copySampleEdition(temporary);
    insertIntoConfig(assets, "  <translation-mappings", R"(  <border-images>
    <border-image pos="top-left" orient="portrait"><filename>border/tl-p.png</filename></border-image>
    <border-image pos="top-left" orient="landscape"><filename>border/tl-l.png</filename></border-image>
    <border-image pos="bottom-right" orient="portrait"><filename>border/br-p.png</filename></border-image>
  </border-images>
)");
    writeImage(assets / "border/tl-p.png", 10, 20);
    writeImage(assets / "border/tl-l.png", 30, 5);
    writeImage(assets / "border/br-p.png", 7, 7);
    Scripture& scripture = open(assets);

    const std::optional<QImage> portrait = scripture.extras().borderImage("TL", true);
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->size(), QSize(10, 20));
    // With the file gone, a second read from disk would fail, so a 10 by 20 answer can come only
    // from memory.
    std::filesystem::remove(assets / "border/tl-p.png");
    const std::optional<QImage> again = scripture.extras().borderImage("TL", true);
    ASSERT_TRUE(again) << "kept from the first read";
    EXPECT_EQ(again->size(), QSize(10, 20));

    // If the orientation were left out of the key, this would return the kept 10 by 20 portrait
    // image instead of the 30 by 5 one.
    const std::optional<QImage> landscape = scripture.extras().borderImage("TL", false);
    ASSERT_TRUE(landscape) << "another key, another file";
    EXPECT_EQ(landscape->size(), QSize(30, 5));
    const std::optional<QImage> bottomRight = scripture.extras().borderImage("BR", true);
    ASSERT_TRUE(bottomRight);
    EXPECT_EQ(bottomRight->size(), QSize(7, 7));
    EXPECT_FALSE(scripture.extras().borderImage("BR", false)) << "no landscape image there";
}

TEST_F(ScriptureExtrasTest, borderImage_thatCannotBeReadIsNotKept) {
    const std::filesystem::path assets = copySampleEdition(temporary);
    insertIntoConfig(assets, "  <translation-mappings", R"(  <border-images>
    <border-image pos="top" orient="portrait"><filename>later.png</filename></border-image>
    <border-image pos="left" orient="portrait"><filename>garbage.png</filename></border-image>
    <border-image pos="right" orient="portrait"><filename>../outside.png</filename></border-image>
  </border-images>
)");
    // The file exists, so the failure for "L" comes from decoding and not from a missing file.
    temporary.write("assets/garbage.png", "not an image");
    // A real, readable image one level above the assets folder. Its refusal for "R" therefore
    // comes from where the name leads, not from the data.
    writeImage(temporary.path() / "outside.png", 4, 4);
    Scripture& scripture = open(assets);

    EXPECT_FALSE(scripture.extras().borderImage("TP", true)) << "missing file";
    // Written after the first request has failed: a remembered failure would hide the file from
    // the second request.
    writeImage(assets / "later.png", 3, 3);
    const std::optional<QImage> later = scripture.extras().borderImage("TP", true);
    ASSERT_TRUE(later) << "the failure was not kept";
    EXPECT_EQ(later->size(), QSize(3, 3));
    EXPECT_FALSE(scripture.extras().borderImage("L", true)) << "undecodable data";
    EXPECT_FALSE(scripture.extras().borderImage("R", true)) << "a name leading out of the assets folder";
}

TEST_F(ScriptureExtrasTest, borderImage_editionWithoutBordersHasNone) {
    Scripture& scripture = open(VELLUMRY_SAMPLE_ASSETS);
    for (const char* code : kPositionCodes) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(scripture.extras().borderImage(code, true));
        EXPECT_FALSE(scripture.extras().borderImage(code, false));
    }
}

TEST_F(ScriptureExtrasTest, aboutHtml_isAPageWithTheEditionsAboutText) {
    Scripture& scripture = open(VELLUMRY_SAMPLE_ASSETS);
    const std::string page = scripture.extras().aboutHtml();
    EXPECT_NE(page.find("<html"), std::string::npos);
    EXPECT_NE(page.find("World English Bible, version 1.0"), std::string::npos) << "its variables replaced";
    EXPECT_NE(page.find("public domain translation"), std::string::npos);
}

TEST_F(ScriptureExtrasTest, inputButtonRows_areTheLabelsRowByRowWithCharacterCodesResolved) {
    Scripture& scripture = open(VELLUMRY_SAMPLE_ASSETS);
    ALSConfig& config = scripture.loadedLibrary()->getConfig();
    config.setInputButtons(R"(a|\u0301 e|U+00E9 c\nd e|)");
    EXPECT_EQ(scripture.extras().inputButtonRows(),
              (std::vector<std::vector<std::string>>{{"\xCC\x81", "\xC3\xA9", "c"}, {"d", "e"}}));
    // The setting is changed after rows were already asked for, so this also shows that they are
    // worked out from the current configuration on each of these calls.
    config.setInputButtons("");
    EXPECT_TRUE(scripture.extras().inputButtonRows().empty());
}

} // namespace
} // namespace vellumry::services::testing
