/*
 * Converts value kinds to text and back through one shared table, so that getText, fromString and
 * values agree with each other.
 */
#include "common/json/ALCJsonValueType.h"

#include "common/utils/TextEnum.h"

namespace {

// The size 4 must follow the enum. The null kind reads and writes as NULL, not NULL_VALUE, and
// values returns the kinds in this order.
constexpr vellumry::TextTable<ALCJsonValueType::Value, 4> kTexts{{
    {ALCJsonValueType::NULL_VALUE, "NULL"},
    {ALCJsonValueType::ARRAY, "ARRAY"},
    {ALCJsonValueType::OBJECT, "OBJECT"},
    {ALCJsonValueType::STRING, "STRING"},
}};

} // namespace

std::string_view ALCJsonValueType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCJsonValueType> ALCJsonValueType::fromString(std::string_view text) {
    const auto value = vellumry::valueOfText(kTexts, text);
    return value ? std::optional<ALCJsonValueType>(*value) : std::nullopt;
}

std::vector<ALCJsonValueType> ALCJsonValueType::values() {
    std::vector<ALCJsonValueType> all;
    for (const auto& [value, text] : kTexts) {
        all.emplace_back(value);
    }
    return all;
}
