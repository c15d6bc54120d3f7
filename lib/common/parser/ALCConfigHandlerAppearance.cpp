// The app-definition reader's rules for how the app looks: style rules and
// their declarations, fonts and font handling, colours, colour schemes and
// themes, image sets and border images, and the conversion of old colour
// names at the end of the document.

#include "common/parser/ALCConfigHandler.h"

#include "common/ALCAppConfig.h"
#include "common/config/ALCBorderImages.h"
#include "common/config/ALCImageCollections.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorTheme.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"

namespace {

constexpr std::string_view kMainColorDefs = "main";
constexpr std::string_view kAllVersions = "all";

// Old colour names and the current names that took their place.
constexpr std::string_view kActionBarTopColor = "ActionBarTopColor";
constexpr std::string_view kActionBarBottomColor = "ActionBarBottomColor";
constexpr std::string_view kActionBarColor = "ActionBarColor";
constexpr std::string_view kPrimaryColor = "PrimaryColor";
constexpr std::string_view kStatusBarColor = "StatusBarColor";
constexpr std::string_view kPrimaryDarkColor = "PrimaryDarkColor";
constexpr std::string_view kAudioBarTopColor = "AudioBarTopColor";
constexpr std::string_view kAudioBarBottomColor = "AudioBarBottomColor";
constexpr std::string_view kAudioBarColor = "AudioBarColor";

// Every mapping of the colour refers to the named colour instead.
void referTo(ALCColorDef& colorDef, std::string_view name) {
    for (ALCColorMapping& mapping : colorDef.getColorMappings()) {
        mapping.setColorString(name);
    }
}

} // namespace

// --- Hooks ---------------------------------------------------------------------------

ALCImages* ALCConfigHandler::getImages(std::string_view type) {
    return getConfig().getImageCollections().getImages(type);
}

ALCStyles* ALCConfigHandler::getCurrentStyles(const std::optional<std::string>& /*type*/) {
    return &getConfig().getStyles();
}

ALCStyle* ALCConfigHandler::getOrAddStyle(const std::optional<std::string>& name, ALCStyles* styles) {
    // A style before any style sheet has nowhere to go.
    if (!name || styles == nullptr) {
        return nullptr;
    }
    ALCStyle& style = styles->getOrAddStyle(*name);
    style.setIsDefault(false);
    return &style;
}

ALCColorDefs* ALCConfigHandler::getColorDefs(std::string_view type) {
    return type == kMainColorDefs ? &getConfig().getColorDefs() : nullptr;
}

// --- Styles ------------------------------------------------------------------------------

void ALCConfigHandler::startStyles(const vellumry::XmlAttributes& attributes) {
    mCurrentStyles = getCurrentStyles(attributes.getValue("type"));
}

void ALCConfigHandler::startStyle(const vellumry::XmlAttributes& attributes) {
    mCurrentStyle = getOrAddStyle(attributes.getValue("name"), mCurrentStyles);
    if (mCurrentStyle == nullptr) {
        return;
    }
    const std::optional<std::string> category = attributes.getValue("category");
    if (ALCStringUtils::isNotBlank(category)) {
        mCurrentStyle->setCategory(*category);
    }
    const std::optional<std::string> type = attributes.getValue("type");
    if (ALCStringUtils::isNotBlank(type)) {
        mCurrentStyle->setStyleType(ALCStyleType::fromString(*type).value_or(ALCStyleType::NONE));
    }
}

void ALCConfigHandler::startStyleDecl(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> property = attributes.getValue("property");
    const std::optional<std::string> value = attributes.getValue("value");
    if (!property || !value) {
        return;
    }
    if (mCurrentStyle != nullptr) {
        if (isDeclarationForVersion(attributes)) {
            mCurrentStyle->addOrModifyDeclaration(*property, *value);
        }
        mCurrentStyle->setIsDefault(false);
    } else if (mCurrentFont != nullptr) {
        mCurrentFont->addOrModifyDeclaration(*property, *value);
    }
}

bool ALCConfigHandler::isDeclarationForVersion(const vellumry::XmlAttributes& attributes) const {
    const std::optional<std::string> from = attributes.getValue("fromVersion");
    if (from && ALCStringUtils::compareVersions(mAndroidVersion, *from, mVersionPattern) < 0) {
        return false;
    }
    const std::optional<std::string> to = attributes.getValue("toVersion");
    return !(to && ALCStringUtils::compareVersions(mAndroidVersion, *to, mVersionPattern) >= 1);
}

