#include "common/ALCAppConfig.h"

#include "common/config/ALCAnalytics.h"
#include "common/config/ALCAudioSettings.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCBorderImages.h"
#include "common/config/ALCChanges.h"
#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCFirebaseConfig.h"
#include "common/config/ALCImageCollections.h"
#include "common/config/ALCInputButtonRows.h"
#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/ALCValues.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorTheme.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/ALCColorUtils.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kMainColorDefs = "main";
constexpr std::string_view kLanguageStringIdPrefix = "Language_";
constexpr std::string_view kDarkColorTheme = "Dark";
constexpr std::string_view kSystemFontFamily = "system";
// The input-button text separates its rows by a backslash and an "n" as
// written characters, not by a line break.
constexpr std::string_view kInputButtonRowSeparator = "\\n";

// The image collections every configuration has, in this order.
constexpr std::array<std::string_view, 7> kImageCollectionNames{
    ALCAppConfig::IMAGE_ANDROID_APP_ICON,  ALCAppConfig::IMAGE_ANDROID_SPLASH_SCREEN,
    ALCAppConfig::IMAGE_IOS_APP_ICON,      ALCAppConfig::IMAGE_IOS_SPLASH_SCREEN,
    ALCAppConfig::IMAGE_ILLUSTRATION,      ALCAppConfig::IMAGE_BORDER,
    ALCAppConfig::IMAGE_NAVIGATION_DRAWER,
};

bool startsWithHash(std::string_view text) {
    return !text.empty() && text.front() == '#';
}

// The pieces of the text between the separators, in order.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace

ALCAppConfig::ALCAppConfig() : mCurrentColorTheme(ALCColorTheme::DEFAULT_COLOR_THEME) {
    // Not the kind's override: it is not there yet.
    ALCAppConfig::initConfig();
}

ALCAppConfig::~ALCAppConfig() = default;

void ALCAppConfig::clear() {
    initConfig();
}

void ALCAppConfig::initConfig() {
    noteStyleChange();
    mColorDefs = std::make_unique<ALCColorDefs>(std::string(kMainColorDefs));
    mColorThemes = std::make_unique<ALCColorThemes>();
    mColorScheme.clear();
    mFonts = std::make_unique<ALCFonts>();
    mFontSize = DEFAULT_FONT_SIZE;
    mFeatures = std::make_unique<ALCFeatures>();
    mFirebaseConfig = std::make_unique<ALCFirebaseConfig>();
    mImageCollections = std::make_unique<ALCImageCollections>();
    for (const std::string_view name : kImageCollectionNames) {
        mImageCollections->add(name);
    }
    mBorderImages.reset();
    mInputButtonRows = std::make_unique<ALCInputButtonRows>();
    mAnalytics = std::make_unique<ALCAnalytics>();
    mAudioSettings = std::make_unique<ALCAudioSettings>();
    mAudioSources = std::make_unique<ALCAudioSources>();
    mChanges.reset();
    mStyles = std::make_unique<ALCStyles>();
    mInterfaceLanguages = std::make_unique<ALCInterfaceLanguages>();
    mTranslationMappings = std::make_unique<ALCTranslationMappings>();
    mRuntimeValues = std::make_unique<ALCValues>();
}

void ALCAppConfig::setAppType(std::string_view appType) {
    mAppType = std::string(appType);
}

// --- Features ------------------------------------------------------------------

bool ALCAppConfig::hasFeature(std::string_view name) const {
    return mFeatures->hasFeature(name);
}

ALCFeature& ALCAppConfig::addOrModifyFeature(std::string_view name, std::string_view value) {
    if (name == ALCCommonFeatureName::INPUT_BUTTONS) {
        setInputButtons(value);
    }
    return mFeatures->addOrModify(name, value);
}

int32_t ALCAppConfig::getSplashScreenDuration(ALCAppPlatform platform) const {
    const std::string_view name = platform == ALCAppPlatform::ANDROID
                                      ? ALCCommonFeatureName::SPLASH_SCREEN_DURATION_ANDROID
                                      : ALCCommonFeatureName::SPLASH_SCREEN_DURATION_IOS;
    return mFeatures->featureExists(name) ? mFeatures->getIntegerValue(name) : DEFAULT_SPLASH_SCREEN_DURATION;
}

std::optional<ALCAppLayoutDirection> ALCAppConfig::getAppLayoutDirection() const {
    return ALCAppLayoutDirection::fromString(mFeatures->getValue(ALCCommonFeatureName::APP_LAYOUT_DIRECTION));
}

std::optional<ALCDownloadMode> ALCAppConfig::getDownloadMode() const {
    return ALCDownloadMode::fromString(mFeatures->getValue(ALCCommonFeatureName::AUDIO_DOWNLOAD_MODE));
}

void ALCAppConfig::setDownloadMode(ALCDownloadMode mode) {
    mFeatures->setValue(ALCCommonFeatureName::AUDIO_DOWNLOAD_MODE, mode.getText());
}

// --- Fonts and text size -----------------------------------------------------------

bool ALCAppConfig::hasFonts() const {
    return mFonts->hasFonts();
}

