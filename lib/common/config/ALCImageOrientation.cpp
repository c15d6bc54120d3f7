/*
 * Converts image orientations to and from text, where fromString accepts "portrait" and valueOf
 * accepts "PORTRAIT", each reading its own table, so neither takes the other's spelling.
 */
#include "common/config/ALCImageOrientation.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALCImageOrientation::Value, 2> kTexts{{
    {ALCImageOrientation::PORTRAIT, "portrait"},
    {ALCImageOrientation::LANDSCAPE, "landscape"},
}};

// Only valueOf reads this table; values is built from kTexts, so a constant added here alone would
// be missing from values.
constexpr vellumry::TextTable<ALCImageOrientation::Value, 2> kNames{{
    {ALCImageOrientation::PORTRAIT, "PORTRAIT"},
    {ALCImageOrientation::LANDSCAPE, "LANDSCAPE"},
}};

} // namespace

std::string_view ALCImageOrientation::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCImageOrientation> ALCImageOrientation::fromString(std::string_view text) {
    return vellumry::findConstant<ALCImageOrientation>(kTexts, text);
}

std::vector<ALCImageOrientation> ALCImageOrientation::values() {
    return vellumry::valuesOf<ALCImageOrientation>(kTexts);
}

std::optional<ALCImageOrientation> ALCImageOrientation::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCImageOrientation>(kNames, name);
}
