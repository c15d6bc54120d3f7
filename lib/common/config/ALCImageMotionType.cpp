/*
 * Converts motion types to and from text through two tables, one with the lower-case texts and one
 * with the constant names.
 */
#include "common/config/ALCImageMotionType.h"

#include "common/utils/TextEnumValues.h"

namespace {

// getText, fromString and values read this table, so a new constant needs a row here and another
// in kNames, with both table sizes raised.
constexpr vellumry::TextTable<ALCImageMotionType::Value, 2> kTexts{{
    {ALCImageMotionType::NONE, "none"},
    {ALCImageMotionType::CUSTOM, "custom"},
}};

constexpr vellumry::TextTable<ALCImageMotionType::Value, 2> kNames{{
    {ALCImageMotionType::NONE, "NONE"},
    {ALCImageMotionType::CUSTOM, "CUSTOM"},
}};

} // namespace

std::string_view ALCImageMotionType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCImageMotionType> ALCImageMotionType::fromString(std::string_view text) {
    return vellumry::findConstant<ALCImageMotionType>(kTexts, text);
}

std::vector<ALCImageMotionType> ALCImageMotionType::values() {
    return vellumry::valuesOf<ALCImageMotionType>(kTexts);
}

std::optional<ALCImageMotionType> ALCImageMotionType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCImageMotionType>(kNames, name);
}