void ALCConfigHandler::endStyle(const std::string& /*name*/, const std::string& /*text*/) {
    mCurrentStyle = nullptr;
}

void ALCConfigHandler::endDescription(const std::string& /*name*/, const std::string& text) {
    if (mCurrentStyle != nullptr) {
        mCurrentStyle->setDescription(text);
    }
}

// --- Fonts -----------------------------------------------------------------------------------

void ALCConfigHandler::startFont(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> family = attributes.getValue("family")) {
        mCurrentFont = &getConfig().getFonts().add(*family);
    }
}

void ALCConfigHandler::startCrosswalk(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> mode = attributes.getValue("mode");
    if (ALCStringUtils::isNotBlank(mode)) {
        getConfig().getFonts().getFontHandling().setCrosswalkEmbedded(
            vellumry::text::equalsIgnoreAsciiCase(*mode, "embedded"));
    }
}

void ALCConfigHandler::startQuillmere(const vellumry::XmlAttributes& attributes) {
    ALCFontHandling& handling = getConfig().getFonts().getFontHandling();
    std::optional<std::string> used = attributes.getValue("enabled");
    if (!used) {
        used = attributes.getValue("value");
    }
    if (used) {
        handling.setQuillmereUsed(toBoolean(used));
    }
    const std::optional<std::string> versions = attributes.getValue("versions");
    if (!versions || *versions == kAllVersions) {
        handling.setQuillmereUsedForAllAndroidVersions(true);
        return;
    }
    handling.setQuillmereUsedForAllAndroidVersions(false);
    for (const std::string& piece : ALCStringUtils::split(*versions, ',')) {
        if (ALCStringUtils::isNotBlank(piece)) {
            const std::optional<int32_t> version = toInteger(getCurrentTag(), "versions", piece);
            if (!version) {
                return;
            }
            handling.getQuillmereUsedForAndroidVersions().push_back(*version);
        }
    }
}

void ALCConfigHandler::endFont(const std::string& /*name*/, const std::string& /*text*/) {
    mCurrentFont = nullptr;
}

void ALCConfigHandler::endFontName(const std::string& /*name*/, const std::string& text) {
    if (mCurrentFont != nullptr) {
        mCurrentFont->setName(text);
    }
}

// --- Colours --------------------------------------------------------------------------------------

void ALCConfigHandler::startColors(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> type = attributes.getValue("type")) {
        mCurrentColorDefs = getColorDefs(*type);
    }
}

void ALCConfigHandler::startColor(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> name = attributes.getValue("name");
    if (mCurrentColorDefs == nullptr || !name) {
        return;
    }
    mCurrentColorDef = mCurrentColorDefs->getFromName(*name);
    if (mCurrentColorDef == nullptr) {
        mCurrentColorDef = &mCurrentColorDefs->add(*name);
    }
}

void ALCConfigHandler::startColorMapping(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> theme = attributes.getValue("theme");
    const std::optional<std::string> value = attributes.getValue("value");
    if (mCurrentColorDef != nullptr && theme && value) {
        mCurrentColorDef->updateColorMapping(*theme, *value);
    }
}

void ALCConfigHandler::startColorScheme(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> name = attributes.getValue("name")) {
        getConfig().setColorScheme(*name);
    }
}

void ALCConfigHandler::startColorTheme(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> name = attributes.getValue("name");
    ALCColorTheme* theme = name ? getConfig().getColorThemes().getFromName(*name) : nullptr;
    if (theme == nullptr) {
        return;
    }
    if (const std::optional<std::string> enabled = attributes.getValue("enabled")) {
        theme->setEnabled(toBoolean(enabled));
    }
    if (const std::optional<std::string> isDefault = attributes.getValue("default")) {
        theme->setDefault(toBoolean(isDefault));
    }
}

void ALCConfigHandler::endColors(const std::string& /*name*/, const std::string& /*text*/) {
    mCurrentColorDefs = nullptr;
}

void ALCConfigHandler::endColor(const std::string& /*name*/, const std::string& /*text*/) {
    mCurrentColorDef = nullptr;
}

