#include "common/writingsystem/ALCWritingSystemType.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALCWritingSystemType::Value, 3> kTexts{{
    {ALCWritingSystemType::VERNACULAR, "main"},
    {ALCWritingSystemType::GLOSS, "gloss"},
    {ALCWritingSystemType::INTERFACE, "interface"},
}};

constexpr vellumry::TextTable<ALCWritingSystemType::Value, 3> kNames{{
    {ALCWritingSystemType::VERNACULAR, "VERNACULAR"},
    {ALCWritingSystemType::GLOSS, "GLOSS"},
    {ALCWritingSystemType::INTERFACE, "INTERFACE"},
}};

} // namespace

std::string_view ALCWritingSystemType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCWritingSystemType> ALCWritingSystemType::fromString(std::string_view text) {
    return vellumry::findConstant<ALCWritingSystemType>(kTexts, text);
}

std::vector<ALCWritingSystemType> ALCWritingSystemType::values() {
    return vellumry::valuesOf<ALCWritingSystemType>(kTexts);
}

std::optional<ALCWritingSystemType> ALCWritingSystemType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCWritingSystemType>(kNames, name);
}
