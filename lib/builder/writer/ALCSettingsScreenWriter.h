#pragma once

#include "common/writer/ALCBaseWriter.h"

#include <string>
#include <string_view>

class ALCAppConfig;
class ALCAppDefinition;
class ALCUserPreferenceSetting;

// Writes the app definition's user-preference settings as pages for a web
// view: the settings screen, every setting under its category heading with a
// checkbox image for on/off settings and a summary line, and the list
// selector of one list setting, with a radio-button image per choice.
//
// A tap asks the view for the address "I-" + the setting's index (settings
// screen) or "L-" + the entry's index (list selector), once per tap. The
// view updates the page through changeCheckbox, changeSummary and
// changeRadioButton. Images are named bare; the page's base address must
// reach them.
class ALCSettingsScreenWriter : public ALCBaseWriter {
public:
    // The app definition must outlive the writer. Writing a settings screen
    // gives every setting without a value its default, and either page may set
    // the font family of "body.settings" and "body.settings-list" to the
    // interface language's.
    explicit ALCSettingsScreenWriter(ALCAppDefinition& app);

    std::string writeSettingsScreen();
    // The setting must be a list setting.
    std::string writeListSelector(const ALCUserPreferenceSetting& setting);

    // The white images for the colour theme "Dark", the black ones otherwise.
    std::string getCheckboxImageFilename(bool checked) const;
    std::string getRadioButtonImageFilename(bool checked) const;

    void writeCssElements();
    // The lines of each page's script, appended to the builder.
    void writeJavaScriptAtEndOfSettingsScreen(std::string& builder) const;
    void writeJavaScriptAtEndOfListSelector(std::string& builder) const;

private:
    ALCAppConfig& getConfig();
    // The app definition's text of that id, with only the markup a page may
    // show.
    std::string shownText(std::string_view id) const;
    // The head with the policy that lets the page run its script element,
    // and nothing else.
    void writePageHead(std::string_view bodyClass, std::string_view scriptElement);
    // The page's script element from the lines its writer gives.
    std::string scriptElement(void (ALCSettingsScreenWriter::*writeScript)(std::string&) const) const;
    void writeScriptAndEndPage(std::string_view scriptElement);
    // The script lines that find the index of a tapped block: the nearest
    // element, from the target outwards, that has an id.
    static void writeFindIndexLines(std::string& builder);

    ALCAppDefinition& mApp;
};
