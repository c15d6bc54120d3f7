#include "common/ldml/ALCLdmlParser.h"

#include "common/ldml/ALCLdmlHandler.h"

std::unique_ptr<ALCXmlHandler> ALCLdmlParser::createHandler() {
    auto handler = std::make_unique<ALCLdmlHandler>();
    handler->setLdml(*mLdml);
    return handler;
}
