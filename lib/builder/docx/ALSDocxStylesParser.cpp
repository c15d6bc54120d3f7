/*
 * Builds a new handler on each call, bound to the style list given to setData.
 */
#include "builder/docx/ALSDocxStylesParser.h"

#include "builder/docx/ALSDocxStylesHandler.h"

std::unique_ptr<ALCXmlHandler> ALSDocxStylesParser::createHandler() {
    auto handler = std::make_unique<ALSDocxStylesHandler>();
    handler->setData(mData);
    return handler;
}
