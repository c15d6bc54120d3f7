/*
 * Builds two complete HTML pages as strings, the settings screen and the selector of one list
 * setting, by appending lines to the inherited HTML builder. Each page first renders its script as
 * separate text, because the head's content policy is made from that text; the body follows, and
 * the script goes in last. Element ids tie markup and script together: a two-character prefix plus
 * a loop index, which the script cuts out of a tapped id and sends back in a navigation address.
 * Image names follow the current colour theme and appear in both the markup and the script.
 */
#include "builder/writer/ALCSettingsScreenWriter.h"

#include "common/ALCAppConfig.h"
#include "common/ALCAppDefinition.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/settings/ALCUserPreferenceSetting.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "common/config/style/ALCCssRuleStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/ALCStringUtils.h"
#include "common/writer/HtmlAttribute.h"
#include "common/writer/MarkupSanitizer.h"
#include "common/writingsystem/ALCWritingSystem.h"

#include <array>

namespace {

constexpr std::string_view kBodySettings = "body.settings";
constexpr std::string_view kBodySettingsList = "body.settings-list";

// Only the two values go through appendAttributeValue; the quotes around them are written here, so
// callers pass bare values.
std::string imageTag(std::string_view id, std::string_view source) {
    std::string tag = "<span><img id=\"";
    vellumry::html::appendAttributeValue(tag, id);
    tag += "\" src=\"";
    vellumry::html::appendAttributeValue(tag, source);
    tag += "\" /></span>";
    return tag;
}

// Joins prefix and number, so "I-" and 12 give "I-12". A prefix must be exactly two characters
// long, because the page scripts get the index back with substring(2).
std::string indexedId(std::string_view prefix, std::size_t index) {
    return std::string(prefix) + std::to_string(index);
}

} // namespace

ALCSettingsScreenWriter::ALCSettingsScreenWriter(ALCAppDefinition& app) : mApp(app) {}

// The id is looked up first and the result sanitized afterwards, so the sanitizing covers the text
// that goes into the page. Callers place the returned markup in a block as it is.
std::string ALCSettingsScreenWriter::shownText(std::string_view id) const {
    return vellumry::html::sanitizeMarkup(mApp.getString(id));
}

ALCAppConfig& ALCSettingsScreenWriter::getConfig() {
    return mApp.getAppConfig();
}

// The theme is read on every call. The markup and the script of one page agree on their images
// only if the theme stays the same while that page is written.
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

void ALCSettingsScreenWriter::writePageHead(std::string_view bodyClass, std::string_view scriptElement) {
    startHtml();
    ScriptSources sources;
    // The policy is made from the script element's text, so writeScriptAndEndPage must receive
    // this same string. A script changed in between would not be the one the policy was made for.
    sources.addScriptElement(scriptElement);
    startHeadWithPolicy(contentSecurityPolicy(sources));
    addMetaTurnOffZoom();
    startStyle();
    // Appends bare rules without a style element of its own, so it has to run between startStyle
    // and endStyle.
    writeCssElements();
    endStyle();
    endHead();
    startBody(bodyClass);
}

// Runs the given member function on this object with a string of its own, not the page's builder.
// That way the whole element exists before the head is written.
std::string ALCSettingsScreenWriter::scriptElement(void (ALCSettingsScreenWriter::*writeScript)(std::string&)
                                                       const) const {
    std::string element;
    addLine(element, "<script>");
    (this->*writeScript)(element);
    addLine(element, "</script>");
    return element;
}

void ALCSettingsScreenWriter::writeScriptAndEndPage(std::string_view scriptElement) {
    // The script looks up blocks and attaches its listeners as soon as it runs, so it has to
    // follow the body's markup; earlier in the page it would find no blocks.
    getHtmlStringBuilder() += scriptElement;
    endBody();
    endHtml();
}