void ALCAppConfig::setFontSize(int32_t fontSize) {
    mFontSize = std::min(fontSize, getMaxFontSize());
    mFontSize = std::max(mFontSize, getMinFontSize());
}

void ALCAppConfig::incFontSize() {
    if (mFontSize < getMaxFontSize()) {
        ++mFontSize;
    }
}

void ALCAppConfig::decFontSize() {
    if (mFontSize > getMinFontSize()) {
        --mFontSize;
    }
}

bool ALCAppConfig::isQuillmereUsed() const {
    return mFonts->getFontHandling().isQuillmereUsed();
}

void ALCAppConfig::setQuillmereUsed(bool used) {
    noteStyleChange();
    mFonts->getFontHandling().setQuillmereUsed(used);
}

// --- Input buttons ---------------------------------------------------------------------

void ALCAppConfig::setInputButtons(std::string_view text) {
    mFeatures->setValue(ALCCommonFeatureName::INPUT_BUTTONS, text);
    mInputButtonRows = std::make_unique<ALCInputButtonRows>();
    const std::string collapsed = ALCStringUtils::removeDoubleSpaces(vellumry::text::trimBlanks(text));
    for (const std::string_view row : splitAt(collapsed, kInputButtonRowSeparator)) {
        const std::string_view trimmed = vellumry::text::trimBlanks(row);
        if (trimmed.empty()) {
            continue;
        }
        ALCInputButtonRow& buttons = mInputButtonRows->addRow();
        for (const std::string& button : ALCStringUtils::split(trimmed, ' ')) {
            buttons.addButton(vellumry::text::trimBlanks(button));
        }
    }
}

// --- Images ------------------------------------------------------------------------------

const ALCImages* ALCAppConfig::getIllustrations() const {
    return mImageCollections->getImages(IMAGE_ILLUSTRATION);
}

bool ALCAppConfig::hasIllustrations() const {
    const ALCImages* illustrations = getIllustrations();
    return illustrations != nullptr && !illustrations->empty();
}

const ALCImages* ALCAppConfig::getAndroidIcons() const {
    return mImageCollections->getImages(IMAGE_ANDROID_APP_ICON);
}

bool ALCAppConfig::isBorderImageSpecified() const {
    const ALCImages* border = mImageCollections->getImages(IMAGE_BORDER);
    return border != nullptr && !border->empty();
}

bool ALCAppConfig::hasBorderImages() const {
    return mBorderImages != nullptr && !mBorderImages->empty();
}

ALCBorderImages& ALCAppConfig::getBorderImages() {
    if (!mBorderImages) {
        mBorderImages = std::make_unique<ALCBorderImages>();
    }
    return *mBorderImages;
}

// --- Interface languages -------------------------------------------------------------------

ALCWritingSystem* ALCAppConfig::getCurrentInterfaceLanguage() {
    return mInterfaceLanguages->getWritingSystem(mTranslationMappings->getLanguage());
}

const ALCWritingSystem* ALCAppConfig::getCurrentInterfaceLanguage() const {
    return mInterfaceLanguages->getWritingSystem(mTranslationMappings->getLanguage());
}

ALCWritingSystem& ALCAppConfig::addInterfaceLanguage(std::string_view code) {
    auto language = std::make_unique<ALCWritingSystem>(code);
    language->setType(ALCWritingSystemType::INTERFACE);
    ALCWritingSystem* added = mInterfaceLanguages->add(std::move(language));
    mTranslationMappings->add(std::string(kLanguageStringIdPrefix) + std::string(code));
    return *added;
}

void ALCAppConfig::removeInterfaceLanguage(std::string_view code) {
    mInterfaceLanguages->removeWritingSystem(code);
    mTranslationMappings->removeTranslationsForLanguage(code);
}

void ALCAppConfig::initInterfaceLanguagesFromTranslationMappings(std::string_view languageCode) {
    mInterfaceLanguages->setUseSystemLanguageAsDefault(true);
    for (const ALCTranslation& known : mTranslationMappings->getLanguages()) {
        const std::string& code = known.getLanguage();
        auto language = std::make_unique<ALCWritingSystem>(code);
        language->setType(ALCWritingSystemType::INTERFACE);
        language->setFontFamily(kSystemFontFamily);
        language->setEnabled(code == "en" || vellumry::equalsIgnoreCase(code, languageCode));
        mInterfaceLanguages->add(std::move(language));
    }
    for (ALCWritingSystem& language : *mInterfaceLanguages) {
        const ALCTranslations* names =
            mTranslationMappings->getTranslations(std::string(kLanguageStringIdPrefix) + language.getCode());
        if (names == nullptr) {
            continue;
        }
        for (const ALCTranslation& name : *names) {
            language.getNames().add(name.getLanguage(), name.getText());
        }
    }
}

// --- Change rules ----------------------------------------------------------------------------

ALCChanges& ALCAppConfig::getChanges() {
    if (!mChanges) {
        mChanges = std::make_unique<ALCChanges>();
    }
    return *mChanges;
}

bool ALCAppConfig::hasChanges() const {
    return mChanges != nullptr && !mChanges->isEmpty();
}

// --- Colours -----------------------------------------------------------------------------------

