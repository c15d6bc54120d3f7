#include "scripture/parser/config/ALSConfigParser.h"

// locals
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "scripture/parser/config/ALSScriptureConfigHandler.h"

// std
#include <sstream>
#include <utility>

std::unique_ptr<ALCXmlHandler> ALSConfigParser::createHandler() {
    auto handler = std::make_unique<ALSScriptureConfigHandler>();
    handler->setLibrary(mLibrary);
    handler->setAndroidVersion(mAndroidVersion);
    handler->setLeftOutLog(mLeftOut);
    return handler;
}

bool ALSConfigParser::readAppDefinition(ALSAppLibrary& library, std::string_view appDefinition,
                                        std::string* errorMessage) {
    ALSFactoryCommon::initLibraryForAppDefinition(library, appDefinition);
    return readIntoFreshLibrary(library, appDefinition, errorMessage);
}

bool ALSConfigParser::readIntoFreshLibrary(ALSAppLibrary& library, std::string_view appDefinition,
                                           std::string* errorMessage, std::vector<vellumry::Result>* leftOut) {
    ALSConfigParser parser;
    parser.setLibrary(&library);
    parser.mLeftOut = leftOut;
    parser.setInputStream(std::make_unique<std::istringstream>(std::string(appDefinition)));
    const bool read = parser.parse();
    if (!read && errorMessage != nullptr) {
        *errorMessage = parser.getErrorMessage().value_or(std::string());
    }
    return read;
}