void ALCConfigHandler::processOldColors() {
    ALCColorDefs& colorDefs = getConfig().getColorDefs();
    if (ALCColorDef* actionBarTop = colorDefs.getFromName(kActionBarTopColor)) {
        if (ALCColorDef* primary = colorDefs.getFromName(kPrimaryColor)) {
            primary->copyColorMappings(*actionBarTop);
        }
        if (ALCColorDef* actionBar = colorDefs.getFromName(kActionBarColor)) {
            referTo(*actionBar, kPrimaryColor);
        }
        for (ALCStyle& style : getConfig().getStyles()) {
            for (ALCStyleDeclaration& declaration : style.getDeclarations()) {
                if (declaration.getValue() == kActionBarTopColor) {
                    declaration.setValue(kPrimaryColor);
                }
            }
        }
        colorDefs.remove(actionBarTop);
    }
    if (const ALCColorDef* actionBarBottom = colorDefs.getFromName(kActionBarBottomColor)) {
        colorDefs.remove(actionBarBottom);
    }
    if (ALCColorDef* statusBar = colorDefs.getFromName(kStatusBarColor)) {
        ALCColorDef* primaryDark = colorDefs.getFromName(kPrimaryDarkColor);
        if (primaryDark != nullptr && statusBar->getColorString(ALCColorTheme::DEFAULT_COLOR_THEME).starts_with('#')) {
            primaryDark->copyColorMappings(*statusBar);
        }
        referTo(*statusBar, kPrimaryDarkColor);
    }
    if (const ALCColorDef* audioBarTop = colorDefs.getFromName(kAudioBarTopColor)) {
        if (ALCColorDef* audioBar = colorDefs.getFromName(kAudioBarColor)) {
            audioBar->copyColorMappings(*audioBarTop);
        }
        colorDefs.remove(audioBarTop);
    }
    if (const ALCColorDef* audioBarBottom = colorDefs.getFromName(kAudioBarBottomColor)) {
        colorDefs.remove(audioBarBottom);
    }
}

// --- Images ----------------------------------------------------------------------------------------

void ALCConfigHandler::startImages(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> type = attributes.getValue("type")) {
        mCurrentImages = getImages(*type);
    }
}

void ALCConfigHandler::startImage(const vellumry::XmlAttributes& attributes) {
    if (mCurrentImages == nullptr) {
        return;
    }
    mCurrentImage = &mCurrentImages->add();
    const std::optional<std::string> width = attributes.getValue("width");
    const std::optional<std::string> height = attributes.getValue("height");
    if (width && height) {
        const std::optional<int32_t> widthNumber = toInteger("image", "width", *width);
        const std::optional<int32_t> heightNumber = widthNumber ? toInteger("image", "height", *height) : std::nullopt;
        if (heightNumber) {
            mCurrentImage->setWidth(*widthNumber);
            mCurrentImage->setHeight(*heightNumber);
        }
    }
}

void ALCConfigHandler::startBorderImages(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> width = attributes.getValue("width");
    const std::optional<std::string> height = attributes.getValue("height");
    if (ALCStringUtils::isNotBlank(width)) {
        getConfig().getBorderImages().setTotalWidth(ALCStringUtils::getIntFromString(*width));
    }
    if (ALCStringUtils::isNotBlank(height)) {
        getConfig().getBorderImages().setTotalHeight(ALCStringUtils::getIntFromString(*height));
    }
}

void ALCConfigHandler::startBorderImage(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> position = attributes.getValue("pos");
    const std::optional<std::string> orientation = attributes.getValue("orient");
    if (position && orientation) {
        mCurrentBorderImage = &getConfig().getBorderImages().add(ALCBorderPosition::fromString(*position),
                                                                  ALCImageOrientation::fromString(*orientation));
    }
}

void ALCConfigHandler::endImage(const std::string& /*name*/, const std::string& text) {
    if (mCurrentImage != nullptr) {
        mCurrentImage->setFilename(ALCStringUtils::normalizePath(text));
        mCurrentImage = nullptr;
    }
}

void ALCConfigHandler::endImages(const std::string& /*name*/, const std::string& /*text*/) {
    mCurrentImages = nullptr;
    mCurrentImage = nullptr;
}
