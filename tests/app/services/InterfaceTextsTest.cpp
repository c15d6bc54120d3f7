/*
 * Checks the texts shown in the interface and the feature values that steer it. The fixture fills
 * the translation mappings, chooses French and installs the strings in the library, from which the
 * texts object then answers. Tests change the language, a translation or a feature on the same
 * configuration and ask again, so they also show that answers follow later changes.
 */
#include "ServicesFixture.h"

#include "common/config/ALCFeatures.h"
#include "common/config/ALCTranslationMappings.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSConfig.h"

#include <string>
#include <utility>

namespace vellumry::services::testing {
namespace {

class InterfaceTextsTest : public ServicesFixture {
protected:
    // The names differ in coverage on purpose: one is in both languages, one only in French and
    // one only in English. Installing the strings is required, since without it the texts come out
    // empty.
    void SetUp() override {
        addCollection("C01", "Eng");
        addCollection("C02", "Fra");
        loadCollections();
        ALCTranslationMappings& mappings = config().getTranslationMappings();
        mappings.addOrModifyTranslation("en", "Button_Yes", "Yes");
        mappings.addOrModifyTranslation("fr", "Button_Yes", "Oui");
        mappings.addOrModifyTranslation("fr", "Only_French", "Seulement");
        // The mapping holds a backslash and the letter n as two characters. The lookup turns them
        // into a real line break.
        mappings.addOrModifyTranslation("en", "Two_Lines", "One\\nTwo");
        mappings.setLanguage("fr");
        library.installInterfaceStrings();
    }

    const InterfaceTexts& texts() { return services.texts(); }
    FeatureSwitches& features() { return services.features(); }
};

TEST_F(InterfaceTextsTest, localizedString_inTheInterfaceLanguageWithFallbacks) {
    EXPECT_EQ(texts().buttonYesText(), "Oui");
    config().getTranslationMappings().setLanguage("en");
    EXPECT_EQ(texts().buttonYesText(), "Yes");
    EXPECT_EQ(texts().localizedString("Only_French"), "Seulement"); // the first translation
    // A name without any translation is shown as it is, while an empty name stays empty.
    EXPECT_EQ(texts().localizedString("Not_Mapped"), "Not_Mapped");
    EXPECT_EQ(texts().localizedString("Two_Lines"), "One\nTwo");
    EXPECT_EQ(texts().localizedString(""), "");
    EXPECT_EQ(InterfaceTexts::wholeBibleText(), "Whole Bible");
}

TEST_F(InterfaceTextsTest, audioDownloadErrorText_appendsTheDetail) {
    ALCTranslationMappings& mappings = config().getTranslationMappings();
    // The trailing space belongs to the translation, because the detail is appended without a
    // separator.
    mappings.addOrModifyTranslation("fr", "Audio_Download_Error", "Erreur : ");
    EXPECT_EQ(texts().audioDownloadErrorText("404"), "Erreur : 404");
    mappings.addOrModifyTranslation("fr", "Audio_Download_Error", "");
    // English is emptied too, so no other language can supply a text. An empty translation is not
    // replaced by its name, which leaves only the detail.
    mappings.addOrModifyTranslation("en", "Audio_Download_Error", "");
    EXPECT_EQ(texts().audioDownloadErrorText("404"), "404");
}

TEST_F(InterfaceTextsTest, downloadingMessage_isTheFirstCollections) {
    ALSAudioInfo audio;
    EXPECT_EQ(texts().downloadingMessage(audio), "Downloading for C01");
}

TEST_F(InterfaceTextsTest, withoutInstalledStrings_everyTextIsEmpty) {
    // This library never had strings installed. The result is empty and not the text's name,
    // unlike a missing translation.
    AISAppLibraryIOS bare("");
    BookCollectionPanes panes(bare, prefs, services.layoutSettings());
    EXPECT_EQ(InterfaceTexts(bare, panes).buttonYesText(), "");
}

TEST_F(InterfaceTextsTest, featureSwitches_twoTestsThatMustNotBeMixed) {
    struct Case {
        const char* value; // nullptr: absent
        bool enabled;
        bool has;
    };
    // The enabled test fails only on exactly "false", the other passes only on exactly "true".
    // Absent, empty, "False" and "grid" are therefore enabled and yet not had, so swapping the two
    // tests would change the outcome for them.
    const Case cases[] = {
        {nullptr, true, false}, {"", true, false},     {"true", true, true},
        {"false", false, false}, {"False", true, false}, {"grid", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "<absent>");
        // Needed for the absent case, which must not see a value left by an earlier one.
        config().getFeatures().removeFeature("search");
        if (c.value != nullptr) {
            features().setFeatureValue("search", c.value);
        }
        EXPECT_EQ(features().isSearchEnabled(), c.enabled);
        EXPECT_EQ(features().hasFeature("search"), c.has);
        EXPECT_EQ(features().featureValue("search"), c.value != nullptr ? c.value : "");
    }
}

// Letter case is ignored and a value of spaces counts as blank, but " list" is not trimmed and so
// is not a list.
TEST_F(InterfaceTextsTest, isBookSelectList_blankOrListInAnyCase) {
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"   ", true}, {"list", true}, {"LiSt", true}, {"grid", false}, {" list", false},
    };
    for (const auto& [value, list] : cases) {
        SCOPED_TRACE(value);
        features().setFeatureValue("book-select", value);
        EXPECT_EQ(features().isBookSelectList(), list);
    }
    features().setFeatureValue("annotation-share-email", "a@example.org");
    EXPECT_EQ(features().annotationShareFeatures(), (std::pair<std::string, std::string>{"a@example.org", ""}));
}

} // namespace
} // namespace vellumry::services::testing
