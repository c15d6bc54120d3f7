/*
 * Builds a new handler on each call, bound to the relationships given to setData.
 */
#include "builder/docx/ALSDocxRelsParser.h"

#include "builder/docx/ALSDocxRelsHandler.h"

std::unique_ptr<ALCXmlHandler> ALSDocxRelsParser::createHandler() {
    auto handler = std::make_unique<ALSDocxRelsHandler>();
    handler->setData(mData);
    return handler;
}
