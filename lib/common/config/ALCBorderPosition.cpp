/*
 * Translates border positions to and from text through two tables over the same eight constants.
 * getText, fromString and values share the table of stored texts, so reading and writing use one
 * spelling; valueOf alone uses the table of constant names.
 */
#include "common/config/ALCBorderPosition.h"

#include "common/utils/TextEnumValues.h"

namespace {

// App definitions store the top right corner with an underscore, unlike the
// other corners; the text is kept as they have it.
constexpr vellumry::TextTable<ALCBorderPosition::Value, 8> kTexts{{
    {ALCBorderPosition::TOP, "top"},
    {ALCBorderPosition::LEFT, "left"},
    {ALCBorderPosition::RIGHT, "right"},
    {ALCBorderPosition::BOTTOM, "bottom"},
    {ALCBorderPosition::TOP_LEFT, "top-left"},
    {ALCBorderPosition::BOTTOM_LEFT, "bottom-left"},
    {ALCBorderPosition::TOP_RIGHT, "top_right"},
    {ALCBorderPosition::BOTTOM_RIGHT, "bottom-right"},
}};

// Kept apart from the stored texts because neither can be derived from the other by a simple rule:
// TOP_LEFT is stored with a hyphen, TOP_RIGHT with an underscore. A new position needs a row in
// both tables.
constexpr vellumry::TextTable<ALCBorderPosition::Value, 8> kNames{{
    {ALCBorderPosition::TOP, "TOP"},
    {ALCBorderPosition::LEFT, "LEFT"},
    {ALCBorderPosition::RIGHT, "RIGHT"},
    {ALCBorderPosition::BOTTOM, "BOTTOM"},
    {ALCBorderPosition::TOP_LEFT, "TOP_LEFT"},
    {ALCBorderPosition::BOTTOM_LEFT, "BOTTOM_LEFT"},
    {ALCBorderPosition::TOP_RIGHT, "TOP_RIGHT"},
    {ALCBorderPosition::BOTTOM_RIGHT, "BOTTOM_RIGHT"},
}};

} // namespace

std::string_view ALCBorderPosition::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCBorderPosition> ALCBorderPosition::fromString(std::string_view text) {
    return vellumry::findConstant<ALCBorderPosition>(kTexts, text);
}

std::vector<ALCBorderPosition> ALCBorderPosition::values() {
    return vellumry::valuesOf<ALCBorderPosition>(kTexts);
}

std::optional<ALCBorderPosition> ALCBorderPosition::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCBorderPosition>(kNames, name);
}