ALCColorThemes ALCAppConfig::getAvailableColorThemes() const {
    ALCColorThemes available;
    for (std::size_t i = 0; i < mColorThemes->size(); ++i) {
        if (mColorThemes->get(i)->isEnabled()) {
            available.append(mColorThemes->getShared(i));
        }
    }
    return available;
}

void ALCAppConfig::addColorTheme(std::string name, bool isDefault) {
    noteStyleChange();
    mColorThemes->add(std::move(name)).setDefault(isDefault);
}

void ALCAppConfig::addDefaultColors(ALCColorDefs& /*colorDefs*/) {}

bool ALCAppConfig::isDarkColorTheme() const {
    return ALCStringUtils::isNotBlank(mCurrentColorTheme) && mCurrentColorTheme == kDarkColorTheme;
}

std::string ALCAppConfig::replaceColorVarsByHexCode(std::string_view value, std::string_view colorTheme) const {
    if (ALCStringUtils::isBlank(value)) {
        return std::string(value);
    }
    std::string result(value);
    // Definitions already followed: meeting one again means the chain loops.
    std::vector<const ALCColorDef*> followed;
    while (!startsWithHash(result)) {
        const ALCColorDef* colorDef = mColorDefs->getFromName(result);
        if (colorDef == nullptr) {
            break;
        }
        std::string color = colorDef->getColorString(colorTheme);
        if (startsWithHash(color) || color == result) {
            result = std::move(color);
            break;
        }
        if (std::find(followed.begin(), followed.end(), colorDef) != followed.end()) {
            return {};
        }
        followed.push_back(colorDef);
        result = std::move(color);
    }
    if (!startsWithHash(result)) {
        result = ALCColorUtils::htmlColorNameToHexColor(result);
    }
    return result;
}

// --- Styles ----------------------------------------------------------------------------------------

std::string ALCAppConfig::getStylePropertyValue(std::string_view styleName, std::string_view property) const {
    const ALCStyle* style = mStyles->getStyle(styleName);
    return style != nullptr ? style->getPropertyValue(property).value_or("") : std::string();
}

std::string ALCAppConfig::getStylePropertyColorValue(std::string_view styleName, std::string_view property) const {
    return getStylePropertyColorValue(styleName, property, mCurrentColorTheme);
}

std::string ALCAppConfig::getStylePropertyColorValue(std::string_view styleName, std::string_view property,
                                                     std::string_view colorTheme) const {
    return getStylePropertyColorValue(mStyles->getStyle(styleName), property, colorTheme);
}

std::string ALCAppConfig::getStylePropertyColorValue(const ALCStyle* style, std::string_view property) const {
    return getStylePropertyColorValue(style, property, mCurrentColorTheme);
}

std::string ALCAppConfig::getStylePropertyColorValue(const ALCStyle* style, std::string_view property,
                                                     std::string_view colorTheme) const {
    if (style == nullptr) {
        return {};
    }
    return replaceColorVarsByHexCode(style->getPropertyValue(property).value_or(""), colorTheme);
}

int32_t ALCAppConfig::getStylePropertyIntegerValue(std::string_view styleName, std::string_view property) const {
    const ALCStyle* style = mStyles->getStyle(styleName);
    return style != nullptr ? style->getPropertyIntegerValue(property) : 0;
}

ALCStyle ALCAppConfig::getCopyOfStyleWithInterfaceFont(std::string_view styleName) {
    const ALCStyle* original = mStyles->getStyle(styleName);
    ALCStyle copy = original != nullptr ? ALCStyle::copyOf(original) : ALCStyle(std::string(styleName));
    ALCWritingSystem* language = getCurrentInterfaceLanguage();
    copy.addOrModifyDeclaration("font-family",
                                language != nullptr ? std::string_view(language->getFontFamily()) : kSystemFontFamily);
    return copy;
}

// --- Traits and run-time values ------------------------------------------------------------------------

ALCValues& ALCAppConfig::getTraits() {
    if (!mTraits) {
        mTraits = std::make_unique<ALCValues>();
    }
    return *mTraits;
}

bool ALCAppConfig::hasTrait(std::string_view name) const {
    // Asking does not make the traits: a configuration without them has none.
    return mTraits != nullptr && mTraits->getBoolean(name, false);
}

void ALCAppConfig::setTrait(std::string_view name, bool value) {
    getTraits().putBoolean(name, value);
}

bool ALCAppConfig::isQuillmereLoaded() const {
    return mRuntimeValues->getBoolean(RUNTIME_QUILLMERE_LOADED, false);
}

void ALCAppConfig::setQuillmereLoaded(bool loaded) {
    mRuntimeValues->putBoolean(RUNTIME_QUILLMERE_LOADED, loaded);
}

bool ALCAppConfig::isBackgroundAudioFilePrepared() const {
    return mRuntimeValues->getBoolean(RUNTIME_BACKGROUND_AUDIO_PREPARED, false);
}

void ALCAppConfig::setBackgroundAudioFilePrepared(bool prepared) {
    mRuntimeValues->putBoolean(RUNTIME_BACKGROUND_AUDIO_PREPARED, prepared);
}
