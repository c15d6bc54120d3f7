#include "builder/parser/dbl/ALSDblMetadataParser.h"

#include "builder/parser/dbl/ALSDblMetadataHandler.h"

std::unique_ptr<ALCXmlHandler> ALSDblMetadataParser::createHandler() {
    auto handler = std::make_unique<ALSDblMetadataHandler>();
    handler->setMetadata(mMetadata);
    return handler;
}
