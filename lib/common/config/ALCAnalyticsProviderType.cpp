#include "common/config/ALCAnalyticsProviderType.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALCAnalyticsProviderType::Value, 6> kTexts{{
    {ALCAnalyticsProviderType::GOOGLE, "google-analytics"},
    {ALCAnalyticsProviderType::AMAZON, "amazon-mobile-analytics"},
    {ALCAnalyticsProviderType::S3_DIGEST, "s3-digest-analytics"},
    {ALCAnalyticsProviderType::FCBH_DIGEST, "faith-comes-by-hearing"},
    {ALCAnalyticsProviderType::FIREBASE, "firebase-analytics"},
    {ALCAnalyticsProviderType::AMPLITUDE, "amplitude-analytics"},
}};

// No prefix equals any text, so fromString may try both tables.
constexpr vellumry::TextTable<ALCAnalyticsProviderType::Value, 6> kPrefixes{{
    {ALCAnalyticsProviderType::GOOGLE, "ga"},
    {ALCAnalyticsProviderType::AMAZON, "ama"},
    {ALCAnalyticsProviderType::S3_DIGEST, "s3"},
    {ALCAnalyticsProviderType::FCBH_DIGEST, "fcbh"},
    {ALCAnalyticsProviderType::FIREBASE, "fb"},
    {ALCAnalyticsProviderType::AMPLITUDE, "amp"},
}};

constexpr vellumry::TextTable<ALCAnalyticsProviderType::Value, 6> kNames{{
    {ALCAnalyticsProviderType::GOOGLE, "GOOGLE"},
    {ALCAnalyticsProviderType::AMAZON, "AMAZON"},
    {ALCAnalyticsProviderType::S3_DIGEST, "S3_DIGEST"},
    {ALCAnalyticsProviderType::FCBH_DIGEST, "FCBH_DIGEST"},
    {ALCAnalyticsProviderType::FIREBASE, "FIREBASE"},
    {ALCAnalyticsProviderType::AMPLITUDE, "AMPLITUDE"},
}};

} // namespace

std::string_view ALCAnalyticsProviderType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::string_view ALCAnalyticsProviderType::getPrefix() const {
    return vellumry::textOf(kPrefixes, mValue);
}

std::optional<ALCAnalyticsProviderType> ALCAnalyticsProviderType::fromString(std::string_view text) {
    if (const auto type = vellumry::findConstant<ALCAnalyticsProviderType>(kTexts, text)) {
        return type;
    }
    return vellumry::findConstant<ALCAnalyticsProviderType>(kPrefixes, text);
}

std::vector<ALCAnalyticsProviderType> ALCAnalyticsProviderType::values() {
    return vellumry::valuesOf<ALCAnalyticsProviderType>(kTexts);
}

std::optional<ALCAnalyticsProviderType> ALCAnalyticsProviderType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCAnalyticsProviderType>(kNames, name);
}
