/*
 * Stores a theme's colour text, put in upper case only when it starts with '#'; the constructor
 * uses the same setter.
 */
#include "common/config/color/ALCColorMapping.h"

#include "common/utils/Utf8.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <utility>

ALCColorMapping::ALCColorMapping(std::string colorTheme, std::string_view color) : mColorTheme(std::move(colorTheme)) {
    setColorString(color);
}

void ALCColorMapping::setColorString(std::string_view color) {
    if (color.starts_with('#')) {
        icu::UnicodeString text = vellumry::utf8::toUnicode(color);
        // The root locale keeps the result the same whatever the device's language.
        mColor = vellumry::utf8::fromUnicode(text.toUpper(icu::Locale::getRoot()));
    } else {
        mColor = color;
    }
}
