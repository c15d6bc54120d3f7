/*
 * Builds a new handler on each call, bound to the properties given to setData.
 */
#include "builder/docx/ALSDocxPropsParser.h"

#include "builder/docx/ALSDocxPropsHandler.h"

std::unique_ptr<ALCXmlHandler> ALSDocxPropsParser::createHandler() {
    auto handler = std::make_unique<ALSDocxPropsHandler>();
    handler->setData(mData);
    return handler;
}
