/*
 * Checks the HTML pages ALCSettingsScreenWriter makes for an app's user settings: the screen that
 * lists them all and the selector that offers the entries of one list setting. The fixture holds
 * an app model with English strings, and the tests add checkbox and list settings to it and look
 * for pieces of the page. Element ids tie the parts together: a letter for the kind of element and
 * a number counted from 0. The last tests run the page's own script in node and read what it asks
 * for and which elements it changes.
 */
#include "builder/writer/ALCSettingsScreenWriter.h"

#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/settings/ALCUserPreferenceSetting.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "common/config/style/ALCStyles.h"
#include "common/writingsystem/ALCWritingSystem.h"
#include "support/HtmlStructure.h"
#include "support/TestData.h"
#include "support/TestAppModel.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::isWellFormedPage;
using vellumry::test::TestAppDefinition;

namespace {

// An app model with interface strings in English, whose settings the tests add.
class SettingsPage : public ::testing::Test {
protected:
    void SetUp() override {
        ALCTranslationMappings& strings = app.getConfig().getTranslationMappings();
        for (const char* id : {"Cat_Text", "Cat_Audio", "Title_Verses", "Title_Speed", "Summary_Verses",
                               "Entry_Slow", "Entry_Fast"}) {
            // The text is whatever follows the first underscore plus " text", so Cat_Audio becomes
            // "Audio text". A page showing an id in place of its text is thus easy to tell apart.
            strings.addOrModifyTranslation("en", id, std::string(id).substr(std::string(id).find('_') + 1) + " text");
        }
        app.installInterfaceStrings();
    }

    ALCUserPreferenceSetting& addCheckbox(const char* category, const char* value) {
        ALCUserPreferenceSetting& setting = settings().add(ALCUserPreferenceSettingType::CHECKBOX);
        setting.setCategory(category);
        setting.setTitle("Title_Verses");
        setting.setDefaultValue("false");
        // A null value leaves the setting without one, which is not the same as setting an empty
        // value.
        if (value != nullptr) {
            setting.setValue(value);
        }
        return setting;
    }

    ALCUserPreferenceSetting& addList(const char* category, const char* value) {
        ALCUserPreferenceSetting& setting = settings().add(ALCUserPreferenceSettingType::LIST);
        setting.setCategory(category);
        setting.setTitle("Title_Speed");
        // Entries and values belong together by position: Entry_Slow stands for 0.5 and Entry_Fast
        // for 2.0. The default of 2.0 therefore means the second entry.
        setting.setEntries({"Entry_Slow", "Entry_Fast"});
        setting.setValues({"0.5", "2.0"});
        setting.setDefaultValue("2.0");
        if (value != nullptr) {
            setting.setValue(value);
        }
        return setting;
    }

    // Hands out the model's own list, so what the add functions put in is what the next page
    // shows.
    ALCUserPreferenceSettings& settings() { return app.getConfig().getUserPreferenceSettings(); }

    std::string settingsScreen() { return ALCSettingsScreenWriter(app).writeSettingsScreen(); }

    static bool contains(const std::string& html, const std::string& text) {
        return html.find(text) != std::string::npos;
    }

    // The class attributes of the page's category headings and setting blocks, in order.
    static std::vector<std::string> blockClasses(const std::string& html) {
        std::vector<std::string> classes;
        for (std::size_t at = html.find("<div class=\"settings-"); at != std::string::npos;
             at = html.find("<div class=\"settings-", at + 1)) {
            // Steps over the 12 characters of the opening div up to the first letter of the class
            // attribute, which then runs to the next quote.
            const std::size_t start = at + 12;
            const std::string name = html.substr(start, html.find('"', start) - start);
            // The search also stops at titles, summaries and other inner parts, which are dropped
            // here. Items are matched by their beginning, because further classes such as
            // settings-separator and checkbox follow in the same attribute.
            if (name == "settings-category" || name.starts_with("settings-item")) {
                classes.push_back(name);
            }
        }
        return classes;
    }

    TestAppDefinition app;
};

} // namespace

