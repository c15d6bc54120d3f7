#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALSWendrickProjectSettings;

// Reads a translation-editor project's settings file into the settings set first.
class ALSWendrickProjectSettingsParser : public ALCXmlParser {
public:
    ALSWendrickProjectSettingsParser() = default;

    void setProjectSettings(ALSWendrickProjectSettings* settings) { mSettings = settings; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSWendrickProjectSettings* mSettings = nullptr;
};