// Walks the settings in their stored order, and the position becomes the number in the ids. The
// view must therefore resolve "I-4" against the same list in the same order.
std::string ALCSettingsScreenWriter::writeSettingsScreen() {
    const std::string script = scriptElement(&ALCSettingsScreenWriter::writeJavaScriptAtEndOfSettingsScreen);
    writePageHead("settings", script);
    ALCUserPreferenceSettings& settings = getConfig().getUserPreferenceSettings();
    bool firstInGroup = true;
    std::string previousCategory;
    for (std::size_t index = 0; index < settings.size(); ++index) {
        ALCUserPreferenceSetting& setting = *settings.get(index);
        // Has to come before the checkbox state and the list entry are read below. The default is
        // stored in the setting itself, and a setting that has no default gets an empty string.
        if (!setting.hasValue()) {
            setting.setValue(setting.getDefaultValue().value_or(""));
        }
        const std::string category = setting.hasCategory() ? setting.getCategory() : "";
        // Compares category ids, not their shown text, and only with the last heading written.
        // Categories A, A, blank, A, B give the headings A and B, since a blank one leaves
        // previousCategory alone. Settings are not regrouped, so A, B, A writes the heading A
        // twice.
        if (ALCStringUtils::isNotBlank(category) && category != previousCategory) {
            addLine(div("settings-category", shownText(category)));
            previousCategory = category;
            firstInGroup = true;
        }
        const bool isCheckbox = setting.getType() == ALCUserPreferenceSettingType::CHECKBOX;
        // The first block on the page and the first one after a heading get no separator.
        // "settings-item" must stay a class name of its own, because the script picks the blocks
        // to listen on by it.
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
        addLine(div("settings-title", shownText(setting.getTitle())));
        // A summary of its own wins; a list setting without one shows its current entry instead.
        // If the text is blank no block is written, so changeSummary can address only settings
        // whose "S-" block is on the page.
        std::string summary;
        if (setting.hasSummary()) {
            summary = shownText(setting.getSummary());
        } else if (setting.getType() == ALCUserPreferenceSettingType::LIST) {
            summary = shownText(setting.getEntry());
        }
        if (ALCStringUtils::isNotBlank(summary)) {
            addLine(div("settings-summary", indexedId("S-", index), summary));
        }
        addLine(endDiv());
        firstInGroup = false;
    }
    writeScriptAndEndPage(script);
    return getHtml();
}

std::string ALCSettingsScreenWriter::writeListSelector(const ALCUserPreferenceSetting& setting) {
    const std::string script = scriptElement(&ALCSettingsScreenWriter::writeJavaScriptAtEndOfListSelector);
    writePageHead("settings-list", script);
    addLine(div("settings-list-title", shownText(setting.getTitle())));
    const std::string currentEntry = setting.getEntry();
    // A tap reports nothing but a position in this list, so the entries are written one for one,
    // in order and without filtering.
    const std::vector<std::string>& entries = setting.getEntries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        addLine(startDiv("settings-list-entry", indexedId("L-", index)));
        addLine(startDiv("settings-radio-left"));
        // Compares the stored entries before translation. An empty current entry checks nothing,
        // even when the list holds an empty entry, and two equal entries would both be drawn as
        // checked.
        addLine(imageTag(indexedId("R-", index), getRadioButtonImageFilename(entries[index] == currentEntry &&
                                                                             !currentEntry.empty())));
        addLine(endDiv());
        addLine(div("settings-list-entry-name", shownText(entries[index])));
        addLine(endDiv());
    }
    writeScriptAndEndPage(script);
    return getHtml();
}

// --- Styles --------------------------------------------------------------------------------------------

void ALCSettingsScreenWriter::writeCssElements() {
    ALCAppConfig& config = getConfig();
    writeFontsToCss(config.getFonts(), getFontDir(), config.isQuillmereLoaded(), getHtmlStringBuilder());
    ALCStyles& styles = config.getStyles();
    // Changes the two body styles in the configuration's own style list, and must do so before the
    // loop below prints the rules. Without an interface language, or when a style is absent,
    // nothing is changed or created.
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
        // Keeps a style when "settings" occurs anywhere in its name, as in "body.settings-list",
        // unless it is a section heading or a user interface style.
        if (style.isStylesSectionHeading() || style.isUserInterfaceStyle() ||
            style.getName().find("settings") == std::string::npos) {
            continue;
        }
        addLine(style.getCssRule(&config.getColorDefs(), config.getCurrentColorTheme(), ALCCssRuleStyle::SINGLE_LINE,
                                 scratch));
    }
}

// --- Page scripts -----------------------------------------------------------------------------------------

