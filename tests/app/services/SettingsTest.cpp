/*
 * Tests the settings model from the edition's definitions to the features they govern. A start
 * loads the edition, joins its settings with the values in the fake preference store and writes
 * the outcome into the configuration. Each start makes a new AppContext over the same store, so
 * values outlive a start as they do for a reader. start() keeps the edition's own settings, while
 * startWith() swaps in made ones between loading the library and building the settings. The last
 * test covers the wording for settings that wait to be saved.
 */
#include "app/services/Settings.h"
#include "FakePlatform.h"
#include "SampleEditionCopy.h"
#include "SampleSettings.h"
#include "app/model/BookCollection.h"
#include "app/platform/fakes/FakeIdleInhibitor.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "app/services/SettingsInWords.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the copy of the edition already exists. The
    // sample settings are in its files before a start reads them.
    SettingsTest() { addSampleSettings(assets); }

    // A fresh start of the application over the same stored values: the
    // edition loaded and the settings model built.
    Scripture& start(std::vector<std::string> preferredLanguages = {"en-GB"}) {
        // Ends the old context before the next one is made, so that two never share the store.
        // References obtained from an earlier start are invalid from here on.
        context.reset();
        context = std::make_unique<AppContext>(platform.platform());
        Scripture& scripture = context->scripture();
        const Result loaded = scripture.loadLibrary();
        EXPECT_TRUE(loaded.isOk()) << loaded.describe();
        // Has to follow the loading, because the settings are built from the loaded edition. The
        // languages stand for the ones the platform prefers.
        scripture.loadSettings(std::move(preferredLanguages));
        return scripture;
    }

    // The same start with the edition's settings replaced by the given ones.
    Scripture& startWith(const std::vector<ALCUserPreferenceSetting>& preferences) {
        context.reset();
        context = std::make_unique<AppContext>(platform.platform());
        Scripture& scripture = context->scripture();
        EXPECT_TRUE(scripture.loadLibrary().isOk());
        // Refers to the loaded configuration's own list, so what follows changes the edition in
        // memory and not its file. It has to happen before loadSettings reads that list.
        ALCUserPreferenceSettings& offered = config().getUserPreferenceSettings();
        offered = ALCUserPreferenceSettings();
        for (const ALCUserPreferenceSetting& preference : preferences) {
            // add() makes an entry of the given type and returns it; the assignment then replaces
            // that entry with the whole given setting. CHECKBOX is used only where the setting has
            // no type.
            offered.add(preference.getType().value_or(ALCUserPreferenceSettingType::CHECKBOX)) = preference;
        }
        scripture.loadSettings({"en"});
        return scripture;
    }

    // Needs a start first: the context is null until then, and so is its library until it is
    // loaded.
    ALSConfig& config() { return context->scripture().loadedLibrary()->getConfig(); }
    std::string feature(std::string_view name) { return config().getFeatures().getValue(name); }
    std::string interfaceLanguage() { return config().getTranslationMappings().getLanguage(); }

    // The order of these members matters: the folder, the copy inside it, then the platform over
    // that copy. The context comes last and is destroyed first, while the store it uses is still
    // there.
    test::TemporaryFolder temporary;
    fs::path assets = copySampleEdition(temporary);
    FakePlatform platform{assets};
    std::unique_ptr<AppContext> context;
};

// Makes a checkbox setting whose title follows from its key: "show-border" gets
// "show-border_Title". The default is text, as are stored values.
ALCUserPreferenceSetting preference(std::string_view key, std::string_view category = "Cat",
                                    std::string_view defaultValue = "true") {
    ALCUserPreferenceSetting made;
    made.setType(ALCUserPreferenceSettingType::CHECKBOX);
    made.setKey(key);
    made.setCategory(category);
    made.setTitle(std::string(key) + "_Title");
    made.setDefaultValue(defaultValue);
    return made;
}

// Starts from the checkbox above and changes its type. Entries and values belong together by
// position, so the value "b" shows as "Entry_B".
ALCUserPreferenceSetting listPreference(std::string_view key, std::string_view defaultValue) {
    ALCUserPreferenceSetting made = preference(key, "Cat", defaultValue);
    made.setType(ALCUserPreferenceSettingType::LIST);
    made.setEntries({"Entry_A", "Entry_B"});
    made.setValues({"a", "b"});
    return made;
}

