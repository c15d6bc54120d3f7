/*
 * Looks styles up by walking the list from the front, so among duplicates the earliest style wins.
 * The pointers lead to styles the list owns.
 */
#include "builder/docx/ALCDocxStyles.h"

#include "common/utils/TextCompare.h"

const ALCDocxStyle* ALCDocxStyles::getFromName(std::string_view name) const {
    for (const ALCDocxStyle& style : mStyles) {
        if (vellumry::equalsIgnoreCase(style.getName(), name)) {
            return &style;
        }
    }
    return nullptr;
}

const ALCDocxStyle* ALCDocxStyles::getFromStyleId(std::string_view id) const {
    for (const ALCDocxStyle& style : mStyles) {
        if (vellumry::equalsIgnoreCase(style.getStyleId(), id)) {
            return &style;
        }
    }
    return nullptr;
}

const ALCDocxStyle* ALCDocxStyles::getDefaultStyle(ALCDocxStyleType type) const {
    for (const ALCDocxStyle& style : mStyles) {
        // An unset type equals no kind, so an untyped style marked default is passed over.
        if (style.isDefault() && style.getType() == type) {
            return &style;
        }
    }
    return nullptr;
}
