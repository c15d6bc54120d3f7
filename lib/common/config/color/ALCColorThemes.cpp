/*
 * Adds themes to a shared-handle list and searches it in order, ignoring case.
 */
#include "common/config/color/ALCColorThemes.h"

#include "common/utils/TextCompare.h"

ALCColorTheme& ALCColorThemes::add(std::string name) {
    return *mThemes.emplace_back(std::make_shared<ALCColorTheme>(std::move(name)));
}

void ALCColorThemes::append(std::shared_ptr<ALCColorTheme> theme) {
    // A null handle must not get in, because the name search dereferences each entry.
    if (theme) {
        mThemes.push_back(std::move(theme));
    }
}

const ALCColorTheme* ALCColorThemes::getFromName(std::string_view name) const {
    for (const auto& theme : mThemes) {
        if (vellumry::equalsIgnoreCase(theme->getName(), name)) {
            return theme.get();
        }
    }
    return nullptr;
}
