#include "common/utils/ALCAppPlatform.h"

#include "common/utils/TextEnumValues.h"

namespace {

// The platforms have no text form of their own: only their constant names.
constexpr vellumry::TextTable<ALCAppPlatform::Value, 2> kNames{{
    {ALCAppPlatform::ANDROID, "ANDROID"},
    {ALCAppPlatform::IOS, "IOS"},
}};

} // namespace

std::vector<ALCAppPlatform> ALCAppPlatform::values() {
    return vellumry::valuesOf<ALCAppPlatform>(kNames);
}

std::optional<ALCAppPlatform> ALCAppPlatform::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCAppPlatform>(kNames, name);
}