// A setting without a category stays in the group before it: it gets no heading, and Cat_Text
// after it does not get a second one. At the top of the page such a setting simply has no heading
// above it. The separator is left out for the first block of the page and for the first after a
// heading.
TEST_F(SettingsPage, aCategoryHeadingStandsWhereTheCategoryChangesAndTheFirstBlockOfAGroupHasNoSeparator) {
    struct Case {
        std::vector<const char*> categories;
        std::vector<std::string> classes;
    };
    const Case cases[] = {
        {{"Cat_Text", "Cat_Text", "Cat_Audio"},
         {"settings-category", "settings-item checkbox", "settings-item settings-separator checkbox",
          "settings-category", "settings-item checkbox"}},
        {{"Cat_Text", "", "Cat_Text"},
         {"settings-category", "settings-item checkbox", "settings-item settings-separator checkbox",
          "settings-item settings-separator checkbox"}},
        {{"", "Cat_Text"}, {"settings-item checkbox", "settings-category", "settings-item checkbox"}},
    };
    for (const Case& c : cases) {
        TestAppDefinition fresh;
        // Trades the filled list of the previous case for an empty one, while the app keeps the
        // strings installed by SetUp.
        std::swap(app.getConfig().getUserPreferenceSettings(), fresh.getConfig().getUserPreferenceSettings());
        for (const char* category : c.categories) {
            addCheckbox(category, "true");
        }
        const std::string html = settingsScreen();
        EXPECT_EQ(blockClasses(html), c.classes);
        EXPECT_TRUE(contains(html, "\n<div class=\"settings-category\">Text text</div>\n"));
    }
}

// TRUE counts as true, and a word such as "no" shows the outlined box. The numbers in I-0, C-0 and
// C-1 follow the order of the settings.
TEST_F(SettingsPage, aCheckboxShowsItsValueInAnyCaseOfTrue) {
    addCheckbox("Cat_Text", "TRUE");
    addCheckbox("Cat_Text", "no");
    const std::string html = settingsScreen();
    EXPECT_TRUE(contains(html, "<div class=\"settings-item checkbox\" id=\"I-0\">\n"
                               "<div class=\"settings-checkbox-right\">\n"
                               "<span><img id=\"C-0\" src=\"ic_checkbox_24_black.png\" /></span>\n"
                               "</div>\n"));
    EXPECT_TRUE(contains(html, "<img id=\"C-1\" src=\"ic_checkbox_outline_24_black.png\" />"));
}

TEST_F(SettingsPage, aListSettingsSummaryIsItsOwnOrElseTheEntryOfItsValue) {
    addList("Cat_Audio", "0.5");
    addList("Cat_Audio", "9.9");
    addList("Cat_Audio", "2.0").setSummary("Summary_Verses");
    const std::string html = settingsScreen();
    EXPECT_TRUE(contains(html, "\n<div class=\"settings-summary\" id=\"S-0\">Slow text</div>\n"));
    EXPECT_FALSE(contains(html, "id=\"S-1\""));
    EXPECT_TRUE(contains(html, "\n<div class=\"settings-summary\" id=\"S-2\">Verses text</div>\n"));
    EXPECT_TRUE(contains(html, "\n<div class=\"settings-title\">Speed text</div>\n"));
}

// Writing the page changes the model: the default is stored as the setting's value, so the setting
// is no longer without one afterwards.
TEST_F(SettingsPage, writingTheScreenGivesASettingWithoutAValueItsDefault) {
    ALCUserPreferenceSetting& setting = addList("Cat_Audio", nullptr);
    ASSERT_FALSE(setting.hasValue());
    EXPECT_TRUE(contains(settingsScreen(), "id=\"S-0\">Fast text</div>"));
    EXPECT_EQ(setting.getValue(), "2.0");
}

