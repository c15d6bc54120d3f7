#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <string>

class ALSWendrickProjectSettings;

// Stores the text of every element of a project settings file under the
// element's name; the document element `ScriptureText` holds them all and
// is not stored. Attributes are not read; a repeated element keeps its last
// text.
class ALSWendrickProjectSettingsHandler : public ALCXmlHandler {
public:
    explicit ALSWendrickProjectSettingsHandler(ALSWendrickProjectSettings* settings) : mSettings(settings) {}

protected:
    void onStartElement(const std::string&, const vellumry::XmlAttributes&) override {}
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALSWendrickProjectSettings* mSettings;
};
