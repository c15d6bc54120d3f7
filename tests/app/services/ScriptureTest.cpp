/*
 * Tests the Scripture object that an AppContext builds over a fake platform: what it answers
 * before a library is loaded, what loading the sample edition sets up, and how stored preferences
 * and the network steer it afterwards. In the fixture's tests load() has to succeed before
 * config() or services() is used, because both rest on a loaded library. Stored values that
 * loading should pick up are put into the preferences first. The layout test stands apart from the
 * fixture, since it edits a copy of the edition for each of its cases.
 */
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/config/settings/ALCUserPreferenceSetting.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"

#include "FakePlatform.h"
#include "ServicesFixture.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

class ScriptureTest : public ::testing::Test {
protected:
    // Wraps each core collection in a FakeBookCollection, so loading builds no real book
    // collection model. The layout test below calls loadLibrary without such a factory instead.
    Result load() {
        return scripture().loadLibrary(
            [](ALSBookCollection& collection) { return std::make_unique<FakeBookCollection>(collection); });
    }

    Scripture& scripture() { return context.scripture(); }
    // Dereferences the loaded library, which is null until loading succeeds. That is why tests
    // assert load() with ASSERT_TRUE before they call this.
    ALSConfig& config() { return scripture().loadedLibrary()->getConfig(); }

    // Declared first because the two references below point into it and the context is built from
    // its platform. Members are destroyed in reverse order, so the context goes while the fakes
    // still exist.
    FakePlatform fakes{VELLUMRY_SAMPLE_ASSETS};
    platform::MemorySettingsStore& prefs = fakes.prefs;
    platform::FakeReachability& reachability = fakes.reachability;
    AppContext context{fakes.platform()};
};

TEST_F(ScriptureTest, creationReadsNothing) {
    EXPECT_FALSE(scripture().libraryLoaded());
    EXPECT_EQ(scripture().services(), nullptr);
    EXPECT_EQ(scripture().loadedLibrary(), nullptr);
    // The folder is known before loading, with a slash added to the path that the platform was
    // given.
    EXPECT_EQ(scripture().assetsFolder(), std::string(VELLUMRY_SAMPLE_ASSETS) + "/");
}

TEST_F(ScriptureTest, loadLibrary_opensTheSampleEditionAndChoosesItsCollection) {
    ASSERT_TRUE(load().isOk());
    ASSERT_TRUE(scripture().libraryLoaded());
    EditionServices& services = *scripture().services();
    ASSERT_NE(services.bookCollections().currentBookCollection(), nullptr);
    EXPECT_EQ(services.bookCollections().currentBookCollection()->id(), "C01");
    // A collection is found by its abbreviation too: "WEB" leads to the id "C01".
    EXPECT_EQ(services.bookCollections().bookCollectionId("WEB"), "C01");
    ASSERT_EQ(scripture().loadedLibrary()->getCurrentBookCollections().size(), 1U);
    EXPECT_EQ(scripture().loadedLibrary()->getCurrentBookCollections().front()->getId(), "C01");
    EXPECT_TRUE(services.features().isSearchEnabled());
    EXPECT_EQ(services.texts().buttonOKText(), "OK");
    EXPECT_FALSE(scripture().isTwoPaneLayout());

    // The theme changes every colour answer at once.
    config().setCurrentColorTheme("Normal");
    const QColor normal = services.colors().viewerBackgroundColor();
    config().setCurrentColorTheme("Dark");
    const QColor dark = services.colors().viewerBackgroundColor();
    // Compares lightness rather than exact colours, so the edition may change its shades as long
    // as Dark stays darker than Normal.
    EXPECT_LT(dark.lightness(), normal.lightness());
}

TEST_F(ScriptureTest, loadLibrary_restoresTheReadersThemeAndFontSize) {
    prefs.setText("theme", "Dark");
    // Far above what the edition allows. The size is brought down to the maximum rather than
    // dropped, as the last expectation shows.
    prefs.setInteger("font-size", 1000);
    ASSERT_TRUE(load().isOk());
    EXPECT_EQ(config().getCurrentColorTheme(), "Dark");
    EXPECT_EQ(config().getFontSize(), config().getMaxFontSize());
}

TEST_F(ScriptureTest, aStoredThemeTheEditionNoLongerHasGivesWayToItsFirstTheme) {
    // Must be a name that the sample edition does not offer, or the fallback to the first theme
    // would not be reached.
    prefs.setText("theme", "Midnight");
    ASSERT_TRUE(load().isOk());
    EXPECT_EQ(config().getCurrentColorTheme(),
              scripture().services()->colors().themes().availableColorThemes().front());
}

