/*
 * Makes the handler that puts what is parsed into this parser's content.
 */
#include "builder/epub/ALCEpubContentParser.h"

#include "builder/epub/ALCEpubContentHandler.h"

std::unique_ptr<ALCXmlHandler> ALCEpubContentParser::createHandler() {
    auto handler = std::make_unique<ALCEpubContentHandler>();
    handler->setData(mContent);
    return handler;
}
