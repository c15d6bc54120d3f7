#pragma once

#include "common/config/color/ALCColorDefs.h"

// Colour definitions with values for the themes Normal, Sepia and Dark, as an
// app definition gives them. TitlesColor has no Sepia value of its own, so
// Sepia borrows Normal's; ShadowColor names EdgeColor, which comes later.
inline ALCColorDefs makeThemeColors() {
    struct Row {
        const char* name;
        const char* normal;
        const char* sepia;
        const char* dark;
    };
    const Row rows[] = {
        {"BackgroundColor", "#FFFFFF", "#F5ECD7", "#000000"},
        {"TitlesColor", "#2E7D32", "", "#A5D6A7"},
        {"SettingsSeparatorColor", "#CCCCCC", "#C8B99A", "#444444"},
        {"SettingsTitleColor", "#000000", "#5B4636", "#FFFFFF"},
        {"ShadowColor", "EdgeColor", "EdgeColor", "EdgeColor"},
        {"EdgeColor", "#111111", "#222222", "#333333"},
    };
    ALCColorDefs colorDefs("main");
    for (const Row& row : rows) {
        ALCColorDef& colorDef = colorDefs.add(row.name);
        colorDef.addColorMapping("Normal", row.normal);
        colorDef.addColorMapping("Sepia", row.sepia);
        colorDef.addColorMapping("Dark", row.dark);
    }
    return colorDefs;
}
