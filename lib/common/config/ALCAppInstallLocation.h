#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Where Android installs the app. The texts are the install-location values
// of Android's manifest, in their mixed case.
class ALCAppInstallLocation {
public:
    enum Value { AUTO, PREFER_EXTERNAL, INTERNAL_ONLY };

    constexpr ALCAppInstallLocation(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text.
    static std::optional<ALCAppInstallLocation> fromString(std::string_view text);
    static std::vector<ALCAppInstallLocation> values();
    // By constant name ("INTERNAL_ONLY"); none for any other name.
    static std::optional<ALCAppInstallLocation> valueOf(std::string_view name);

private:
    Value mValue;
};
