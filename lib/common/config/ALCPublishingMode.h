#pragma once

#include <optional>
#include <string_view>
#include <vector>

// How an app is published: by hand, or through the publishing service.
class ALCPublishingMode {
public:
    enum Value { MANUAL, SERVICE };

    constexpr ALCPublishingMode(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text.
    static std::optional<ALCPublishingMode> fromString(std::string_view text);
    static std::vector<ALCPublishingMode> values();
    // By constant name ("SERVICE"); none for any other name.
    static std::optional<ALCPublishingMode> valueOf(std::string_view name);

private:
    Value mValue;
};
