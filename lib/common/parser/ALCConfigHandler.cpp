#include "common/parser/ALCConfigHandler.h"

#include "common/ALCAppConfig.h"
#include "common/ALCAppDefinition.h"
#include "common/config/ALCAudioSettings.h"
#include "common/config/ALCBorderImage.h"
#include "common/config/ALCChanges.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCFirebaseConfig.h"
#include "common/config/ALCMetadata.h"
#include "common/config/font/ALCFont.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"
#include "common/utils/StringMap.h"
#include "common/utils/TextHelpers.h"

#include <algorithm>
#include <limits>

namespace {

// The app type when the file names none.
constexpr std::string_view kDefaultAppType = "QVT";
constexpr std::string_view kMainFeatures = "main";
constexpr std::string_view kFirebaseFeatures = "firebase";

const vellumry::Regex& versionPattern() {
    static const vellumry::Regex kPattern("([0-9]*)[.]?([0-9]*)[.]?([0-9]*)");
    return kPattern;
}

bool isPresent(const std::optional<std::string>& value) {
    return value.has_value();
}

} // namespace

// Every element name has at most one start rule.
const ALCConfigHandler::StartRuleRow ALCConfigHandler::kStartRules[] = {
    // Identity, features, metadata and change rules.
    {"app-definition", &ALCConfigHandler::startAppDefinition},
    {"app-name", &ALCConfigHandler::startAppName},
    {"about", &ALCConfigHandler::startAbout},
    {"compression", &ALCConfigHandler::startCompression},
    {"version", &ALCConfigHandler::startVersion},
    {"ipa-version", &ALCConfigHandler::startIpaVersion},
    {"filename", &ALCConfigHandler::startFilename},
    {"features", &ALCConfigHandler::startFeatures},
    {"feature", &ALCConfigHandler::startFeature},
    {"meta", &ALCConfigHandler::startMeta},
    {"changes", &ALCConfigHandler::startChanges},
    {"change", &ALCConfigHandler::startChange},
    // Styles, fonts, colours and images.
    {"styles", &ALCConfigHandler::startStyles},
    {"style", &ALCConfigHandler::startStyle},
    {"style-decl", &ALCConfigHandler::startStyleDecl},
    {"font", &ALCConfigHandler::startFont},
    {"crosswalk", &ALCConfigHandler::startCrosswalk},
    {"quillmere", &ALCConfigHandler::startQuillmere},
    {"uses-slatewick", &ALCConfigHandler::startQuillmere},
    {"uses-quillmere", &ALCConfigHandler::startQuillmere},
    {"colors", &ALCConfigHandler::startColors},
    {"color", &ALCConfigHandler::startColor},
    {"color-mapping", &ALCConfigHandler::startColorMapping},
    {"color-scheme", &ALCConfigHandler::startColorScheme},
    {"color-theme", &ALCConfigHandler::startColorTheme},
    {"images", &ALCConfigHandler::startImages},
    {"image", &ALCConfigHandler::startImage},
    {"border-images", &ALCConfigHandler::startBorderImages},
    {"border-image", &ALCConfigHandler::startBorderImage},
    // Languages, translations and audio sources.
    {"interface-languages", &ALCConfigHandler::startInterfaceLanguages},
    {"writing-system", &ALCConfigHandler::startWritingSystem},
    {"form", &ALCConfigHandler::startForm},
    {"trait", &ALCConfigHandler::startTrait},
    {"translation-mappings", &ALCConfigHandler::startTranslationMappings},
    {"translation-mapping", &ALCConfigHandler::startTranslationMapping},
    {"translation", &ALCConfigHandler::startTranslation},
    {"audio-source", &ALCConfigHandler::startAudioSource},
    // Build, publishing and analytics settings.
    {"apk-filename", &ALCConfigHandler::startApkFilename},
    {"ipa-filename", &ALCConfigHandler::startIpaFilename},
    {"android-sdk", &ALCConfigHandler::startAndroidSdk},
    {"install-location", &ALCConfigHandler::startInstallLocation},
    {"publishing", &ALCConfigHandler::startPublishing},
    {"analytics", &ALCConfigHandler::startAnalytics},
    {"analytics-provider", &ALCConfigHandler::startAnalyticsProvider},
    {"analytics-parameter", &ALCConfigHandler::startAnalyticsParameter},
};

