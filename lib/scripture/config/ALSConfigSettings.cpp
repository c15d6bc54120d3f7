// The settings screen of a scripture app. Categories, titles, summaries and
// list entries are interface string ids (except the audio speeds, written
// as they are shown); keys name the stored preference.

#include "scripture/config/ALSConfig.h"

#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCValues.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/config/ALSScripturePrefs.h"
#include "scripture/config/ALSScriptureStringId.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Id = ALSScriptureStringId;
using Feature = ALSScriptureFeatureName;
using Prefs = ALSScripturePrefs;
using Type = ALCUserPreferenceSettingType;

// An entry as the screen shows it and the value stored when it is picked.
struct Choice {
    // Both members are views, so the tables below own no text and can be constexpr; setChoices
    // makes the owned copies.
    std::string_view entry;
    std::string_view value;
};

// The default of this list comes from the feature VERSE_LAYOUT and not from the table, so a value
// renamed here has to be renamed in that feature too.
constexpr std::array<Choice, 2> kVerseLayoutChoices{{
    {Id::SETTINGS_VERSE_LAYOUT_PARAGRAPHS, "paragraphs"},
    {Id::SETTINGS_VERSE_LAYOUT_ONE_PER_LINE, "one-per-line"},
}};

// Used both as a value in the table below and as the default of the speed setting, so the default
// is sure to be one of the listed speeds.
constexpr std::string_view kNormalAudioSpeed = "1.0";

// Slowest first. The "x" belongs to the shown text only: picking "0.8x" stores "0.8". The normal
// speed is the one entry given as a string id.
constexpr std::array<Choice, 8> kAudioSpeedChoices{{
    {"0.4x", "0.4"},
    {"0.6x", "0.6"},
    {"0.7x", "0.7"},
    {"0.8x", "0.8"},
    {Id::SETTINGS_AUDIO_SPEED_NORMAL, kNormalAudioSpeed},
    {"1.2x", "1.2"},
    {"1.4x", "1.4"},
    {"1.6x", "1.6"},
}};

// As with the verse layout, the default comes from a feature, here BOOK_SELECTION, whose text has
// to match one of these values.
constexpr std::array<Choice, 2> kBookSelectionChoices{{
    {Id::SETTINGS_BOOK_SELECTION_LIST, "list"},
    {Id::SETTINGS_BOOK_SELECTION_GRID, "grid"},
}};

// Fills in the three texts that the settings made in this file have in common and returns the new
// setting by reference, so that the caller can add the default, summary or choices. Callers finish
// with the reference before they add the next setting; keep it that way, as nothing here promises
// that it outlives another add.
ALCUserPreferenceSetting& addSetting(ALCUserPreferenceSettings& settings, Type type, std::string_view category,
                                     std::string_view title, std::string_view key) {
    ALCUserPreferenceSetting& setting = settings.add(type);
    setting.setCategory(category);
    setting.setTitle(title);
    setting.setKey(key);
    return setting;
}

// Splits the pairs into two parallel lists in which position i of one belongs to position i of the
// other. Taking both from one table keeps them equally long: kBookSelectionChoices gives two
// entries and the values "list" and "grid".
void setChoices(ALCUserPreferenceSetting& setting, std::span<const Choice> choices) {
    std::vector<std::string> entries;
    std::vector<std::string> values;
    for (const Choice& choice : choices) {
        entries.emplace_back(choice.entry);
        values.emplace_back(choice.value);
    }
    setting.setEntries(std::move(entries));
    setting.setValues(std::move(values));
}

} // namespace

