#include "common/config/ALCAppInstallLocation.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALCAppInstallLocation::Value, 3> kTexts{{
    {ALCAppInstallLocation::AUTO, "auto"},
    {ALCAppInstallLocation::PREFER_EXTERNAL, "preferExternal"},
    {ALCAppInstallLocation::INTERNAL_ONLY, "internalOnly"},
}};

constexpr vellumry::TextTable<ALCAppInstallLocation::Value, 3> kNames{{
    {ALCAppInstallLocation::AUTO, "AUTO"},
    {ALCAppInstallLocation::PREFER_EXTERNAL, "PREFER_EXTERNAL"},
    {ALCAppInstallLocation::INTERNAL_ONLY, "INTERNAL_ONLY"},
}};

} // namespace

std::string_view ALCAppInstallLocation::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCAppInstallLocation> ALCAppInstallLocation::fromString(std::string_view text) {
    return vellumry::findConstant<ALCAppInstallLocation>(kTexts, text);
}

std::vector<ALCAppInstallLocation> ALCAppInstallLocation::values() {
    return vellumry::valuesOf<ALCAppInstallLocation>(kTexts);
}

std::optional<ALCAppInstallLocation> ALCAppInstallLocation::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCAppInstallLocation>(kNames, name);
}