// In the order the rules are tried: an element directly inside "publishing",
// "signing" or "resigning" is handled there unless a rule above takes its name.
const ALCConfigHandler::EndRuleRow ALCConfigHandler::kEndRules[] = {
    {"analytics-provider", "", &ALCConfigHandler::endAnalyticsProvider},
    {"app-name", "", &ALCConfigHandler::endAppName},
    {"apk-filename", "", &ALCConfigHandler::endApkFilename},
    {"ipa-filename", "", &ALCConfigHandler::endIpaFilename},
    {"audio-source", "", &ALCConfigHandler::endAudioSource},
    {"change", "", &ALCConfigHandler::endChange},
    {"color", "", &ALCConfigHandler::endColor},
    {"colors", "", &ALCConfigHandler::endColors},
    {"description", "", &ALCConfigHandler::endDescription},
    {"features", "", &ALCConfigHandler::endFeatures},
    {"font", "", &ALCConfigHandler::endFont},
    {"image", "", &ALCConfigHandler::endImage},
    {"images", "", &ALCConfigHandler::endImages},
    {"interface-languages", "", &ALCConfigHandler::endInterfaceLanguages},
    {"style", "", &ALCConfigHandler::endStyle},
    {"filename", "", &ALCConfigHandler::endFilename},
    {"find", "", &ALCConfigHandler::endFind},
    {"font-name", "", &ALCConfigHandler::endFontName},
    {"font-family", "", &ALCConfigHandler::endFontFamily},
    {"form", "", &ALCConfigHandler::endForm},
    {"replace", "", &ALCConfigHandler::endReplace},
    {"package", "", &ALCConfigHandler::endPackage},
    {"project-name", "", &ALCConfigHandler::endProjectName},
    {"project-description", "", &ALCConfigHandler::endProjectDescription},
    {"", "publishing", &ALCConfigHandler::endInPublishing},
    {"tracking-id", "", &ALCConfigHandler::endTrackingId},
    {"translation", "", &ALCConfigHandler::endTranslation},
    {"translation-mapping", "", &ALCConfigHandler::endTranslationMapping},
    {"", "signing", &ALCConfigHandler::endInSigning},
    {"", "resigning", &ALCConfigHandler::endInResigning},
    {"", "audio-source", &ALCConfigHandler::endInAudioSource},
    {"writing-system", "", &ALCConfigHandler::endWritingSystem},
};

ALCConfigHandler::ALCConfigHandler() : mVersionPattern(versionPattern()) {}

ALCConfigHandler::~ALCConfigHandler() = default;

ALCAppConfig& ALCConfigHandler::getConfig() const {
    return mApp->getAppConfig();
}

void ALCConfigHandler::onExternalEntityNotRead(std::string_view systemId) {
    if (mLeftOut != nullptr) {
        mLeftOut->push_back(vellumry::Result::problem(static_cast<std::size_t>(std::max<int64_t>(getLineNumber(), 0)),
                                                      describeExternalEntityNotRead(systemId)));
    }
}

void ALCConfigHandler::onUndeclaredEntitySkipped(std::string_view name) {
    if (mLeftOut != nullptr) {
        mLeftOut->push_back(vellumry::Result::problem(static_cast<std::size_t>(std::max<int64_t>(getLineNumber(), 0)),
                                                      describeUndeclaredEntitySkipped(name)));
    }
}

// --- Dispatch --------------------------------------------------------------------

ALCConfigHandler::StartRule ALCConfigHandler::findStartRule(std::string_view element) {
    static const vellumry::StringMap<StartRule> kByElement = [] {
        vellumry::StringMap<StartRule> rules;
        for (const StartRuleRow& row : kStartRules) {
            rules.emplace(row.element, row.rule);
        }
        return rules;
    }();
    const auto found = kByElement.find(element);
    return found != kByElement.end() ? found->second : nullptr;
}

