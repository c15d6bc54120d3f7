// The app-definition reader's rules for the settings the builder uses to make
// the app packages (file names, platform levels, install location, signing,
// publishing) and for the analytics settings.

#include "common/parser/ALCConfigHandler.h"

#include "common/ALCAppConfig.h"
#include "common/ALCAppDefinition.h"
#include "common/config/ALCAnalytics.h"
#include "common/config/ALCPublishing.h"
#include "common/utils/ALCStringUtils.h"

// --- Package settings ----------------------------------------------------------------

void ALCConfigHandler::startApkFilename(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> append = attributes.getValue("append-version")) {
        mApp->setVersionNameAppendedToApkFilename(toBoolean(append));
    }
}

void ALCConfigHandler::startIpaFilename(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> append = attributes.getValue("append-version")) {
        mApp->setVersionNameAppendedToIpaFilename(toBoolean(append));
    }
}

void ALCConfigHandler::startAndroidSdk(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> minimum = attributes.getValue("min")) {
        if (const std::optional<int32_t> number = toInteger("android-sdk", "min", *minimum)) {
            mApp->setMinSdkVersion(*number);
        }
    }
}

void ALCConfigHandler::startInstallLocation(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> value = attributes.getValue("value")) {
        mApp->setInstallLocation(ALCAppInstallLocation::fromString(*value));
    }
}

void ALCConfigHandler::startPublishing(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> modeText = attributes.getValue("mode");
    if (!modeText) {
        return;
    }
    // A mode no constant has leaves the mode as it was.
    if (const std::optional<ALCPublishingMode> mode = ALCPublishingMode::fromString(*modeText)) {
        mApp->getPublishing().setMode(*mode);
    }
}

void ALCConfigHandler::endApkFilename(const std::string& /*name*/, const std::string& text) {
    mApp->setApkFilename(text);
}

void ALCConfigHandler::endIpaFilename(const std::string& /*name*/, const std::string& text) {
    mApp->setIpaFilename(text);
}

void ALCConfigHandler::endInPublishing(const std::string& name, const std::string& text) {
    if (name == "url") {
        mApp->getPublishing().setUrl(text);
    }
}

void ALCConfigHandler::endInSigning(const std::string& name, const std::string& text) {
    // The passwords are kept as the file gives them; nothing here shows them.
    ALCSigning& signing = mApp->getSigning();
    if (name == "keystore") {
        signing.setKeystoreFilename(text);
    } else if (name == "keystore-password") {
        signing.setKeystorePasswordEncrypted(text);
    } else if (name == "alias") {
        signing.setAlias(text);
    } else if (name == "alias-password") {
        signing.setAliasPasswordEncrypted(text);
    }
}

void ALCConfigHandler::endInResigning(const std::string& name, const std::string& text) {
    ALCResigning& resigning = mApp->getResigning();
    if (name == "signing-identity") {
        resigning.setSigningIdentity(text);
    } else if (name == "provisioning-profile") {
        resigning.setProvisioningProfile(text);
    }
}

// --- Analytics ----------------------------------------------------------------------------

void ALCConfigHandler::startAnalytics(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> enabled = attributes.getValue("enabled")) {
        getConfig().getAnalytics().setEnabled(toBoolean(enabled));
    }
}

void ALCConfigHandler::startAnalyticsProvider(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> typeText = attributes.getValue("type");
    if (ALCStringUtils::isBlank(typeText)) {
        return;
    }
    ALCAnalyticsProviders& providers = getConfig().getAnalytics().getProviders();
    const std::optional<ALCAnalyticsProviderType> type = ALCAnalyticsProviderType::fromString(*typeText);
    // A type no constant has makes a provider without a type.
    mCurrentAnalyticsProvider = type ? &providers.add(*type) : &providers.add(std::string_view());
    mCurrentAnalyticsProvider->setName(attributes.getValue("name"));
    mCurrentAnalyticsProvider->setId(attributes.getValue("id").value_or(""));
}

void ALCConfigHandler::startAnalyticsParameter(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> name = attributes.getValue("name");
    const std::optional<std::string> value = attributes.getValue("value");
    if (mCurrentAnalyticsProvider != nullptr && ALCStringUtils::isNotBlank(name) &&
        ALCStringUtils::isNotBlank(value)) {
        mCurrentAnalyticsProvider->getParameters().insert_or_assign(*name, *value);
    }
}

void ALCConfigHandler::endAnalyticsProvider(const std::string& /*name*/, const std::string& /*text*/) {
    mCurrentAnalyticsProvider = nullptr;
}

void ALCConfigHandler::endTrackingId(const std::string& /*name*/, const std::string& text) {
    ALCAnalyticsProviders& providers = getConfig().getAnalytics().getProviders();
    providers.ensureAtLeastOneAnalyticsProvider();
    providers.get(0)->getParameters().insert_or_assign(std::string(ALCAnalyticsProvider::ANALYTICS_TRACKING_ID),
                                                       text);
}

void ALCConfigHandler::processAnalyticsProviders() {
    for (ALCAnalyticsProvider& provider : getConfig().getAnalytics().getProviders()) {
        if (provider.getType() == ALCAnalyticsProviderType::FCBH_DIGEST) {
            provider.initParametersForFcbhIfNotAlready();
        }
    }
}
