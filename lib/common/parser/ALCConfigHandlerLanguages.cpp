// The app-definition reader's rules for the interface languages with their
// names and traits, the interface strings, the configuration's traits and the
// audio sources.

#include "common/parser/ALCConfigHandler.h"

#include "common/ALCAppConfig.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/ALCValues.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"

#include <array>
#include <memory>

namespace {

constexpr std::string_view kCustomLanguage = "custom";
constexpr std::string_view kUseSystemLanguage = "use-system-language";

// The roles a writing system's "type" may name, each found anywhere in it.
constexpr std::array<std::pair<ALCWritingSystemType::Value, std::string_view>, 3> kTypeTexts{{
    {ALCWritingSystemType::VERNACULAR, "main"},
    {ALCWritingSystemType::GLOSS, "gloss"},
    {ALCWritingSystemType::INTERFACE, "interface"},
}};

// Writing-system flags are read with the blanks around them removed.
bool toTrimmedBoolean(std::string_view text) {
    return vellumry::text::equalsIgnoreAsciiCase(vellumry::text::trimBlanks(text), "true");
}

} // namespace

// --- Hooks ---------------------------------------------------------------------------

ALCWritingSystem* ALCConfigHandler::addOrGetWritingSystem(std::string_view code,
                                                          const ALCWritingSystem::Types& /*types*/) {
    // The languages of the text itself are the kinds' business.
    return mInInterfaceLanguages ? addOrGetInterfaceLanguage(code) : nullptr;
}

ALCWritingSystem* ALCConfigHandler::addOrGetInterfaceLanguage(std::string_view code) {
    ALCInterfaceLanguages& languages = getConfig().getInterfaceLanguages();
    if (ALCWritingSystem* existing = languages.getWritingSystem(code)) {
        return existing;
    }
    auto language = std::make_unique<ALCWritingSystem>(code);
    language->setType(ALCWritingSystemType::INTERFACE);
    return languages.add(std::move(language));
}

void ALCConfigHandler::setWritingSystemTrait(std::string_view name, std::string_view value) {
    if (mCurrentLang == nullptr) {
        return;
    }
    if (vellumry::equalsIgnoreCase(name, ALCWritingSystem::TRAIT_INDEXED)) {
        mCurrentLang->setIndexed(toTrimmedBoolean(value));
    } else if (vellumry::equalsIgnoreCase(name, ALCWritingSystem::TRAIT_TEXT_DIRECTION)) {
        mCurrentLang->setTextDirection(ALCTextDirection::fromString(value));
    }
}

void ALCConfigHandler::processInterfaceLanguages() {
    ALCAppConfig& config = getConfig();
    if (config.getTranslationMappings().hasTranslationsForLanguage(kCustomLanguage) &&
        !config.getInterfaceLanguages().hasWritingSystem(kCustomLanguage)) {
        config.addInterfaceLanguage(kCustomLanguage);
    }
}

// --- Interface languages and traits ------------------------------------------------------

void ALCConfigHandler::startInterfaceLanguages(const vellumry::XmlAttributes& /*attributes*/) {
    mInInterfaceLanguages = true;
}

void ALCConfigHandler::startWritingSystem(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> code = attributes.getValue("code");
    if (!code) {
        return;
    }
    ALCWritingSystem::Types types;
    if (const std::optional<std::string> type = attributes.getValue("type")) {
        for (const auto& [constant, text] : kTypeTexts) {
            if (type->find(text) != std::string::npos) {
                types.insert(constant);
            }
        }
    }
    mCurrentLang = addOrGetWritingSystem(*code, types);
    const std::optional<std::string> enabled = attributes.getValue("enabled");
    if (enabled && mCurrentLang != nullptr) {
        mCurrentLang->setEnabled(toTrimmedBoolean(*enabled));
    }
}

void ALCConfigHandler::startForm(const vellumry::XmlAttributes& attributes) {
    mCurrentLangCode = attributes.getValue("lang");
}

void ALCConfigHandler::startTrait(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> name = attributes.getValue("name");
    const std::optional<std::string> value = attributes.getValue("value");
    if (!name || !value) {
        return;
    }
    if (mCurrentLang != nullptr) {
        setWritingSystemTrait(*name, *value);
    } else if (vellumry::equalsIgnoreCase(*name, kUseSystemLanguage)) {
        getConfig().getInterfaceLanguages().setUseSystemLanguageAsDefault(toBoolean(value));
    } else {
        getConfig().getTraits().putString(*name, *value);
    }
}

