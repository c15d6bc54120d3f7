/*
 * Checks a table of translatable strings: how mappings are added, looked up, stripped of a
 * language, moved to another language code and turned into file lines. Most tests fill a fresh
 * table, act on it and then query it or compare its whole content through entriesOf, which lists
 * each mapping as its id followed by language=text pairs. The table also holds a current language
 * and a list of known languages, and both stay as they are when the texts of a language are
 * removed or recoded. The final test covers the separate list of interface languages.
 */
#include "common/config/ALCTranslationMappings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/config/ALCInterfaceLanguages.h"
#include "support/TranslationEntries.h"

namespace {

using Lines = std::vector<std::string>;
using vellumry::test::entriesOf;

} // namespace

TEST(ALCTranslationMappings, newTable_isEmptyInEnglish) {
    const ALCTranslationMappings mappings;
    EXPECT_TRUE(mappings.isEmpty());
    EXPECT_EQ(mappings.getLanguage(), "en");
    EXPECT_TRUE(mappings.getLanguages().isEmpty());
    // The section header and the blank line after it are written even when there is nothing to
    // list.
    EXPECT_EQ(mappings.getLinesForWritingStringsToFile(), (Lines{"[Translations]", ""}));
}

TEST(ALCTranslationMappings, addOrModify_keepsOneMapping_addAppendsAnother) {
    ALCTranslationMappings mappings;
    mappings.addOrModifyTranslation("en", "Menu_About", "About");
    // The id differs from the first call only in case, so the same mapping is used: its text is
    // replaced and its id keeps the spelling given first.
    mappings.addOrModifyTranslation("en", "menu_about", "About us");
    EXPECT_EQ(entriesOf(mappings), (Lines{"Menu_About: en=About us"}));

    // Unlike addOrModifyTranslation, add does not look for an existing id, so the table now holds
    // two mappings with one id. Lookups keep answering with the one at index 0.
    ALCTranslationMapping& second = mappings.add("Menu_About");
    second.addTranslation("Info");
    EXPECT_EQ(mappings.size(), 2U);
    EXPECT_EQ(mappings.getMapping("MENU_ABOUT"), mappings.get(0)) << "the first mapping is found";
    EXPECT_EQ(&mappings.getOrAdd("Menu_About"), mappings.get(0));
    // A text added without a language is filed under the DEFAULT language.
    EXPECT_EQ(second.getTranslations().getString(ALCTranslations::DEFAULT), "Info");
    EXPECT_TRUE(second.isEnabled());
}

TEST(ALCTranslationMappings, lookups_matchIdsIgnoringCaseAndLanguagesExactly) {
    ALCTranslationMappings mappings;
    // French goes in before English so that the first text, "Valider", differs from the English
    // one and the two lookups can be told apart.
    mappings.addOrModifyTranslation("fr", "Button_OK", "Valider");
    mappings.addOrModifyTranslation("en", "Button_OK", "OK");
    mappings.add("Empty");

    struct Case {
        const char* id;
        const char* language;
        std::optional<std::string> translated;
        std::optional<std::string> first;
    };
    // A mapping without texts gives an empty first string, while an unknown id gives no value at
    // all. "EN" finds the mapping but no text in it, because language codes are compared with
    // case.
    const Case cases[] = {
        {"button_ok", "en", "OK", "Valider"},
        {"Button_OK", "EN", std::nullopt, "Valider"},
        {"Empty", "en", std::nullopt, ""},
        {"Missing", "en", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.language);
        EXPECT_EQ(mappings.getTranslatedString(c.id, c.language), c.translated);
        EXPECT_EQ(mappings.getFirstTranslatedString(c.id), c.first);
        // This is true for "Empty" as well, which has no texts: it tells whether the id is known,
        // not whether something is translated.
        EXPECT_EQ(mappings.hasTranslations(c.id), c.first.has_value());
    }
    // The lookup without a language argument uses the current language of the table.
    mappings.setLanguage("fr");
    EXPECT_EQ(mappings.getTranslatedString("BUTTON_OK"), "Valider");
}

