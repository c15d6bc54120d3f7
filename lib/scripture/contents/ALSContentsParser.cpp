#include "scripture/contents/ALSContentsParser.h"

#include "scripture/contents/ALSContentsHandler.h"

std::unique_ptr<ALCXmlHandler> ALSContentsParser::createHandler() {
    auto handler = std::make_unique<ALSContentsHandler>();
    handler->setContents(mContents);
    return handler;
}