void ALCConfigHandler::endInterfaceLanguages(const std::string& /*name*/, const std::string& /*text*/) {
    mInInterfaceLanguages = false;
}

void ALCConfigHandler::endWritingSystem(const std::string& /*name*/, const std::string& /*text*/) {
    mCurrentLang = nullptr;
}

void ALCConfigHandler::endFontFamily(const std::string& /*name*/, const std::string& text) {
    if (mCurrentLang != nullptr) {
        mCurrentLang->setFontFamily(text);
    }
}

void ALCConfigHandler::endForm(const std::string& /*name*/, const std::string& text) {
    if (mCurrentLang == nullptr) {
        return;
    }
    // A form without a language names the writing system in no particular
    // language, as a name given without one is kept elsewhere.
    const std::string_view language = mCurrentLangCode ? std::string_view(*mCurrentLangCode) : ALCTranslations::DEFAULT;
    const std::string& parent = getParentTag();
    if (vellumry::equalsIgnoreCase(parent, "display-names")) {
        mCurrentLang->getNames().addOrModify(language, text);
    } else if (vellumry::equalsIgnoreCase(parent, "abbrev")) {
        mCurrentLang->getAbbrevNames().addOrModify(language, text);
    }
}

// --- Interface strings -------------------------------------------------------------------------

void ALCConfigHandler::startTranslationMappings(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> language = attributes.getValue("default-lang")) {
        getConfig().getTranslationMappings().setLanguage(*language);
    }
}

void ALCConfigHandler::startTranslationMapping(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> id = attributes.getValue("id")) {
        mCurrentMapping = &getConfig().getTranslationMappings().getOrAdd(*id);
    }
}

void ALCConfigHandler::startTranslation(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> language = attributes.getValue("lang");
    if (mCurrentMapping != nullptr && language) {
        mCurrentTranslation = &mCurrentMapping->addTranslation(*language, "");
    }
}

void ALCConfigHandler::endTranslation(const std::string& /*name*/, const std::string& text) {
    if (mCurrentTranslation != nullptr) {
        mCurrentTranslation->setText(text);
        mCurrentTranslation = nullptr;
    }
}

void ALCConfigHandler::endTranslationMapping(const std::string& /*name*/, const std::string& /*text*/) {
    mCurrentMapping = nullptr;
}

// --- Audio sources ---------------------------------------------------------------------------------

void ALCConfigHandler::startAudioSource(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> typeText = attributes.getValue("type");
    if (ALCStringUtils::isBlank(typeText)) {
        return;
    }
    // A type no kind has makes a source without a type.
    const ALCAudioSourceType type = ALCAudioSourceType::fromString(*typeText).value_or(ALCAudioSourceType::NONE);
    ALCAudioSources& sources = getConfig().getAudioSources();
    const std::optional<std::string> id = attributes.getValue("id");
    ALCAudioSource* source = nullptr;
    if (ALCStringUtils::isBlank(id)) {
        source = &sources.add(type);
        source->setDefault(true);
    } else {
        source = &sources.add(*id);
        source->setType(type);
        const std::optional<std::string> isDefault = attributes.getValue("default");
        if (ALCStringUtils::isNotBlank(isDefault)) {
            source->setDefault(toBoolean(isDefault));
        }
    }
    source->setName("Source " + std::to_string(sources.size()));
    mCurrentAudioSource = source;
}

void ALCConfigHandler::endAudioSource(const std::string& /*name*/, const std::string& /*text*/) {
    mCurrentAudioSource = nullptr;
}

void ALCConfigHandler::endInAudioSource(const std::string& name, const std::string& text) {
    if (mCurrentAudioSource == nullptr) {
        return;
    }
    if (name == "name") {
        mCurrentAudioSource->setName(text);
    } else if (name == "folder") {
        mCurrentAudioSource->setFolderName(text);
    } else if (name == "address") {
        mCurrentAudioSource->setHttpAddress(text);
    } else if (name == "key") {
        mCurrentAudioSource->setDbtKey(text);
    } else if (name == "dam-id") {
        mCurrentAudioSource->setDamId(text);
    }
}
