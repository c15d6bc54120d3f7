/*
 * Looks up, edits and lists the table of interface strings. A text lookup takes two steps:
 * getMapping finds the string by id, then its ALCTranslations finds the text by language, and a
 * miss at either step comes back as none. The known languages live in a separate mapping,
 * mLanguages, which the code and name conversions read and the operations that run over the table
 * leave alone.
 */
#include "common/config/ALCTranslationMappings.h"

#include <algorithm>

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

namespace {

constexpr std::string_view kLanguageIdPrefix = "Language_";
constexpr std::string_view kCustomCode = "custom";
constexpr std::string_view kCustomName = "Custom";
constexpr std::string_view kFallbackCode = "en";
constexpr std::string_view kFallbackName = "English";

std::string languageId(std::string_view code) {
    std::string id(kLanguageIdPrefix);
    id += code;
    return id;
}

} // namespace

ALCTranslationMapping& ALCTranslationMappings::add(std::string_view id) {
    return mMappings.emplace(id);
}

void ALCTranslationMappings::addOrModifyTranslation(std::string_view language, std::string_view id,
                                                    std::string_view text) {
    // Creates the string on first use; a later text for the same id and language replaces the
    // earlier one.
    getOrAdd(id).addTranslation(language, text);
}

ALCTranslations* ALCTranslationMappings::getTranslations(std::string_view id) {
    ALCTranslationMapping* mapping = getMapping(id);
    return mapping != nullptr ? &mapping->getTranslations() : nullptr;
}

const ALCTranslations* ALCTranslationMappings::getTranslations(std::string_view id) const {
    const ALCTranslationMapping* mapping = getMapping(id);
    return mapping != nullptr ? &mapping->getTranslations() : nullptr;
}

std::optional<std::string> ALCTranslationMappings::getTranslatedString(std::string_view id) const {
    return getTranslatedString(id, mLanguage);
}

std::optional<std::string> ALCTranslationMappings::getTranslatedString(std::string_view id,
                                                                       std::string_view language) const {
    const ALCTranslations* translations = getTranslations(id);
    return translations != nullptr ? translations->getString(language) : std::nullopt;
}

std::optional<std::string> ALCTranslationMappings::getFirstTranslatedString(std::string_view id) const {
    const ALCTranslations* translations = getTranslations(id);
    // The explicit optional gives both branches a common type; a plain std::string beside
    // std::nullopt would not compile.
    return translations != nullptr ? std::optional<std::string>(translations->getFirstString()) : std::nullopt;
}

ALCTranslationMapping* ALCTranslationMappings::getMapping(std::string_view id) {
    return mMappings.findFirst(
        [id](const ALCTranslationMapping& mapping) { return vellumry::equalsIgnoreCase(mapping.getId(), id); });
}

const ALCTranslationMapping* ALCTranslationMappings::getMapping(std::string_view id) const {
    return mMappings.findFirst(
        [id](const ALCTranslationMapping& mapping) { return vellumry::equalsIgnoreCase(mapping.getId(), id); });
}

ALCTranslationMapping& ALCTranslationMappings::getOrAdd(std::string_view id) {
    // An id that differs only in case, "menu_about" for "Menu_About", finds the existing string,
    // which keeps its spelling.
    if (ALCTranslationMapping* mapping = getMapping(id)) {
        return *mapping;
    }
    return add(id);
}

std::string ALCTranslationMappings::getLanguageCodeFromName(std::string_view name) const {
    if (ALCStringUtils::isBlank(name)) {
        return std::string(kFallbackCode);
    }
    // Tested before the known languages, so a language stored under the name "Custom" cannot
    // change the answer.
    if (vellumry::equalsIgnoreCase(name, kCustomName)) {
        return std::string(kCustomCode);
    }
    const ALCTranslations& languages = getLanguages();
    const auto found = std::find_if(languages.begin(), languages.end(), [name](const ALCTranslation& language) {
        return vellumry::equalsIgnoreCase(language.getText(), name);
    });
    return found != languages.end() ? found->getLanguage() : std::string(kFallbackCode);
}

std::string ALCTranslationMappings::getLanguageNameFromCode(std::string_view code) const {
    if (ALCStringUtils::isBlank(code)) {
        return std::string(kFallbackName);
    }
    // Unlike the name, the code is compared exactly: "Custom" passed as a code goes on to the
    // known languages.
    if (code == kCustomCode) {
        return std::string(kCustomName);
    }
    return getLanguages().getString(code).value_or(std::string(kFallbackName));
}

std::vector<std::string> ALCTranslationMappings::getLinesForWritingStringsToFile() const {
    std::vector<std::string> lines{"[Translations]", ""};
    // One string "Menu_About" with the text "About" in "en" yields five lines: the two above, "$
    // Menu_About", "en: About" and an empty one. A string without texts still gets its id line.
    for (const ALCTranslationMapping& mapping : mMappings) {
        lines.push_back("$ " + mapping.getId());
        for (const ALCTranslation& translation : mapping.getTranslations()) {
            lines.push_back(translation.getLanguage() + ": " + translation.getText());
        }
        lines.emplace_back();
    }
    return lines;
}

void ALCTranslationMappings::addLanguage(std::string_view code, std::string_view name) {
    mLanguages.addTranslation(code, name);
}

void ALCTranslationMappings::removeTranslationsForLanguage(std::string_view code) {
    for (ALCTranslationMapping& mapping : mMappings) {
        mapping.getTranslations().deleteTranslation(code);
    }
    // Removal waits until the loop is over, so the list does not change while it is iterated. For
    // "fr" the whole string "Language_fr" goes, along with its texts in other languages.
    mMappings.remove(getMapping(languageId(code)));
}

bool ALCTranslationMappings::hasTranslationsForLanguage(std::string_view code) const {
    return std::any_of(begin(), end(), [code](const ALCTranslationMapping& mapping) {
        return mapping.getTranslations().hasTranslation(code);
    });
}

void ALCTranslationMappings::changeLanguageCode(std::string_view oldCode, std::string_view newCode) {
    for (ALCTranslationMapping& mapping : mMappings) {
        // Strings without the old language are skipped; a matching entry keeps its place and text,
        // and only its key changes.
        if (ALCTranslation* translation = mapping.getTranslations().getTranslation(oldCode)) {
            translation->setLanguage(newCode);
        }
    }
    // From "fr" to "de" the string "Language_fr" becomes "Language_de", with its own texts already
    // handled by the loop.
    if (ALCTranslationMapping* named = getMapping(languageId(oldCode))) {
        named->setId(languageId(newCode));
    }
}