TEST_F(ScriptureTest, anEditionThatCannotBeOpenedLeavesTheObjectUnloaded) {
    // Declared before the context that uses it, so that it outlives that context.
    FakePlatform elsewhere{std::filesystem::path(VELLUMRY_SAMPLE_ASSETS) / "no-such-folder"};
    AppContext missing(elsewhere.platform());
    const Result error = missing.scripture().loadLibrary(
        [](ALSBookCollection& collection) { return std::make_unique<FakeBookCollection>(collection); });
    ASSERT_TRUE(error.isFailed());
    // The description has to name the folder that was tried, so that a failed start can be traced
    // to its path.
    EXPECT_NE(error.describe().find("no-such-folder"), std::string::npos);
    EXPECT_FALSE(missing.scripture().libraryLoaded());
}

TEST_F(ScriptureTest, askBeforeAudioDownload_followsTheSettingAndTheNetwork) {
    ASSERT_TRUE(load().isOk());
    // Makes sure the setting is absent whatever the sample edition defines. Without it the answer
    // is to ask.
    config().getUserPreferenceSettings().removeByKey("audio-auto-download");
    EXPECT_TRUE(scripture().askBeforeAudioDownload()); // no such setting

    // From here the edition offers the setting, so the stored values in the table below can count.
    config().getUserPreferenceSettings().add(ALCUserPreferenceSettingType::LIST).setKey("audio-auto-download");
    struct Case {
        const char* stored; // nullptr: nothing stored
        platform::NetworkAccess access;
        bool ask;
    };
    // "auto" does not ask even with no network, while "auto-wifi" spares the question only on an
    // unmetered one. Nothing stored, "prompt" and an unknown word such as "sometimes" ask even on
    // an unmetered network.
    const Case cases[] = {
        {nullptr, platform::NetworkAccess::Unmetered, true},
        {"prompt", platform::NetworkAccess::Unmetered, true},
        {"auto", platform::NetworkAccess::None, false},
        {"auto-wifi", platform::NetworkAccess::Unmetered, false},
        {"auto-wifi", platform::NetworkAccess::Metered, true},
        {"auto-wifi", platform::NetworkAccess::None, true},
        {"auto-wifi", platform::NetworkAccess::Unknown, true}, // a network not known to be free
        {"sometimes", platform::NetworkAccess::Unmetered, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "<nothing>");
        // The store lives through the whole loop, so the value of the case before is dropped
        // first. A case with a null value then really has nothing stored.
        prefs.remove("audio-auto-download");
        if (c.stored != nullptr) {
            prefs.setText("audio-auto-download", c.stored);
        }
        reachability.setAccess(c.access);
        EXPECT_EQ(scripture().askBeforeAudioDownload(), c.ask);
    }
}

// The app definition's layouts name their collections by id or by
// abbreviation (the edition's reader turns a name into the id): either way
// the layout's panes are those collections, never a pane with none.
TEST(ScriptureLayoutsTest, theEditionsLayoutsChooseTheirCollectionsByIdOrByName) {
    struct Case {
        const char* what;
        const char* layout;
        const char* items;
        // The ids expected, in pane order. The second case names C02 before C01 and expects that
        // order back, so the order comes from the layout and not from the edition.
        std::vector<std::string> panes;
    };
    const Case cases[] = {
        {"two panes by abbreviation",
         "two",
         R"(<layout-collection name="WEB"/><layout-collection name="BSB"/>)",
         {"C01", "C02"}},
        {"two panes by id", "two", R"(<layout-collection id="C02"/><layout-collection id="C01"/>)", {"C02", "C01"}},
        {"verse by verse, either way",
         "verse-by-verse",
         R"(<layout-collection name="BSB"/><layout-collection id="C01"/>)",
         {"C02", "C01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so a layout inserted for one case is not in the file of the
        // next.
        test::TemporaryFolder home;
        const std::filesystem::path assets = home.path() / "assets";
        std::filesystem::copy(VELLUMRY_SAMPLE_ASSETS, assets);
        // The same word serves as the default and as the mode of the single enabled layout, so
        // that this layout is the one chosen at loading.
        const std::string layouts = std::string("  <layouts default=\"") + c.layout + "\">\n    <layout mode=\"" +
                                    c.layout + "\" enabled=\"true\">" + c.items + "</layout>\n  </layouts>\n";
        std::string config = test::readFile(assets / "Config.xml");
        // The layouts go in right before the first collection's element. The marker has to match
        // the file to the letter, with its two leading spaces: if it is not found, insert gets
        // npos and throws std::out_of_range.
        config.insert(config.find("  <books id=\"C01\">"), layouts);
        home.write("assets/Config.xml", config);

        FakePlatform fakes(assets);
        AppContext context(fakes.platform());
        // The edited file must be written before this call reads it. A failure here ends the whole
        // test, so later cases do not run.
        ASSERT_TRUE(context.scripture().loadLibrary().isOk());
        EXPECT_EQ(context.scripture().services()->bookCollections().currentBookCollectionIds(), c.panes);
    }
}

} // namespace
} // namespace vellumry::services::testing
