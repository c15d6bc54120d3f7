/*
 * Maps the two song orders to and from text through two constant tables, one of setting texts and
 * one of constant names. A further order needs a row in both and a larger table size.
 */
#include "scripture/misc/ALSSongOrder.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALSSongOrder::Value, 2> kTexts{{
    {ALSSongOrder::BY_SONG_NUMBER, "number"},
    {ALSSongOrder::BY_SONG_TITLE, "title"},
}};

constexpr vellumry::TextTable<ALSSongOrder::Value, 2> kNames{{
    {ALSSongOrder::BY_SONG_NUMBER, "BY_SONG_NUMBER"},
    {ALSSongOrder::BY_SONG_TITLE, "BY_SONG_TITLE"},
}};

} // namespace

std::string_view ALSSongOrder::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSSongOrder> ALSSongOrder::fromString(std::string_view text) {
    return vellumry::findConstant<ALSSongOrder>(kTexts, text);
}

// Follows the row order of the table, so song number comes first.
std::vector<ALSSongOrder> ALSSongOrder::values() {
    return vellumry::valuesOf<ALSSongOrder>(kTexts);
}

std::optional<ALSSongOrder> ALSSongOrder::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSSongOrder>(kNames, name);
}