TEST(ALCTranslationMappings, languageConversions_fallBackToEnglish) {
    ALCTranslationMappings mappings;
    // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
    // of "ais" is one.
    mappings.addLanguage("fr", "Fran\xC3\xA7" "ais");
    mappings.addLanguage("de", "Deutsch");
    // Adding a known code again replaces its name: "German" leads to "de" afterwards, and
    // "Deutsch" is unknown and falls back to "en".
    mappings.addLanguage("de", "German");

    struct Case {
        const char* name;
        const char* code;
    };
    // Names match ignoring case, also for the non-ASCII letter in the first row. "custom" is never
    // added here, yet it is answered with itself instead of the fallback.
    const Case fromName[] = {
        {"FRAN\xC3\x87" "AIS", "fr"}, {"German", "de"}, {"Deutsch", "en"},
        {"custom", "custom"},         {" ", "en"},       {"Klingon", "en"},
    };
    for (const auto& c : fromName) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mappings.getLanguageCodeFromName(c.name), c.code);
    }
    // Codes match with case, so "FR" and "Custom" fall back to "English" although "fr" is known
    // and "custom" has a fixed name.
    const Case fromCode[] = {
        {"Fran\xC3\xA7" "ais", "fr"}, {"German", "de"}, {"Custom", "custom"}, {"English", "Custom"},
        {"English", ""},             {"English", "FR"},
    };
    for (const auto& c : fromCode) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(mappings.getLanguageNameFromCode(c.code), c.name);
    }
    mappings.addLanguage("Custom", "Mine");
    EXPECT_EQ(mappings.getLanguageNameFromCode("Custom"), "Mine");
}

TEST(ALCTranslationMappings, removeTranslationsForLanguage_dropsTheLanguagesNameString) {
    ALCTranslationMappings mappings;
    mappings.addLanguage("fr", "Fran\xC3\xA7" "ais");
    mappings.add("Menu_About").getTranslations().add("fr", "A");
    mappings.get(0)->getTranslations().add("en", "About");
    mappings.get(0)->getTranslations().add("fr", "B");
    // This mapping holds the name of the language itself. Its id is matched ignoring case, so
    // "language_FR" is dropped as a whole when "fr" is removed.
    mappings.addOrModifyTranslation("fr", "language_FR", "fran\xC3\xA7" "ais");
    mappings.addOrModifyTranslation("en", "Language_en", "English");

    EXPECT_TRUE(mappings.hasTranslationsForLanguage("fr"));
    mappings.removeTranslationsForLanguage("fr");
    EXPECT_EQ(entriesOf(mappings), (Lines{"Menu_About: en=About fr=B", "Language_en: en=English"}))
        << "only the first text of the language goes";
    EXPECT_TRUE(mappings.getLanguages().hasTranslation("fr")) << "the known languages stay";
    // Each call takes one text per mapping, so the second call is needed to remove "B".
    mappings.removeTranslationsForLanguage("fr");
    EXPECT_FALSE(mappings.hasTranslationsForLanguage("fr"));
    // English texts are still present; only the case of the code makes this false.
    EXPECT_FALSE(mappings.hasTranslationsForLanguage("EN"));
}

TEST(ALCTranslationMappings, changeLanguageCode_movesTextsAndRenamesNameString) {
    ALCTranslationMappings mappings;
    mappings.addLanguage("fr", "Fran\xC3\xA7" "ais");
    mappings.setLanguage("fr");
    mappings.add("Menu_About").getTranslations().add("fr", "A");
    mappings.get(0)->getTranslations().add("fr", "B");
    mappings.addOrModifyTranslation("fr", "Language_fr", "fran\xC3\xA7" "ais");

    // Only the first "fr" text of a mapping moves, so "A" becomes fr-CA and "B" stays. The name
    // string changes both its id and the language of its text.
    mappings.changeLanguageCode("fr", "fr-CA");
    EXPECT_EQ(entriesOf(mappings), (Lines{"Menu_About: fr-CA=A fr=B", "Language_fr-CA: fr-CA=fran\xC3\xA7" "ais"}));
    // The current language and the known languages do not follow the new code, so a caller that
    // wants them changed has to do that itself.
    EXPECT_EQ(mappings.getLanguage(), "fr");
    EXPECT_EQ(mappings.getLanguageNameFromCode("fr"), "Fran\xC3\xA7" "ais");
}

TEST(ALCTranslationMappings, linesForFile_listEveryStringAndText) {
    ALCTranslationMappings mappings;
    mappings.addOrModifyTranslation("en", "Menu_About", "About");
    mappings.addOrModifyTranslation("fr", "Menu_About", " \xC3\x80 propos");
    mappings.add("Empty");
    // Each mapping gives a "$ " line with its id, one "language: text" line per text and a closing
    // blank line. Texts are not trimmed, hence the two spaces after "fr:", and a mapping without
    // texts still gets its id line.
    EXPECT_EQ(mappings.getLinesForWritingStringsToFile(),
              (Lines{"[Translations]", "", "$ Menu_About", "en: About", "fr:  \xC3\x80 propos", "", "$ Empty", ""}));
}

TEST(ALCInterfaceLanguages, isAWritingSystemListThatPrefersTheSystemLanguage) {
    ALCInterfaceLanguages languages;
    EXPECT_TRUE(languages.isUseSystemLanguageAsDefault());
    languages.setUseSystemLanguageAsDefault(false);
    EXPECT_FALSE(languages.isUseSystemLanguageAsDefault());
    languages.add(std::make_unique<ALCWritingSystem>("fr"));
    EXPECT_NE(languages.getWritingSystem("fr"), nullptr);
}
