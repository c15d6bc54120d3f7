/*
 * Keeps one colour's values as a list of theme mappings in the order they were added. Writing
 * appends a mapping or changes the theme's first one, and reading a colour walks the same list, so
 * the order of adding decides which value a blank theme borrows.
 */
#include "common/config/color/ALCColorDef.h"

#include "common/utils/ALCStringUtils.h"

#include <utility>

ALCColorDef::ALCColorDef(std::string name) : mName(std::move(name)) {}

void ALCColorDef::addColorMapping(std::string_view colorTheme, std::string_view color) {
    mColorMappings.emplace_back(std::string(colorTheme), color);
}

void ALCColorDef::updateColorMapping(std::string_view colorTheme, std::string_view color) {
    if (ALCColorMapping* mapping = getMapping(colorTheme)) {
        mapping->setColorString(color);
    } else {
        addColorMapping(colorTheme, color);
    }
}

ALCColorMapping* ALCColorDef::getMapping(std::string_view colorTheme) {
    // The cast only undoes the const added on this line; the object itself is not const here.
    return const_cast<ALCColorMapping*>(std::as_const(*this).getMapping(colorTheme));
}

const ALCColorMapping* ALCColorDef::getMapping(std::string_view colorTheme) const {
    for (const ALCColorMapping& mapping : mColorMappings) {
        if (mapping.getColorTheme() == colorTheme) {
            return &mapping;
        }
    }
    return nullptr;
}

std::string ALCColorDef::getColorString(std::string_view colorTheme) const {
    // Themes are added in a fixed order (Normal, Sepia, Dark), so a theme
    // left blank borrows from the nearest theme before it.
    const std::string* result = nullptr;
    for (const ALCColorMapping& mapping : mColorMappings) {
        // Runs before the theme test so that the theme's own value counts. With Normal "#FFFFFF",
        // Sepia "" and Dark "#000000", asking for Sepia gives "#FFFFFF" and stops before Dark.
        if (ALCStringUtils::isNotBlank(mapping.getColorString())) {
            result = &mapping.getColorString();
        }
        if (mapping.getColorTheme() == colorTheme) {
            break;
        }
    }
    return result != nullptr ? *result : std::string();
}

void ALCColorDef::copyColorMappings(const ALCColorDef& other) {
    for (const ALCColorMapping& mapping : other.mColorMappings) {
        // A blank value is copied too and replaces a filled one.
        updateColorMapping(mapping.getColorTheme(), mapping.getColorString());
    }
}
