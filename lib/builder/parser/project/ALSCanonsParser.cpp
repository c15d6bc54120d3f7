#include "builder/parser/project/ALSCanonsParser.h"

#include "builder/parser/project/ALSCanonsHandler.h"

std::unique_ptr<ALCXmlHandler> ALSCanonsParser::createHandler() {
    auto handler = std::make_unique<ALSCanonsHandler>();
    handler->setCanons(mCanons);
    return handler;
}