// Two sorts of feature are read here. One such as SETTINGS_RED_LETTERS decides whether the user is
// offered the setting at all; another such as SHOW_RED_LETTERS supplies its default. The blocks
// run in display order, so moving one moves its setting.
void ALSConfig::initUserPreferenceSettings(ALCUserPreferenceSettings& settings) {
    // Starting from a fresh object keeps a second call from listing the settings twice.
    settings = ALCUserPreferenceSettings();
    const ALCFeatures& features = getFeatures();
    // Verse settings make no sense for a text without verse numbers, nor for
    // the WMX kind, which shows none.
    const bool versesShown = isQvt() && hasTrait(TRAIT_VERSE_NUMBERS);

    if (features.hasFeature(Feature::SETTINGS_VERSE_NUMBERS) && versesShown) {
        addSetting(settings, Type::CHECKBOX, Id::SETTINGS_CATEGORY_TEXT_DISPLAY, Id::SETTINGS_VERSE_NUMBERS,
                   Prefs::PREF_VERSE_NUMBERS)
            .setDefaultValue(features.hasFeature(Feature::SHOW_VERSE_NUMBERS));
    }
    if (features.hasFeature(Feature::SETTINGS_VERSE_LAYOUT) && versesShown) {
        ALCUserPreferenceSetting& setting = addSetting(settings, Type::LIST, Id::SETTINGS_CATEGORY_TEXT_DISPLAY,
                                                       Id::SETTINGS_VERSE_LAYOUT, Prefs::PREF_VERSE_LAYOUT);
        // The default of a list is one of its stored values, such as "paragraphs", not the text
        // shown for it.
        setting.setDefaultValue(features.getValue(Feature::VERSE_LAYOUT));
        setChoices(setting, kVerseLayoutChoices);
    }
    // Bound to the border images and not to the kind, so a WMX edition can have this setting too.
    if (features.hasFeature(ALCCommonFeatureName::SETTINGS_SHOW_BORDER) && hasBorderImages()) {
        ALCUserPreferenceSetting& setting = addSetting(settings, Type::CHECKBOX, Id::SETTINGS_CATEGORY_TEXT_DISPLAY,
                                                       Id::SETTINGS_SHOW_BORDER, Prefs::PREF_SHOW_BORDER);
        setting.setSummary(Id::SETTINGS_SHOW_BORDER_SUMMARY);
        // The default is a run-time value instead of a feature; while BORDER_ENABLED is unset, the
        // box starts ticked.
        setting.setDefaultValue(getRuntimeValues().getBoolean(BORDER_ENABLED, true));
    }
    // Asks for the kind alone and not for versesShown: a QVT text without verse numbers can still
    // have red letters.
    if (features.hasFeature(Feature::SETTINGS_RED_LETTERS) && isQvt()) {
        ALCUserPreferenceSetting& setting = addSetting(settings, Type::CHECKBOX, Id::SETTINGS_CATEGORY_TEXT_DISPLAY,
                                                       Id::SETTINGS_RED_LETTERS, Prefs::PREF_RED_LETTERS);
        setting.setSummary(Id::SETTINGS_RED_LETTERS_SUMMARY);
        setting.setDefaultValue(features.hasFeature(Feature::SHOW_RED_LETTERS));
    }
    // Highlighting a phrase needs audio that is synchronised with the text, while the speed
    // setting below needs just audio. An edition with TRAIT_AUDIO alone can therefore offer the
    // speed but not the highlighting.
    if (features.hasFeature(Feature::SETTINGS_AUDIO_HIGHLIGHT_PHRASE) && hasTrait(TRAIT_SYNCHRONIZED_AUDIO)) {
        ALCUserPreferenceSetting& setting =
            addSetting(settings, Type::CHECKBOX, Id::SETTINGS_CATEGORY_AUDIO, Id::SETTINGS_AUDIO_HIGHLIGHT_PHRASE,
                       Prefs::PREF_AUDIO_HIGHLIGHT_PHRASE);
        setting.setSummary(Id::SETTINGS_AUDIO_HIGHLIGHT_PHRASE_SUMMARY);
        setting.setDefaultValue(features.hasFeature(Feature::AUDIO_HIGHLIGHT_PHRASE));
    }
    if (features.hasFeature(Feature::SETTINGS_AUDIO_SPEED) && hasTrait(TRAIT_AUDIO)) {
        ALCUserPreferenceSetting& setting = addSetting(settings, Type::LIST, Id::SETTINGS_CATEGORY_AUDIO,
                                                       Id::SETTINGS_AUDIO_SPEED, Prefs::PREF_AUDIO_SPEED);
        setting.setDefaultValue(kNormalAudioSpeed);
        setChoices(setting, kAudioSpeedChoices);
    }
    // Called without a condition here, but given the features to consult. Its place between the
    // audio and navigation blocks is part of the display order.
    addSettingForAudioDownloadMode(settings, features);
    // Needs more than one book, since with a single one there is nothing to select.
    if (features.hasFeature(Feature::SETTINGS_BOOK_SELECTION) && isQvt() && hasTrait(TRAIT_MULTIPLE_BOOKS)) {
        ALCUserPreferenceSetting& setting = addSetting(settings, Type::LIST, Id::SETTINGS_CATEGORY_NAVIGATION,
                                                       Id::SETTINGS_BOOK_SELECTION, Prefs::PREF_BOOK_SELECTION);
        setting.setDefaultValue(features.getValue(Feature::BOOK_SELECTION));
        setChoices(setting, kBookSelectionChoices);
    }
    if (features.hasFeature(Feature::SETTINGS_VERSE_SELECTION) && versesShown) {
        addSetting(settings, Type::CHECKBOX, Id::SETTINGS_CATEGORY_NAVIGATION, Id::SETTINGS_VERSE_SELECTION,
                   Prefs::PREF_VERSE_SELECTION)
            .setDefaultValue(features.hasFeature(Feature::SHOW_VERSE_SELECTOR));
    }
    // These four calls close the list for both kinds; no trait or kind is tested for them here.
    addSettingForKeepScreenOn(settings, features);
    addSettingForShareUsageData(settings, features);
    addSettingForInterfaceLanguage(settings, features);
    addSettingForAppLayoutDirection(settings, features);
}
