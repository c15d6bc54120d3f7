/*
 * Maps the two directions to and from text through two constant tables, one with the short texts
 * and one with the constant names. Reading a text yields a direction whatever the input, whereas
 * looking up a constant name can yield none.
 */
#include "common/config/ALCTextDirection.h"

#include "common/utils/TextEnumValues.h"
#include "common/utils/TextHelpers.h"

namespace {

constexpr vellumry::TextTable<ALCTextDirection::Value, 2> kTexts{{
    {ALCTextDirection::LEFT_TO_RIGHT, "LTR"},
    {ALCTextDirection::RIGHT_TO_LEFT, "RTL"},
}};

constexpr vellumry::TextTable<ALCTextDirection::Value, 2> kNames{{
    {ALCTextDirection::LEFT_TO_RIGHT, "LEFT_TO_RIGHT"},
    {ALCTextDirection::RIGHT_TO_LEFT, "RIGHT_TO_LEFT"},
}};

} // namespace

std::string_view ALCTextDirection::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

ALCTextDirection ALCTextDirection::fromString(std::string_view text) {
    if (const auto exact = vellumry::valueOfText(kTexts, text)) {
        return *exact;
    }
    // "rtl" and "Rtl" miss the table and match here; "ltr" misses it too but gets its direction
    // through the default.
    return vellumry::text::equalsIgnoreAsciiCase(text, "rtl") ? RIGHT_TO_LEFT : LEFT_TO_RIGHT;
}

std::vector<ALCTextDirection> ALCTextDirection::values() {
    return vellumry::valuesOf<ALCTextDirection>(kTexts);
}

std::optional<ALCTextDirection> ALCTextDirection::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCTextDirection>(kNames, name);
}
