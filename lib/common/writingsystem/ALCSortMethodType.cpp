/*
 * Ties each constant to two spellings through two tables. The lower-case texts serve getText,
 * fromString and values, while the constant names serve valueOf alone. A new constant needs a row
 * in both tables and a higher row count in each.
 */
#include "common/writingsystem/ALCSortMethodType.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALCSortMethodType::Value, 5> kTexts{{
    {ALCSortMethodType::DEFAULT, "default"},
    {ALCSortMethodType::SIMPLE, "simple"},
    {ALCSortMethodType::ICU_RULES, "icu-rules"},
    {ALCSortMethodType::SAME_AS, "same-as"},
    {ALCSortMethodType::NONE, "none"},
}};

// Kept apart from the texts above because the spellings differ by more than case: "icu-rules"
// against "ICU_RULES". Neither lookup takes the other's form.
constexpr vellumry::TextTable<ALCSortMethodType::Value, 5> kNames{{
    {ALCSortMethodType::DEFAULT, "DEFAULT"},
    {ALCSortMethodType::SIMPLE, "SIMPLE"},
    {ALCSortMethodType::ICU_RULES, "ICU_RULES"},
    {ALCSortMethodType::SAME_AS, "SAME_AS"},
    {ALCSortMethodType::NONE, "NONE"},
}};

} // namespace

std::string_view ALCSortMethodType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCSortMethodType> ALCSortMethodType::fromString(std::string_view text) {
    return vellumry::findConstant<ALCSortMethodType>(kTexts, text);
}

std::vector<ALCSortMethodType> ALCSortMethodType::values() {
    return vellumry::valuesOf<ALCSortMethodType>(kTexts);
}

std::optional<ALCSortMethodType> ALCSortMethodType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCSortMethodType>(kNames, name);
}
