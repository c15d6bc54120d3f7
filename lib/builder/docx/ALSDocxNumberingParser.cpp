/*
 * Builds a new handler on each call, bound to the definitions given to setData.
 */
#include "builder/docx/ALSDocxNumberingParser.h"

#include "builder/docx/ALSDocxNumberingHandler.h"

std::unique_ptr<ALCXmlHandler> ALSDocxNumberingParser::createHandler() {
    auto handler = std::make_unique<ALSDocxNumberingHandler>();
    handler->setData(mData);
    return handler;
}
