#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/config/ALCTranslationMapping.h"
#include "common/utils/OwnedList.h"

// The table of interface strings, in the order they were added, with the
// current interface language and the languages the table knows (code and
// name). Ids are matched ignoring case, languages exactly; every lookup
// answers the first match.
//
// Two id conventions hold: "Language_" and a language code ("Language_fr")
// names the string whose texts are the names of that language; the language
// code "custom" is always called "Custom".
class ALCTranslationMappings {
public:
    using iterator = vellumry::OwnedList<ALCTranslationMapping>::iterator;
    using const_iterator = vellumry::OwnedList<ALCTranslationMapping>::const_iterator;

    ALCTranslationMappings() = default;
    ~ALCTranslationMappings() = default;
    ALCTranslationMappings(const ALCTranslationMappings&) = delete;
    ALCTranslationMappings& operator=(const ALCTranslationMappings&) = delete;

    // Appends a mapping even when one with the id exists.
    ALCTranslationMapping& add(std::string_view id);
    // Note the order: language, id, text.
    void addOrModifyTranslation(std::string_view language, std::string_view id, std::string_view text);

    ALCTranslations* getTranslations(std::string_view id);
    const ALCTranslations* getTranslations(std::string_view id) const;
    bool hasTranslations(std::string_view id) const { return getTranslations(id) != nullptr; }
    // The text in the current language; none without a mapping or an entry
    // in that language.
    std::optional<std::string> getTranslatedString(std::string_view id) const;
    std::optional<std::string> getTranslatedString(std::string_view id, std::string_view language) const;
    // The mapping's first text, whatever its language ("" when it has none);
    // none without a mapping.
    std::optional<std::string> getFirstTranslatedString(std::string_view id) const;

    ALCTranslationMapping* getMapping(std::string_view id);
    const ALCTranslationMapping* getMapping(std::string_view id) const;
    ALCTranslationMapping& getOrAdd(std::string_view id);

    // The current interface language; "en" at first.
    const std::string& getLanguage() const { return mLanguage; }
    void setLanguage(std::string_view language) { mLanguage = language; }

    // The code of the known language of that name (ignoring case); "en" for
    // a blank or unknown name, "custom" for "Custom".
    std::string getLanguageCodeFromName(std::string_view name) const;
    // The name stored for the code; "English" for a blank or unknown code,
    // "Custom" for "custom".
    std::string getLanguageNameFromCode(std::string_view code) const;

    // The strings in the interface-strings file form: "[Translations]", an
    // empty line, then per string "$ id", one "language: text" line per text
    // and an empty line.
    std::vector<std::string> getLinesForWritingStringsToFile() const;

    // Adds a known language, or renames it.
    void addLanguage(std::string_view code, std::string_view name);
    // The known languages: code as language, name as text.
    ALCTranslations& getLanguages() { return mLanguages.getTranslations(); }
    const ALCTranslations& getLanguages() const { return mLanguages.getTranslations(); }

    // Removes the language's first text from every string and the string
    // that names the language ("Language_" and the code). The known languages
    // stay as they are.
    void removeTranslationsForLanguage(std::string_view code);
    // Some string has a text in exactly that language.
    bool hasTranslationsForLanguage(std::string_view code) const;
    // Moves every string's first text in the old language to the new one,
    // and renames the string that names the language. The known languages
    // and the current language stay as they are.
    void changeLanguageCode(std::string_view oldCode, std::string_view newCode);

    std::size_t size() const { return mMappings.size(); }
    bool isEmpty() const { return mMappings.empty(); }
    // The mapping at the index; nullptr past the end.
    ALCTranslationMapping* get(std::size_t index) { return mMappings.get(index); }
    const ALCTranslationMapping* get(std::size_t index) const { return mMappings.get(index); }
    // Removes that very mapping; false when it is not in the table.
    bool remove(const ALCTranslationMapping* mapping) { return mMappings.remove(mapping); }

    iterator begin() { return mMappings.begin(); }
    iterator end() { return mMappings.end(); }
    const_iterator begin() const { return mMappings.begin(); }
    const_iterator end() const { return mMappings.end(); }

private:
    vellumry::OwnedList<ALCTranslationMapping> mMappings;
    std::string mLanguage = "en";
    ALCTranslationMapping mLanguages{""};
};
