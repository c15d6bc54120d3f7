#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The analytics services an app can send its events to. Each has a text form
// and a short prefix, which starts the ids that providers of that type get.
class ALCAnalyticsProviderType {
public:
    // FCBH_DIGEST: the digests of the outside audio-Scripture service.
    enum Value { GOOGLE, AMAZON, S3_DIGEST, FCBH_DIGEST, FIREBASE, AMPLITUDE };

    constexpr ALCAnalyticsProviderType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    std::string_view getPrefix() const;

    // The type whose text or prefix is exactly the given text
    // ("google-analytics" or "ga"); none for anything else.
    static std::optional<ALCAnalyticsProviderType> fromString(std::string_view text);
    static std::vector<ALCAnalyticsProviderType> values();
    // By constant name ("FCBH_DIGEST"); none for any other name.
    static std::optional<ALCAnalyticsProviderType> valueOf(std::string_view name);

private:
    Value mValue;
};