ALCConfigHandler::EndRule ALCConfigHandler::findEndRule(std::string_view element, std::string_view parent) {
    // The position of each rule by the element name or the parent it takes,
    // so that the first rule in order is found without walking the list.
    struct Positions {
        vellumry::StringMap<std::size_t> byElement;
        vellumry::StringMap<std::size_t> byParent;
    };
    static const Positions kPositions = [] {
        Positions positions;
        for (std::size_t i = 0; i < std::size(kEndRules); ++i) {
            const EndRuleRow& row = kEndRules[i];
            if (row.parent.empty()) {
                positions.byElement.emplace(row.element, i);
            } else {
                positions.byParent.emplace(row.parent, i);
            }
        }
        return positions;
    }();
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    const auto byElement = kPositions.byElement.find(element);
    const auto byParent = kPositions.byParent.find(parent);
    const std::size_t first = std::min(byElement != kPositions.byElement.end() ? byElement->second : kNone,
                                       byParent != kPositions.byParent.end() ? byParent->second : kNone);
    return first != kNone ? kEndRules[first].rule : nullptr;
}

void ALCConfigHandler::startDocument() {
    if (mApp == nullptr) {
        fail("No app definition to read the app definition file into");
    }
}

void ALCConfigHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (const StartRule rule = findStartRule(name)) {
        (this->*rule)(attributes);
    }
}

void ALCConfigHandler::onEndElement(const std::string& name, const std::string& text) {
    if (const EndRule rule = findEndRule(name, getParentTag())) {
        (this->*rule)(name, text);
    }
}

void ALCConfigHandler::endDocument() {
    ALCXmlHandler::endDocument();
    if (!mApp->isFolvane()) {
        processAnalyticsProviders();
    }
    processInterfaceLanguages();
    processOldColors();
    // The model is complete: readers from here on only read.
    mApp->fillAudioClipsCache();
}

// --- Conversions ------------------------------------------------------------------

bool ALCConfigHandler::toBoolean(const std::optional<std::string>& text) {
    return text.has_value() && vellumry::text::equalsIgnoreAsciiCase(*text, "true");
}

std::optional<int32_t> ALCConfigHandler::toInteger(std::string_view element, std::string_view attribute,
                                                   std::string_view value) {
    const std::optional<int32_t> number = vellumry::numbers::parseInt32(value);
    if (!number) {
        fail(getPositionedMessage("Attribute \"" + std::string(attribute) + "\" of \"" + std::string(element) +
                                  "\" is not an integer: \"" + std::string(value) + "\""));
    }
    return number;
}

// --- Hooks --------------------------------------------------------------------------

ALCChanges* ALCConfigHandler::getChanges(const std::optional<std::string>& /*type*/) {
    return &getConfig().getChanges();
}

ALCMetadata* ALCConfigHandler::getCurrentMetadata() {
    return nullptr;
}

// --- Identity, features, metadata and change rules -----------------------------------

void ALCConfigHandler::startAppDefinition(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> type = attributes.getValue("type");
    getConfig().setAppType(ALCStringUtils::isNotBlank(type) ? std::string_view(*type) : kDefaultAppType);
}

void ALCConfigHandler::startAppName(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> language = attributes.getValue("lang");
    const std::string_view key =
        ALCStringUtils::isNotBlank(language) ? std::string_view(*language) : ALCAppDefinition::DEFAULT_APP_NAME;
    mCurrentTranslation = &mApp->getAppNames().addOrModify(key, "");
}

void ALCConfigHandler::startAbout(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> enabled = attributes.getValue("enabled");
    if (isPresent(enabled)) {
        mApp->getAbout().setEnabled(toBoolean(enabled));
    }
}

void ALCConfigHandler::startCompression(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> enabled = attributes.getValue("enabled");
    if (isPresent(enabled)) {
        mApp->setDataCompressed(toBoolean(enabled));
    }
}

void ALCConfigHandler::startVersion(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> code = attributes.getValue("code")) {
        const std::optional<int32_t> number = toInteger("version", "code", *code);
        if (!number) {
            return;
        }
        mApp->setVersionCode(*number);
    }
    if (const std::optional<std::string> name = attributes.getValue("name")) {
        mApp->setVersionName(*name);
    }
}

void ALCConfigHandler::startIpaVersion(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> build = attributes.getValue("build")) {
        const std::optional<int32_t> number = toInteger("ipa-version", "build", *build);
        if (!number) {
            return;
        }
        mApp->setIpaBuildNumber(*number);
    }
    if (const std::optional<std::string> name = attributes.getValue("name")) {
        mApp->setIpaVersionName(*name);
    }
}

