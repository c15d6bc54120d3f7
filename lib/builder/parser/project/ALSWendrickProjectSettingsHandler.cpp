#include "builder/parser/project/ALSWendrickProjectSettingsHandler.h"

#include "builder/parser/project/ALSWendrickProjectSettings.h"

void ALSWendrickProjectSettingsHandler::onEndElement(const std::string& name, const std::string& text) {
    if (mSettings != nullptr && name != "ScriptureText") {
        mSettings->setValue(name, text);
    }
}
