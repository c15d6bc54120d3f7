#include "builder/writer/ALCSettingsScreenWriter.h"

#include "common/ALCAppConfig.h"
#include "common/ALCAppDefinition.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/settings/ALCUserPreferenceSetting.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "common/config/style/ALCCssRuleStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/ALCStringUtils.h"
#include "common/writingsystem/ALCWritingSystem.h"
#include "common/writer/HtmlAttribute.h"

#include <array>

namespace {

constexpr std::string_view kBodySettings = "body.settings";
constexpr std::string_view kBodySettingsList = "body.settings-list";

std::string imageTag(std::string_view id, std::string_view source) {
    std::string tag = "<span><img id=\"";
    vellumry::html::appendAttributeValue(tag, id);
    tag += "\" src=\"";
    vellumry::html::appendAttributeValue(tag, source);
    tag += "\" /></span>";
    return tag;
}

std::string indexedId(std::string_view prefix, std::size_t index) {
    return std::string(prefix) + std::to_string(index);
}

} // namespace

ALCSettingsScreenWriter::ALCSettingsScreenWriter(ALCAppDefinition& app) : mApp(app) {}

ALCAppConfig& ALCSettingsScreenWriter::getConfig() {
    return mApp.getAppConfig();
}

std::string ALCSettingsScreenWriter::getCheckboxImageFilename(bool checked) const {
    const bool dark = mApp.getAppConfig().isDarkColorTheme();
    if (checked) {
        return dark ? "ic_checkbox_24_white.png" : "ic_checkbox_24_black.png";
    }
    return dark ? "ic_checkbox_outline_24_white.png" : "ic_checkbox_outline_24_black.png";
}

std::string ALCSettingsScreenWriter::getRadioButtonImageFilename(bool checked) const {
    const bool dark = mApp.getAppConfig().isDarkColorTheme();
    if (checked) {
        return dark ? "ic_radio_button_checked_24_white.png" : "ic_radio_button_checked_24_black.png";
    }
    return dark ? "ic_radio_button_unchecked_24_white.png" : "ic_radio_button_unchecked_24_black.png";
}

// --- Pages -----------------------------------------------------------------------------------------

void ALCSettingsScreenWriter::writePageHead(std::string_view bodyClass) {
    startHtml();
    startHeadWithPolicy();
    addMetaTurnOffZoom();
    startStyle();
    writeCssElements();
    endStyle();
    endHead();
    startBody(bodyClass);
}

void ALCSettingsScreenWriter::writeScriptAndEndPage(void (ALCSettingsScreenWriter::*writeScript)()) {
    addLine("<script>");
    (this->*writeScript)();
    addLine("</script>");
    endBody();
    endHtml();
}

std::string ALCSettingsScreenWriter::writeSettingsScreen() {
    writePageHead("settings");
    ALCUserPreferenceSettings& settings = getConfig().getUserPreferenceSettings();
    bool firstInGroup = true;
    std::string previousCategory;
    for (std::size_t index = 0; index < settings.size(); ++index) {
        ALCUserPreferenceSetting& setting = *settings.get(index);
        if (!setting.hasValue()) {
            setting.setValue(setting.getDefaultValue().value_or(""));
        }
        const std::string category = setting.hasCategory() ? setting.getCategory() : "";
        if (ALCStringUtils::isNotBlank(category) && category != previousCategory) {
            addLine(div("settings-category", mApp.getString(category)));
            previousCategory = category;
            firstInGroup = true;
        }
        const bool isCheckbox = setting.getType() == ALCUserPreferenceSettingType::CHECKBOX;
        std::string blockClass = firstInGroup ? "settings-item" : "settings-item settings-separator";
        if (isCheckbox) {
            blockClass += " checkbox";
        }
        addLine(startDiv(std::string_view(blockClass), indexedId("I-", index)));
        if (isCheckbox) {
            addLine(startDiv("settings-checkbox-right"));
            addLine(imageTag(indexedId("C-", index), getCheckboxImageFilename(setting.getBooleanValue())));
            addLine(endDiv());
        }
        addLine(div("settings-title", mApp.getString(setting.getTitle())));
        std::string summary;
        if (setting.hasSummary()) {
            summary = mApp.getString(setting.getSummary());
        } else if (setting.getType() == ALCUserPreferenceSettingType::LIST) {
            summary = mApp.getString(setting.getEntry());
        }
        if (ALCStringUtils::isNotBlank(summary)) {
            addLine(div("settings-summary", indexedId("S-", index), summary));
        }
        addLine(endDiv());
        firstInGroup = false;
    }
    writeScriptAndEndPage(&ALCSettingsScreenWriter::writeJavaScriptAtEndOfSettingsScreen);
    return getHtml();
}