void ALCSettingsScreenWriter::writeFindIndexLines(std::string& builder) {
    // Climbs from the tapped element to the nearest one with an id: the
    // block of the setting or entry, or an image inside it.
    addLine(builder, "    var element = e.target;");
    addLine(builder, "    while (element && !element.id) {");
    addLine(builder, "        element = element.parentNode;");
    addLine(builder, "    }");
    // Above the document parentNode is null, which ends the climb. These lines are pasted into the
    // body of onClickItem, so the return leaves that handler and no address is requested.
    addLine(builder, "    if (!element) {");
    addLine(builder, "        return;");
    addLine(builder, "    }");
    // Turns "C-12" into "12". The result is a string and not a number, and the code that follows
    // in both handlers relies on the variable name "index".
    addLine(builder, "    var index = element.id.substring(2);");
}

void ALCSettingsScreenWriter::writeJavaScriptAtEndOfSettingsScreen(std::string& builder) const {
    addLine(builder, "function onClickItem(e) {");
    writeFindIndexLines(builder);
    // Puts the block's prefix back on, because the nearest id may belong to the image or the
    // summary: a tap on "C-3" or "S-3" still asks for "I-3".
    addLine(builder, "    window.location = 'I-' + index;");
    addLine(builder, "}");
    addLine(builder, "function changeCheckbox(index, value) {");
    addLine(builder, "    var image = document.getElementById('C-' + index);");
    addLine(builder, "    if (value) {");
    // Both file names are fixed when the page is written, so the page keeps its theme's images
    // until it is written again.
    addLine(builder, "        image.src = '" + getCheckboxImageFilename(true) + "';");
    addLine(builder, "    } else {");
    addLine(builder, "        image.src = '" + getCheckboxImageFilename(false) + "';");
    addLine(builder, "    }");
    addLine(builder, "}");
    addLine(builder, "function changeSummary(index, value) {");
    addLine(builder, "    document.getElementById('S-' + index).innerHTML = value;");
    addLine(builder, "}");
    // Only the setting blocks listen: a tap anywhere inside one bubbles to
    // it and asks for its address once.
    addLine(builder, "var divs = document.getElementsByTagName('div');");
    addLine(builder, "for (var i = 0; i < divs.length; i++) {");
    addLine(builder, "    if (divs[i].classList.contains('settings-item')) {");
    addLine(builder, "        divs[i].addEventListener('click', onClickItem, false);");
    addLine(builder, "    }");
    addLine(builder, "}");
}

void ALCSettingsScreenWriter::writeJavaScriptAtEndOfListSelector(std::string& builder) const {
    addLine(builder, "function onClickItem(e) {");
    writeFindIndexLines(builder);
    addLine(builder, "    var images = document.getElementsByTagName('img');");
    addLine(builder, "    for (var i = 0; i < images.length; i++) {");
    // The page holds one image per entry, in entry order, so image i is the one with the id "R-" +
    // i. The loose == matters: i is a number and index a string, so 2 matches "2", while === would
    // uncheck every button.
    addLine(builder, "        changeRadioButton(i, i == index);");
    addLine(builder, "    }");
    // Navigation waits 100 ms, until after this handler has returned, which lets the browser draw
    // the newly checked button first.
    addLine(builder, "    setTimeout(function() { onItemSelected(index); }, 100);");
    addLine(builder, "}");
    addLine(builder, "function onItemSelected(index) {");
    addLine(builder, "    window.location = 'L-' + index;");
    addLine(builder, "}");
    addLine(builder, "function changeRadioButton(index, value) {");
    addLine(builder, "    var image = document.getElementById('R-' + index);");
    addLine(builder, "    if (value) {");
    addLine(builder, "        image.src = '" + getRadioButtonImageFilename(true) + "';");
    addLine(builder, "    } else {");
    addLine(builder, "        image.src = '" + getRadioButtonImageFilename(false) + "';");
    addLine(builder, "    }");
    addLine(builder, "}");
    // Only the entry blocks listen (the entry's name block does not), so a
    // tap selects the entry once.
    addLine(builder, "var divs = document.getElementsByTagName('div');");
    addLine(builder, "for (var i = 0; i < divs.length; i++) {");
    addLine(builder, "    if (divs[i].classList.contains('settings-list-entry')) {");
    addLine(builder, "        divs[i].addEventListener('click', onClickItem, false);");
    addLine(builder, "    }");
    addLine(builder, "}");
}