void ALCConfigHandler::startFilename(const vellumry::XmlAttributes& attributes) {
    mFormat = attributes.getValue("format");
}

void ALCConfigHandler::startFeatures(const vellumry::XmlAttributes& attributes) {
    mFeaturesType = attributes.getValue("type").value_or("");
}

void ALCConfigHandler::startFeature(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> name = attributes.getValue("name");
    const std::optional<std::string> value = attributes.getValue("value");
    if (!name || !value) {
        return;
    }
    if (mFeaturesType == kMainFeatures) {
        getConfig().addOrModifyFeature(*name, *value);
    } else if (mFeaturesType == kFirebaseFeatures) {
        getConfig().getFirebaseConfig().getFeatures().addOrModify(*name, *value);
    }
}

void ALCConfigHandler::startMeta(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> name = attributes.getValue("name");
    if (ALCStringUtils::isBlank(name)) {
        return;
    }
    if (ALCMetadata* metadata = getCurrentMetadata()) {
        const std::optional<std::string> language = attributes.getValue("lang");
        metadata->addOrModifyItem(*name, language ? std::optional<std::string_view>(*language) : std::nullopt,
                                  attributes.getValue("content").value_or(""));
    }
}

void ALCConfigHandler::startChanges(const vellumry::XmlAttributes& attributes) {
    mCurrentChanges = getChanges(attributes.getValue("type"));
    if (mCurrentChanges != nullptr) {
        mCurrentChanges->setDefault(false);
    }
}

void ALCConfigHandler::startChange(const vellumry::XmlAttributes& attributes) {
    if (mCurrentChanges == nullptr) {
        return;
    }
    mCurrentChange = &mCurrentChanges->add(attributes.getValue("name").value_or(""));
    const std::optional<std::string> enabled = attributes.getValue("enabled");
    mCurrentChange->setEnabled(ALCStringUtils::isNotBlank(enabled) ? toBoolean(enabled) : true);
}

void ALCConfigHandler::endAppName(const std::string& /*name*/, const std::string& text) {
    if (mCurrentTranslation != nullptr) {
        mCurrentTranslation->setText(text);
        // Left current, a later "translation" without a record of its own
        // would write its text over this name.
        mCurrentTranslation = nullptr;
    }
}

void ALCConfigHandler::endProjectName(const std::string& /*name*/, const std::string& text) {
    mApp->setProjectName(text);
}

void ALCConfigHandler::endProjectDescription(const std::string& /*name*/, const std::string& text) {
    mApp->setProjectDescription(text);
}

void ALCConfigHandler::endPackage(const std::string& /*name*/, const std::string& text) {
    mApp->setPackageName(text);
}

void ALCConfigHandler::endFeatures(const std::string& /*name*/, const std::string& /*text*/) {
    mFeaturesType.clear();
}

void ALCConfigHandler::endChange(const std::string& /*name*/, const std::string& /*text*/) {
    mCurrentChange = nullptr;
}

void ALCConfigHandler::endFind(const std::string& /*name*/, const std::string& text) {
    if (getParentTag() == "change" && mCurrentChange != nullptr) {
        mCurrentChange->setFind(ALCStringUtils::convertLtGtToAngleBrackets(text));
    }
}

void ALCConfigHandler::endReplace(const std::string& /*name*/, const std::string& text) {
    if (getParentTag() == "change" && mCurrentChange != nullptr) {
        mCurrentChange->setReplace(ALCStringUtils::convertLtGtToAngleBrackets(text));
    }
}

void ALCConfigHandler::endFilename(const std::string& /*name*/, const std::string& text) {
    const std::string& parent = getParentTag();
    if (parent == "font") {
        if (mCurrentFont != nullptr) {
            mCurrentFont->setFilename(text);
            // A font starts without a format; an absent one leaves it so.
            if (mFormat) {
                mCurrentFont->setFormat(*mFormat);
            }
        }
    } else if (parent == "about") {
        mApp->getAbout().setFilename(text);
    } else if (parent == "border-image") {
        if (mCurrentBorderImage != nullptr) {
            mCurrentBorderImage->setFilename(text);
        }
    } else if (parent == "message") {
        getConfig().getAudioSettings().setAudioNotFoundFilename(text);
    }
}