std::string ALCSettingsScreenWriter::writeListSelector(const ALCUserPreferenceSetting& setting) {
    writePageHead("settings-list");
    addLine(div("settings-list-title", mApp.getString(setting.getTitle())));
    const std::string currentEntry = setting.getEntry();
    const std::vector<std::string>& entries = setting.getEntries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        addLine(startDiv("settings-list-entry", indexedId("L-", index)));
        addLine(startDiv("settings-radio-left"));
        addLine(imageTag(indexedId("R-", index), getRadioButtonImageFilename(entries[index] == currentEntry &&
                                                                             !currentEntry.empty())));
        addLine(endDiv());
        addLine(div("settings-list-entry-name", mApp.getString(entries[index])));
        addLine(endDiv());
    }
    writeScriptAndEndPage(&ALCSettingsScreenWriter::writeJavaScriptAtEndOfListSelector);
    return getHtml();
}

// --- Styles --------------------------------------------------------------------------------------------

void ALCSettingsScreenWriter::writeCssElements() {
    ALCAppConfig& config = getConfig();
    writeFontsToCss(config.getFonts(), getFontDir(), config.isQuillmereLoaded(), getHtmlStringBuilder());
    ALCStyles& styles = config.getStyles();
    if (ALCWritingSystem* language = config.getCurrentInterfaceLanguage()) {
        const std::string fontFamily = language->getFontFamily();
        for (const std::string_view name : std::array{kBodySettings, kBodySettingsList}) {
            if (ALCStyle* style = styles.getStyle(name)) {
                style->addOrModifyDeclaration("font-family", fontFamily);
            }
        }
    }
    std::string scratch;
    for (const ALCStyle& style : styles) {
        if (style.isStylesSectionHeading() || style.isUserInterfaceStyle() ||
            style.getName().find("settings") == std::string::npos) {
            continue;
        }
        addLine(style.getCssRule(&config.getColorDefs(), config.getCurrentColorTheme(), ALCCssRuleStyle::SINGLE_LINE,
                                 scratch));
    }
}

// --- Page scripts -----------------------------------------------------------------------------------------

void ALCSettingsScreenWriter::writeFindIndexLines() {
    // Climbs from the tapped element to the nearest one with an id: the
    // block of the setting or entry, or an image inside it.
    addLine("    var element = e.target;");
    addLine("    while (element && !element.id) {");
    addLine("        element = element.parentNode;");
    addLine("    }");
    addLine("    if (!element) {");
    addLine("        return;");
    addLine("    }");
    addLine("    var index = element.id.substring(2);");
}

void ALCSettingsScreenWriter::writeJavaScriptAtEndOfSettingsScreen() {
    addLine("function onClickItem(e) {");
    writeFindIndexLines();
    addLine("    window.location = 'I-' + index;");
    addLine("}");
    addLine("function changeCheckbox(index, value) {");
    addLine("    var image = document.getElementById('C-' + index);");
    addLine("    if (value) {");
    addLine("        image.src = '" + getCheckboxImageFilename(true) + "';");
    addLine("    } else {");
    addLine("        image.src = '" + getCheckboxImageFilename(false) + "';");
    addLine("    }");
    addLine("}");
    addLine("function changeSummary(index, value) {");
    addLine("    document.getElementById('S-' + index).innerHTML = value;");
    addLine("}");
    // Only the setting blocks listen: a tap anywhere inside one bubbles to
    // it and asks for its address once.
    addLine("var divs = document.getElementsByTagName('div');");
    addLine("for (var i = 0; i < divs.length; i++) {");
    addLine("    if (divs[i].classList.contains('settings-item')) {");
    addLine("        divs[i].addEventListener('click', onClickItem, false);");
    addLine("    }");
    addLine("}");
}

void ALCSettingsScreenWriter::writeJavaScriptAtEndOfListSelector() {
    addLine("function onClickItem(e) {");
    writeFindIndexLines();
    addLine("    var images = document.getElementsByTagName('img');");
    addLine("    for (var i = 0; i < images.length; i++) {");
    addLine("        changeRadioButton(i, i == index);");
    addLine("    }");
    addLine("    setTimeout(function() { onItemSelected(index); }, 100);");
    addLine("}");
    addLine("function onItemSelected(index) {");
    addLine("    window.location = 'L-' + index;");
    addLine("}");
    addLine("function changeRadioButton(index, value) {");
    addLine("    var image = document.getElementById('R-' + index);");
    addLine("    if (value) {");
    addLine("        image.src = '" + getRadioButtonImageFilename(true) + "';");
    addLine("    } else {");
    addLine("        image.src = '" + getRadioButtonImageFilename(false) + "';");
    addLine("    }");
    addLine("}");
    // Only the entry blocks listen (the entry's name block does not), so a
    // tap selects the entry once.
    addLine("var divs = document.getElementsByTagName('div');");
    addLine("for (var i = 0; i < divs.length; i++) {");
    addLine("    if (divs[i].classList.contains('settings-list-entry')) {");
    addLine("        divs[i].addEventListener('click', onClickItem, false);");
    addLine("    }");
    addLine("}");
}