TEST_F(SettingsTest, theSampleSettings_giveSectionsRowsValuesAndSummaries) {
    Settings& settings = start().settings();

    // An ASSERT, since the lines and the table below go by these positions.
    ASSERT_EQ(settings.numberOfCategories(), 3U);
    EXPECT_EQ(settings.categoryTitle(0), "Text display");
    EXPECT_EQ(settings.categoryTitle(1), "Navigation");
    EXPECT_EQ(settings.categoryTitle(2), "User Interface");
    // An index past the last category gives an empty title and not an error.
    EXPECT_EQ(settings.categoryTitle(3), "");
    EXPECT_EQ(settings.numberOfSettings(0), 3U);
    EXPECT_EQ(settings.numberOfSettings(1), 2U);
    EXPECT_EQ(settings.numberOfSettings(2), 2U);

    // One line of the settings screen and what it must answer. The entry is "" for checkboxes,
    // which have no list of choices, and an absent summary is told apart from an empty one.
    struct Row {
        std::size_t category;
        std::size_t index;
        const char* key;
        const char* type;
        const char* title;
        std::optional<std::string> summary;
        const char* value;
        const char* entry;
        const char* feature; // "" when the setting governs none
    };
    const Row rows[] = {
        {0, 0, "verse-numbers", "checkbox", "Show verse numbers", std::nullopt, "true", "", "show-verse-numbers"},
        {0, 1, "verse-layout", "list", "Verse layout", std::nullopt, "paragraphs", "Verses in paragraphs",
         "verse-layout"},
        {0, 2, "red-letters", "checkbox", "Red letters", "Words of Jesus in red", "true", "", "show-red-letters"},
        {1, 0, "book-selection", "list", "Book selection", std::nullopt, "grid", "Grid", "book-select"},
        {1, 1, "verse-selection", "checkbox", "Show verse selector", std::nullopt, "true", "", "show-verse-selector"},
        {2, 0, "keep-screen-on", "checkbox", "Keep screen on", std::nullopt, "false", "", ""},
        // A language name without a translation shows its id.
        {2, 1, "interface-language", "list", "Language", std::nullopt, "en", "Language_en", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        Setting& setting = settings.setting(row.category, row.index);
        EXPECT_EQ(setting.getKey(), row.key);
        EXPECT_EQ(setting.getType(), row.type);
        EXPECT_EQ(setting.getTitle(), row.title);
        EXPECT_EQ(setting.getSummary(), row.summary);
        EXPECT_EQ(setting.currentValue(), row.value);
        EXPECT_EQ(setting.currentEntry(), row.entry);
        // Nothing was stored before this start, so building the settings must itself have written
        // the defaults into the store.
        EXPECT_EQ(platform.prefs.text(row.key), row.value);
        EXPECT_EQ(setting.affectedFeature(), row.feature);
        // A setting that governs no feature, such as "keep-screen-on", has nothing to look up.
        if (*row.feature != '\0') {
            EXPECT_EQ(feature(row.feature), row.value);
        }
        // Compares addresses: looking up by key must give the very setting found by position, not
        // a copy.
        EXPECT_EQ(settings.setting(row.key), &setting);
    }
    Setting& books = *settings.setting("book-selection");
    ASSERT_EQ(books.numberOfEntries(), 2U);
    EXPECT_EQ(books.entryAndValue(1), (std::pair<std::string, std::string>{"Grid", "grid"}));
    EXPECT_EQ(books.entryAndValue(0).second, "list");
    // An unknown key gives null, so callers that cannot be sure of a key have to check the result.
    EXPECT_EQ(settings.setting("no-such-key"), nullptr);
    // The governing value is written, never a feature named after the key.
    EXPECT_FALSE(config().getFeatures().hasFeature("keep-screen-on"));
}

TEST_F(SettingsTest, storedValues_areAppliedOnTheNextStart) {
    Settings& first = start().settings();
    // Each change goes into the store and, where the setting governs a feature, into that feature
    // at once; the two expectations below see it before any restart.
    first.setting("red-letters")->setBoolValue(false);
    first.setting("book-selection")->setValue("list");
    first.setting("keep-screen-on")->setBoolValue(true);
    EXPECT_EQ(feature("show-red-letters"), "false");
    EXPECT_EQ(feature("book-select"), "list");

    // From here `first` must not be used, as this start destroys the context it belongs to.
    Settings& second = start().settings();
    // "verse-numbers" was never changed and so shows that an untouched setting keeps its default
    // through a restart.
    const std::pair<const char*, const char*> expected[] = {
        {"red-letters", "false"}, {"book-selection", "list"}, {"keep-screen-on", "true"}, {"verse-numbers", "true"}};
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(second.setting(key)->currentValue(), value);
        EXPECT_EQ(platform.prefs.text(key), value);
    }
    // The app definition says true; the reader's value wins.
    EXPECT_EQ(feature("show-red-letters"), "false");
    EXPECT_EQ(feature("book-select"), "list");
    EXPECT_TRUE(second.setting("keep-screen-on")->boolValue());
}

