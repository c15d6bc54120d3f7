#include "builder/parser/usx/ALSUsxParser.h"

#include "builder/parser/usx/ALSUsxHandler.h"

std::unique_ptr<ALCXmlHandler> ALSUsxParser::createHandler() {
    auto handler = std::make_unique<ALSUsxHandler>();
    handler->setBook(mBook);
    handler->setMarkers(mMarkers);
    return handler;
}
