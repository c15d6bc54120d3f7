#include "builder/parser/project/ALSBookNamesParser.h"

#include "builder/parser/project/ALSBookNamesHandler.h"

std::unique_ptr<ALCXmlHandler> ALSBookNamesParser::createHandler() {
    auto handler = std::make_unique<ALSBookNamesHandler>();
    handler->setBookNames(mBookNames);
    return handler;
}
