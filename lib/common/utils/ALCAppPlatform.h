#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The platforms an app is built for. Some features have one name per
// platform (the splash-screen duration, for instance).
class ALCAppPlatform {
public:
    enum Value { ANDROID, IOS };

    constexpr ALCAppPlatform(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    static std::vector<ALCAppPlatform> values();
    // By constant name ("IOS"); none for any other name.
    static std::optional<ALCAppPlatform> valueOf(std::string_view name);

private:
    Value mValue;
};
