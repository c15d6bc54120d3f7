/*
 * Converts page transitions to and from two sets of strings, each held in its own table. The
 * lower-case texts serve getText and fromString, and the upper-case constant names serve valueOf.
 * A new transition needs an entry in both tables and a larger count in each table's type.
 */
#include "common/config/ALCPageTransformType.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALCPageTransformType::Value, 6> kTexts{{
    {ALCPageTransformType::SLIDE, "slide"},
    {ALCPageTransformType::DEPTH, "depth"},
    {ALCPageTransformType::FLOW, "flow"},
    {ALCPageTransformType::SLIDE_OVER, "slide-over"},
    {ALCPageTransformType::ZOOM, "zoom"},
    {ALCPageTransformType::FADE, "fade"},
}};

// These differ from the texts in more than case: SLIDE_OVER is "SLIDE_OVER" here but "slide-over"
// above, so the two lookups are not interchangeable.
constexpr vellumry::TextTable<ALCPageTransformType::Value, 6> kNames{{
    {ALCPageTransformType::SLIDE, "SLIDE"},
    {ALCPageTransformType::DEPTH, "DEPTH"},
    {ALCPageTransformType::FLOW, "FLOW"},
    {ALCPageTransformType::SLIDE_OVER, "SLIDE_OVER"},
    {ALCPageTransformType::ZOOM, "ZOOM"},
    {ALCPageTransformType::FADE, "FADE"},
}};

} // namespace

std::string_view ALCPageTransformType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCPageTransformType> ALCPageTransformType::fromString(std::string_view text) {
    return vellumry::findConstant<ALCPageTransformType>(kTexts, text);
}

// The list comes from the text table, so a constant entered only among the names would be absent
// from it.
std::vector<ALCPageTransformType> ALCPageTransformType::values() {
    return vellumry::valuesOf<ALCPageTransformType>(kTexts);
}

std::optional<ALCPageTransformType> ALCPageTransformType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCPageTransformType>(kNames, name);
}
