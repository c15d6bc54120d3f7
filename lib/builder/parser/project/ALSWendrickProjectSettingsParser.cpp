#include "builder/parser/project/ALSWendrickProjectSettingsParser.h"

#include "builder/parser/project/ALSWendrickProjectSettingsHandler.h"

std::unique_ptr<ALCXmlHandler> ALSWendrickProjectSettingsParser::createHandler() {
    return std::make_unique<ALSWendrickProjectSettingsHandler>(mSettings);
}
