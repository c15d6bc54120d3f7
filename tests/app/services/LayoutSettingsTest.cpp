/*
 * Checks how the edition's layout defaults and the reader's stored choices combine. Tests set up
 * the layout configuration, call loadDefaults to resolve collection names to ids, and read the
 * results from the settings object or the preferences. Stored values win over defaults, and panes
 * without a stored value take the default. Changes to the configuration made after loading need
 * another loadDefaults before the tests look for them.
 */
#include "ServicesFixture.h"

#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/config/ALSLayoutItems.h"
#include "scripture/config/ALSLayoutsConfig.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry::services::testing {
namespace {

class LayoutSettingsTest : public ServicesFixture {
protected:
    // The pointer is dereferenced unchecked, so ask only for a mode that the configuration holds.
    ALSLayoutConfig& layout(ALSLayoutMode mode) { return *config().getLayoutsConfig().getLayoutConfig(mode); }

    // Adds to the items already there. Their order matters, because the first item becomes the
    // first pane's default and so on.
    void setItems(ALSLayoutMode mode, std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            layout(mode).getItems().add(name);
        }
    }

    // Collections are named by their abbreviation: "Eng" is C01, "Fra" C02,
    // "Deu" C03; any other name resolves to nothing.
    void loadDefaults() {
        settings().loadLayoutDefaults([](std::string_view name) -> std::optional<std::string> {
            if (name == "Eng") {
                return "C01";
            }
            if (name == "Fra") {
                return "C02";
            }
            if (name == "Deu") {
                return "C03";
            }
            return std::nullopt;
        });
    }

    LayoutSettings& settings() { return services.layoutSettings(); }
};

TEST_F(LayoutSettingsTest, storedLayoutMode_takesTheEditionsDefaultOnlyWhenNothingIsStored) {
    EXPECT_EQ(settings().storedLayoutMode(), "single");

    config().getLayoutsConfig().setDefaultLayoutMode(ALSLayoutMode::TWO_PANE);
    loadDefaults();
    EXPECT_EQ(settings().storedLayoutMode(), "two");

    // Storing a mode also switches the configuration's current mode. After that, a new edition
    // default no longer shows.
    settings().storeLayoutMode("verse-by-verse");
    EXPECT_EQ(config().getLayoutMode(), ALSLayoutMode::VERSE_BY_VERSE);
    config().getLayoutsConfig().setDefaultLayoutMode(ALSLayoutMode::SINGLE_PANE);
    loadDefaults();
    EXPECT_EQ(settings().storedLayoutMode(), "verse-by-verse");

    // A value of another kind under the key is not a mode.
    prefs.setInteger(LayoutSettings::LAST_LAYOUT_KEY, 2);
    EXPECT_EQ(settings().storedLayoutMode(), "single");
}

TEST_F(LayoutSettingsTest, loadLayoutDefaults_resolvesTheItemsOfEachLayout) {
    setItems(ALSLayoutMode::SINGLE_PANE, {"Fra"});
    setItems(ALSLayoutMode::TWO_PANE, {"Eng"});
    // The unknown name keeps its position: "Eng" stays the third pane's default and does not move
    // up to the second. "Fra" is a fourth item, beyond the three panes.
    setItems(ALSLayoutMode::VERSE_BY_VERSE, {"Deu", "Nowhere", "Eng", "Fra"});
    layout(ALSLayoutMode::TWO_PANE).getFeatures().setValue("link", "false");
    loadDefaults();

    LayoutSettings& s = settings();
    EXPECT_EQ(s.singlePaneDefault, "C02");
    EXPECT_EQ(s.twoPaneDefault1, "C01");
    EXPECT_EQ(s.twoPaneDefault2, ""); // one item sets only the first
    EXPECT_EQ(s.verseByVerseDefault1, "C03");
    EXPECT_EQ(s.verseByVerseDefault2, ""); // a name of no collection leaves the field
    EXPECT_EQ(s.verseByVerseDefault3, "C01"); // further items are not used
    EXPECT_FALSE(s.linkPanes());
    // Nothing stored: the panes are the defaults.
    EXPECT_EQ(s.lastTwoPane1, "C01");
    EXPECT_EQ(s.lastVerseByVerse1, "C03");
    EXPECT_EQ(s.lastVerseByVerse3, "C01");

    // The link setting is taken over when the defaults are loaded, so the changed feature needs a
    // second load.
    layout(ALSLayoutMode::TWO_PANE).getFeatures().setValue("link", "true");
    loadDefaults();
    EXPECT_TRUE(s.linkPanes());
}

// An empty text is a stored choice like any other. The first pane stays empty although its default
// would be C01.
TEST_F(LayoutSettingsTest, storedPanesWinOverDefaults_evenWhenEmpty) {
    setItems(ALSLayoutMode::TWO_PANE, {"Eng", "Fra"});
    prefs.setText("splitID1", "");
    prefs.setText("splitID2", "C03");
    loadDefaults();
    EXPECT_EQ(settings().lastTwoPane1, "");
    EXPECT_EQ(settings().lastTwoPane2, "C03");
}

TEST_F(LayoutSettingsTest, savePanes_storesTheChoices) {
    LayoutSettings& s = settings();
    // For verse by verse, "-" means no collection and is turned into an empty text, both in the
    // preferences and in the field. The two-pane call below keeps it as it is.
    s.saveVerseByVersePanes("C01", "C02", "-");
    EXPECT_EQ(prefs.text("vvID1"), "C01");
    EXPECT_EQ(prefs.text("vvID2"), "C02");
    EXPECT_EQ(prefs.text("vvID3"), "");
    EXPECT_EQ(s.lastVerseByVerse3, "");

    s.saveTwoPanePanes("C02", "-");
    EXPECT_EQ(prefs.text("splitID1"), "C02");
    EXPECT_EQ(prefs.text("splitID2"), "-"); // nothing special for two panes
    EXPECT_EQ(s.lastTwoPane2, "-");

    // The mode to store comes from this field, not from an argument, so it has to be set before
    // the call.
    s.currentDisplayed = "two";
    s.setLayoutMode();
    EXPECT_EQ(prefs.text("lastLayout"), "two");
    EXPECT_EQ(config().getLayoutMode(), ALSLayoutMode::TWO_PANE);
}

// The second registration finds C01 in place and changes nothing. The fallback "x" is returned
// only for a key that has neither a stored nor a registered value.
TEST_F(LayoutSettingsTest, registerDefault_neverReplacesAStoredValue) {
    LayoutSettings& s = settings();
    s.registerDefault("vvID1", "C01");
    s.registerDefault("vvID1", "C02");
    EXPECT_EQ(s.storedValue("vvID1", "x"), "C01");
    EXPECT_EQ(s.storedValue("vvID2", "x"), "x");
}

TEST_F(LayoutSettingsTest, isLayoutEnabled_followsTheLayoutConfiguration) {
    layout(ALSLayoutMode::VERSE_BY_VERSE).setEnabled(false);
    EXPECT_TRUE(settings().isLayoutEnabled("single"));
    EXPECT_TRUE(settings().isLayoutEnabled("two"));
    EXPECT_FALSE(settings().isLayoutEnabled("verse-by-verse"));
    // A name that is no layout counts as disabled, without an error.
    EXPECT_FALSE(settings().isLayoutEnabled("three"));
}

} // namespace
} // namespace vellumry::services::testing