TEST_F(SettingsPage, theListSelectorChecksTheRadioButtonOfTheCurrentValueOnly) {
    struct Case {
        const char* value;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"2.0", "unchecked", "checked"},
        {"0.5", "checked", "unchecked"},
        {"7", "unchecked", "unchecked"},
    };
    for (const Case& c : cases) {
        // Each round adds one more setting to the same app, yet the ids start again at 0, because
        // in the selector the numbers count the entries of the one list passed in. A value such as
        // 7 that matches no entry leaves both buttons unchecked.
        const std::string html = ALCSettingsScreenWriter(app).writeListSelector(addList("Cat_Audio", c.value));
        EXPECT_TRUE(contains(html, "<body class=\"settings-list\">\n\n<div class=\"settings-list-title\">Speed text</div>\n"
                                   "<div class=\"settings-list-entry\" id=\"L-0\">\n"
                                   "<div class=\"settings-radio-left\">\n"
                                   "<span><img id=\"R-0\" src=\"ic_radio_button_" +
                                       std::string(c.first) + "_24_black.png\" /></span>\n</div>\n\n"
                                       "<div class=\"settings-list-entry-name\">Slow text</div>\n</div>\n"))
            << c.value;
        EXPECT_TRUE(contains(html, "<img id=\"R-1\" src=\"ic_radio_button_" + std::string(c.second) + "_24_black.png\""))
            << c.value;
        EXPECT_TRUE(isWellFormedPage(html));
    }
}

// The theme name is compared with its case, so "dark" gets the black images like any other theme
// tried here.
TEST_F(SettingsPage, onlyTheThemeDarkUsesTheWhiteImages) {
    struct Case {
        const char* theme;
        const char* suffix;
    };
    for (const Case& c : {Case{"Dark", "_white.png"}, Case{"dark", "_black.png"}, Case{"Normal", "_black.png"}}) {
        app.getConfig().setCurrentColorTheme(c.theme);
        // Created after the theme is set, so the outcome does not depend on when a writer reads
        // the theme.
        const ALCSettingsScreenWriter writer(app);
        for (const bool checked : {true, false}) {
            EXPECT_TRUE(writer.getCheckboxImageFilename(checked).ends_with(c.suffix)) << c.theme;
            EXPECT_TRUE(writer.getRadioButtonImageFilename(checked).ends_with(c.suffix)) << c.theme;
        }
    }
}

TEST_F(SettingsPage, theScreenIsAWellFormedPageWithItsStylesAndScript) {
    ALCStyles& styles = app.getConfig().getStyles();
    styles.addStyle("body.settings", "font-family: serif; color: #111111;");
    styles.addStyle("div.settings-title", "font-size: 18px;");
    // This style has a settings name but is in the ui category, and the plain body style has no
    // settings name. Neither may reach the page.
    styles.addStyle("ui.settings-bar", "color: red;").setCategory("ui");
    styles.addStyle("body", "color: black;");
    // Only the font-family of body.settings gives way to this font; the colour in the same style
    // must survive.
    app.getConfig().addInterfaceLanguage("en").setFontFamily("Interface Sans");
    addCheckbox("Cat_Text", "true");
    addList("Cat_Audio", "0.5");
    const std::string html = settingsScreen();
    EXPECT_TRUE(isWellFormedPage(html));
    EXPECT_TRUE(html.starts_with("<html>\n<head>\n<meta charset=\"utf-8\" />\n"));
    EXPECT_TRUE(contains(html, "<style type=\"text/css\">\n"));
    // The interface language's font replaces the body style's.
    EXPECT_TRUE(contains(html, "body.settings { font-family: Interface Sans; color: #111111; }"));
    EXPECT_TRUE(contains(html, "div.settings-title { font-size: 18px; }"));
    EXPECT_FALSE(contains(html, "ui.settings-bar"));
    EXPECT_FALSE(contains(html, "\nbody {"));
    EXPECT_TRUE(contains(html, "<body class=\"settings\">\n"));
    EXPECT_TRUE(html.ends_with("</script>\n</body>\n</html>\n"));
}

