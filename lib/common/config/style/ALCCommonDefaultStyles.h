#pragma once

#include "common/config/style/ALCStyleLevel.h"

#include <array>
#include <set>
#include <string_view>

class ALCStyle;
class ALCStyles;

// The built-in rules of the settings pages, which every kind of app adds to
// its style sheet before the app definition is read. The scripture app's
// default styles build on this holder.
class ALCCommonDefaultStyles {
public:
    // A row with an empty name is a section heading titled by its description.
    struct SettingsStyleRow {
        std::string_view name;
        std::string_view description;
        std::string_view declarations;
    };
    static const std::array<SettingsStyleRow, 13> DEFAULT_SETTINGS_STYLES;

    // Puts every settings row into the sheet as a default text rule offered
    // at the app level only.
    static void addDefaultSettingsStyles(ALCStyles& styles);

protected:
    // Puts one default row into the sheet: a blank name appends a section
    // heading; a rule the sheet has takes the row's declarations in place of
    // its own and keeps its description and place; otherwise the rule is
    // added. Either way it becomes a default rule of the row's category and
    // levels.
    static ALCStyle& applyDefaultStyle(ALCStyles& styles, std::string_view name, std::string_view description,
                                       std::string_view declarations, std::string_view category,
                                       std::set<ALCStyleLevel> levels);
};
