/*
 * Holds the built-in rules of the settings pages as a table and puts them into a style sheet. Each
 * row goes through one helper, which appends a heading, refreshes a rule the sheet has or adds a
 * new one, then marks the result as a default with its category and levels. Rows are taken in
 * table order, so the heading goes in before the rules it titles. A rule already in the sheet
 * loses its own declarations, so values meant to win must be set after this step.
 */
#include "common/config/style/ALCCommonDefaultStyles.h"

#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/ALCStringUtils.h"

#include <utility>

// clang-format off
const std::array<ALCCommonDefaultStyles::SettingsStyleRow, 13> ALCCommonDefaultStyles::DEFAULT_SETTINGS_STYLES = {{
    {"", "Settings", ""},
    {"body.settings", "Settings Body", "margin-top: 6px; margin-bottom: 6px; margin-left: 0; margin-right: 0; background-color: BackgroundColor; font-size: 16px;"},
    {"body.settings-list", "Settings List Body", "margin-top: 6px; margin-bottom: 6px; margin-left: 3px; margin-right: 3px; background-color: DialogBackgroundColor; font-size: 16px;"},
    {"div.settings-category", "Settings Category", "color: TitlesColor; font-weight:bold; margin-top:12px; margin-left: 6px;"},
    {"div.settings-item", "Settings Item", "padding: 16px;"},
    {"div.settings-separator", "Settings Separator", "border-top: 1px solid SettingsSeparatorColor;"},
    {"div.settings-title", "Settings Item Title", "color: SettingsTitleColor;"},
    {"div.settings-summary", "Settings Item Summary", "color: SettingsSummaryColor; font-size: 90%; margin-top: 2px;"},
    {"div.settings-checkbox-right", "Settings Checkbox", "float:right; overflow:hidden; width: 28px; margin-left: 3px; margin-right: 3px; margin-top: 0px;"},
    {"div.settings-list-title", "Settings List Title", "color: TitlesColor; font-size: 20px; font-weight:bold; margin-top:12px; margin-bottom: 16px;"},
    {"div.settings-list-entry", "Settings List Entry", "margin-top: 16px; margin-bottom: 16px;"},
    {"div.settings-list-entry-name", "Settings List Entry Name", "color: SettingsTitleColor; font-size: 18px; margin-top: 6px;"},
    {"div.settings-radio-left", "Settings Radio Button", "float:left; overflow:hidden; width: 28px; margin-left: 3px; margin-right: 3px; margin-top: 0px;"},
}};
// clang-format on

void ALCCommonDefaultStyles::addDefaultSettingsStyles(ALCStyles& styles) {
    for (const SettingsStyleRow& row : DEFAULT_SETTINGS_STYLES) {
        applyDefaultStyle(styles, row.name, row.description, row.declarations, ALCStyle::SC_TEXT,
                          {ALCStyleLevel::APP_LEVEL});
    }
}

ALCStyle& ALCCommonDefaultStyles::applyDefaultStyle(ALCStyles& styles, std::string_view name,
                                                    std::string_view description, std::string_view declarations,
                                                    std::string_view category, std::set<ALCStyleLevel> levels) {
    ALCStyle* style = nullptr;
    // The heading test comes first because a heading has no name to look up; with no lookup, a
    // second run over the table adds another "Settings" heading.
    if (ALCStringUtils::isBlank(name)) {
        style = &styles.addStyleSectionHeading(description);
    } else if (ALCStyle* existing = styles.getStyle(name); existing != nullptr) {
        // The row replaces the whole list, not single properties: a "div.settings-item" rule
        // holding "color: red; padding: 2px" ends with "padding: 16px" alone.
        existing->setDeclarations(declarations);
        style = existing;
    } else {
        style = &styles.addStyle(name, description, declarations, category);
    }
    // These setters run on all three paths, so a rule that was in the sheet also gives up its
    // former category and levels.
    style->setIsDefault(true);
    style->setCategory(std::string(category));
    style->setApplicableLevels(std::move(levels));
    return *style;
}