namespace {

// What the page's script asked for and how its images stand after the
// actions, as the runner prints it; GTEST_SKIP when node is not installed.
std::string runPageScript(const std::string& html, const std::vector<std::string>& actions) {
    // The folder and its files last until this function returns, so the output has to be read
    // before that.
    vellumry::test::TemporaryFolder folder;
    const auto page = folder.write("page.html", html);
    const auto output = folder.path() / "output.txt";
    // Paths and actions are put between single quotes for the shell and so must not contain one
    // themselves. The runner's path is a macro that has to be a string literal, as it is joined to
    // the text on either side.
    std::string command = "node '" VELLUMRY_PAGE_SCRIPT_RUNNER "' '" + page.string() + "'";
    for (const std::string& action : actions) {
        command += " '" + action + "'";
    }
    // Errors follow the normal output into the file, so a script that fails shows its message in
    // the EXPECT below. The order matters: with 2>&1 first, errors would still go to the console.
    command += " >'" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string printed = vellumry::test::readFile(output);
    EXPECT_EQ(status, 0) << printed;
    return printed;
}

// The addresses the page asked for, in order.
std::vector<std::string> requests(const std::string& printed) {
    std::vector<std::string> addresses;
    for (std::size_t at = printed.find("navigate "); at != std::string::npos; at = printed.find("navigate ", at + 1)) {
        // The word "navigate" and its space take 9 characters, and the address runs from there to
        // the line end: in "navigate I-0\n" the line feed is at 12, so 12 - 0 - 9 leaves the 3
        // characters of I-0.
        addresses.push_back(printed.substr(at + 9, printed.find('\n', at) - at - 9));
    }
    return addresses;
}

// Tests that run a page script ask this first and skip themselves, since runPageScript starts node
// without looking for it.
bool nodeIsInstalled() {
    return std::system("command -v node >/dev/null 2>&1") == 0;
}

} // namespace

// The page scripts run in a JavaScript engine over a model of the page's
// elements: a tap anywhere in a block asks for its address exactly once, and
// the page functions change what they name.
TEST_F(SettingsPage, theScreensScriptAsksOnceForTheTappedSettingAndUpdatesItsParts) {
    if (!nodeIsInstalled()) {
        GTEST_SKIP() << "node is not installed";
    }
    addCheckbox("Cat_Text", "true");
    addList("Cat_Audio", "0.5");
    const std::string html = settingsScreen();
    struct Case {
        const char* tap;
        const char* request;
    };
    // Whatever part of the block is tapped, the answer is the id of the whole block: the image C-0
    // leads to I-0 and the summary S-1 to I-1. The number after # picks one of several elements
    // with the same class, counted from 0.
    for (const Case& c : {Case{"tap:I-0", "I-0"}, Case{"tap:C-0", "I-0"}, Case{"tap:settings-title#0", "I-0"},
                          Case{"tap:settings-title#1", "I-1"}, Case{"tap:S-1", "I-1"}}) {
        // Comparing with a list of one address also catches a tap that is handled twice, once by
        // the inner element and once by the block around it.
        EXPECT_EQ(requests(runPageScript(html, {c.tap})), std::vector<std::string>{c.request}) << c.tap;
    }
    // Here the functions are called from outside, as opposed to a tap: they must change the image
    // and the summary but ask for no address.
    const std::string changed =
        runPageScript(html, {"call:changeCheckbox:0:false", "call:changeSummary:1:Fast text"});
    EXPECT_NE(changed.find("img C-0 ic_checkbox_outline_24_black.png\n"), std::string::npos) << changed;
    EXPECT_NE(changed.find("html S-1 Fast text\n"), std::string::npos) << changed;
    EXPECT_EQ(changed.find("navigate"), std::string::npos) << changed;
}

TEST_F(SettingsPage, theListSelectorsScriptMarksTheTappedEntryAndSelectsItOnce) {
    if (!nodeIsInstalled()) {
        GTEST_SKIP() << "node is not installed";
    }
    // The value 0.5 means that the first button starts out checked, so a tap on the second entry
    // has to change both images.
    const std::string html = ALCSettingsScreenWriter(app).writeListSelector(addList("Cat_Audio", "0.5"));
    for (const char* tap : {"tap:settings-list-entry-name#1", "tap:R-1", "tap:L-1"}) {
        const std::string printed = runPageScript(html, {tap});
        EXPECT_EQ(requests(printed), std::vector<std::string>{"L-1"}) << tap;
        // The two lines are matched as one text: the old choice is cleared and the new one marked
        // by the script itself, without a new page being written.
        EXPECT_NE(printed.find("img R-0 ic_radio_button_unchecked_24_black.png\n"
                               "img R-1 ic_radio_button_checked_24_black.png\n"),
                  std::string::npos)
            << printed;
    }
    // Each run loads the page afresh, so button 0 is checked again here and the call has something
    // to clear.
    const std::string changed = runPageScript(html, {"call:changeRadioButton:0:false"});
    EXPECT_NE(changed.find("img R-0 ic_radio_button_unchecked_24_black.png\n"), std::string::npos) << changed;
}