TEST_F(SettingsTest, aStoredValueThatIsNoText_givesWayToTheDefault) {
    // Values of other types under the settings' keys. They are not converted: the 0 does not
    // become "false", and the start puts the defaults "true" and "grid" in their place.
    platform.prefs.setInteger("red-letters", 0);
    platform.prefs.setFlag("book-selection", false);
    start();
    EXPECT_EQ(platform.prefs.text("red-letters"), "true");
    EXPECT_EQ(platform.prefs.text("book-selection"), "grid");
    EXPECT_EQ(feature("show-red-letters"), "true");
}

TEST_F(SettingsTest, keepScreenOn_followsTheSettingAndOtherwiseLeavesThePlatformAlone) {
    struct Case {
        std::optional<std::string> stored;
        std::vector<bool> requests;
    };
    // With nothing stored the default "false" applies, so the platform still gets one request.
    // "TRUE" counts as off because only the exact text "true" is on.
    const Case cases[] = {{"true", {true}}, {"false", {false}}, {std::nullopt, {false}}, {"TRUE", {false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(nothing)"));
        platform.prefs.remove("keep-screen-on");
        if (c.stored) {
            platform.prefs.setText("keep-screen-on", *c.stored);
        }
        // New for each case, so that its list holds the requests of this start alone.
        platform::FakeIdleInhibitor inhibitor;
        start().applyKeepScreenOn(inhibitor);
        EXPECT_EQ(inhibitor.requests, c.requests);
    }

    platform::FakeIdleInhibitor untouched;
    // An edition without the setting makes no request at all, which differs from requesting false.
    startWith({preference("red-letters")}).applyKeepScreenOn(untouched);
    EXPECT_TRUE(untouched.requests.empty());
}

TEST_F(SettingsTest, onlyKnownKeys_becomeSettings_groupedByFirstMeetingOfTheirCategory) {
    // The key is offered by the edition here but is not one the settings model takes up, so it
    // must leave no trace in its category.
    ALCUserPreferenceSetting shareUsage = preference("share-usage-data", "B");
    // The categories come as A, B, B, A, B. Grouping gives A with "red-letters" and "show-border",
    // and B with "verse-numbers" and the second "red-letters"; the skipped key leaves no gap in B.
    Settings& settings = startWith({preference("red-letters", "A"), preference("verse-numbers", "B"), shareUsage,
                                    preference("show-border", "A"), preference("red-letters", "B")})
                             .settings();

    ASSERT_EQ(settings.numberOfCategories(), 2U);
    EXPECT_EQ(settings.categoryTitle(0), "A");
    ASSERT_EQ(settings.numberOfSettings(0), 2U);
    EXPECT_EQ(settings.setting(0, 0).getKey(), "red-letters");
    EXPECT_EQ(settings.setting(0, 1).getKey(), "show-border");
    ASSERT_EQ(settings.numberOfSettings(1), 2U);
    EXPECT_EQ(settings.setting(1, 0).getKey(), "verse-numbers");
    EXPECT_EQ(settings.setting(1, 1).getKey(), "red-letters");
    // A shared key finds the setting of the lower category.
    EXPECT_EQ(settings.setting("red-letters"), &settings.setting(0, 0));

    EXPECT_EQ(settings.setting("share-usage-data"), nullptr);
    // A skipped setting does not get its default stored either.
    EXPECT_FALSE(platform.prefs.value("share-usage-data").has_value());
}

TEST_F(SettingsTest, values_areStoredAndWrittenIntoTheFeatureTheyGovern) {
    // The feature's name may differ from the key: "audio-auto-download" governs
    // "audio-download-mode", while "audio-speed" governs a feature of its own name. The defaults
    // reach the features as soon as the settings are built.
    Settings& settings = startWith({listPreference("audio-auto-download", "a"),
                                    preference("verse-selection", "Cat", "false"), listPreference("audio-speed", "b")})
                             .settings();
    EXPECT_EQ(feature("audio-download-mode"), "a");
    EXPECT_EQ(feature("show-verse-selector"), "false");
    EXPECT_EQ(feature("audio-speed"), "b");

    Setting& download = *settings.setting("audio-auto-download");
    // Not among the made list's values "a" and "b", yet it is stored and passed on to the feature
    // unchanged.
    download.setValue("auto");
    EXPECT_EQ(platform.prefs.text("audio-auto-download"), "auto");
    EXPECT_EQ(feature("audio-download-mode"), "auto");
    EXPECT_FALSE(config().getFeatures().hasFeature("audio-auto-download"));
    // A value among none of the choices is kept but shows no entry.
    EXPECT_EQ(download.currentEntry(), "");
    download.setValue("b");
    EXPECT_EQ(download.currentEntry(), "Entry_B");
}

TEST_F(SettingsTest, boolValue_isTrueOnlyForExactlyTrue) {
    // The reference stays valid through the test because no further start replaces the context.
    Setting& setting = *startWith({preference("show-border")}).settings().setting("show-border");
    const std::pair<const char*, bool> cases[] = {{"true", true},   {"True", false}, {"TRUE", false},
                                                  {"false", false}, {"", false},     {"yes", false}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        // Written straight into the store, past the setting. The answer still follows, so the
        // setting reads the store on each call and keeps no copy.
        platform.prefs.setText("show-border", stored);
        EXPECT_EQ(setting.boolValue(), expected);
    }
    // A number is no text, so the setting reads as empty and off. The default does not step in
    // here; that happens when the settings are next built, as an earlier test shows.
    platform.prefs.setInteger("show-border", 1);
    EXPECT_FALSE(setting.boolValue());
    EXPECT_EQ(setting.currentValue(), "");
}

TEST_F(SettingsTest, theInterfaceLanguage_comesFromTheStoreOrThePlatform) {
    // The language in use and the stored value are checked apart, because a start has to store the
    // language it settled on.
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<std::string> preferred;
        const char* language;
        const char* storedAfter;
    };
    // Only the platform's first language is tried, whole and then by its primary subtag: "fr-CA"
    // leads to "fr", but "de-DE" followed by "fr" ends at "en" although French is offered. A
    // stored choice goes before the platform's, and a blank one counts as none.
    const Case cases[] = {
        {"first start, platform language offered", std::nullopt, {"fr"}, "fr", "fr"},
        {"first start, only its primary subtag offered", std::nullopt, {"fr-CA", "en"}, "fr", "fr"},
        {"first start, platform language not offered", std::nullopt, {"de-DE", "fr"}, "en", "en"},
        {"first start, platform gives none", std::nullopt, {}, "en", "en"},
        {"later start, the reader's choice", "fr", {"en-US"}, "fr", "fr"},
        {"later start, blank value counts as default", "  ", {"fr-FR"}, "fr", "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each start stores a language, so the one left by the case before has to go, or no later
        // case would be a first start.
        platform.prefs.remove("interface-language");
        if (c.stored) {
            platform.prefs.setText("interface-language", *c.stored);
        }
        start(c.preferred);
        EXPECT_EQ(interfaceLanguage(), c.language);
        EXPECT_EQ(platform.prefs.text("interface-language"), c.storedAfter);
    }
}

TEST_F(SettingsTest, anEditionNotFollowingThePlatform_keepsItsOwnInterfaceLanguage) {
    // The edition's file must be changed before the start that reads it. The trait is placed in
    // front of the English writing system's element.
    insertIntoConfig(assets, "    <writing-system code=\"en\"",
                     "    <trait name=\"use-system-language\" value=\"false\"/>\n");
    // The same platform language that gives "fr" in the test above, so the trait alone makes the
    // difference.
    start({"fr"});
    EXPECT_EQ(interfaceLanguage(), "en");
    EXPECT_EQ(platform.prefs.text("interface-language"), "en");
}

TEST_F(SettingsTest, changingTheInterfaceLanguage_translatesTitlesAtOnce) {
    Settings& settings = start().settings();
    EXPECT_EQ(settings.categoryTitle(0), "Text display");
    // Setting the value also switches the language of the configuration's translations. No new
    // start is needed: titles and entries are looked up when asked for, so the same `settings`
    // object answers in French.
    settings.setting("interface-language")->setValue("fr");
    EXPECT_EQ(interfaceLanguage(), "fr");
    EXPECT_EQ(settings.categoryTitle(0), "Affichage du texte");
    EXPECT_EQ(settings.setting("book-selection")->currentEntry(), "Grille");
    // No French text: the first translation.
    EXPECT_EQ(settings.setting("red-letters")->getTitle(), "Red letters");
}

// What waits to be saved is named as the reader knows it: the place by its
// book and chapter, the program's own settings by what they do, and the
// edition's settings by the titles of the settings screen; never by the
// keys they are stored under.
TEST_F(SettingsTest, settingsInWords_nameWhatTheReaderSeesNeverAStorageKey) {
    Scripture& scripture = start();
    model::BookCollection& collection = *scripture.currentBookCollection();
    // The place is stored as the book's index in the collection, not as its id, so the index is
    // looked up here. Together with the chapter below it reads as "John 3".
    platform.prefs.setInteger("book-number", collection.bookIndex("JHN"));
    platform.prefs.setInteger("chapter-number", 3);
    platform.prefs.setText("book-collection", "C01");
    platform.prefs.setInteger("verse-number", 16);
    platform.prefs.setInteger("pane2-verse-number", 17);
    // Keys that share a meaning are named once, at their first place: "font-size", "theme",
    // "font-size" gives "the text size and the theme". Three phrases are joined by a comma and a
    // final "and", a key without words of its own becomes "another of your settings", and no keys
    // give an empty text.
    const struct {
        std::vector<std::string> keys;
        const char* words;
    } cases[] = {
        {{"book-number", "chapter-number"}, "your place (John 3)"},
        // The verse kept with it is part of the place, in one pane or two.
        {{"verse-number"}, "your place (John 3)"},
        {{"chapter-number", "verse-number", "pane2-verse-number"}, "your place (John 3)"},
        {{"theme"}, "the theme"},
        {{"font-size", "theme", "font-size"}, "the text size and the theme"},
        {{"red-letters"}, "the setting \u201CRed letters\u201D"},
        {{"verse-layout"}, "the setting \u201CVerse layout\u201D"},
        {{"vvID1", "splitID2", "lastLayout"}, "the layout"},
        {{"lower-pane-percent"}, "the size of the two panes"},
        {{"book-collection"}, "the book collection you read (World English Bible)"},
        {{"share-usage-data"}, "another of your settings"},
        {{"theme", "chapter-number", "red-letters"},
         "the theme, your place (John 3) and the setting \u201CRed letters\u201D"},
        {{}, ""},
    };
    for (const auto& [keys, words] : cases) {
        SCOPED_TRACE(words);
        const std::string named = settingsInWords(scripture, platform.prefs, keys);
        EXPECT_EQ(named, words);
        // A key spelt as no word is (a hyphen, a capital, a digit) never
        // shows; "theme" may, as the word it is.
        for (const std::string& key : keys) {
            // True for a key with at least one character outside a to z, such as "font-size" or
            // "vvID1". A key of plain letters may also be an ordinary word in the sentence and is
            // left out of the check.
            if (key.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
                EXPECT_EQ(named.find(key), std::string::npos) << "the key " << key << " shows";
            }
        }
    }
    // A place the edition does not have is still the reader's place.
    platform.prefs.setInteger("book-number", 9999);
    // The book's index is out of range while chapter 3 is still stored. The phrase then leaves out
    // both name and chapter instead of showing half a place.
    EXPECT_EQ(settingInWords(scripture, platform.prefs, "book-number"), "your place");
}

} // namespace
} // namespace vellumry::services::testing
