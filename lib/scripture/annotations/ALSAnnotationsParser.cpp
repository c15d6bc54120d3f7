#include "scripture/annotations/ALSAnnotationsParser.h"

#include "scripture/annotations/ALSAnnotationsHandler.h"

std::unique_ptr<ALCXmlHandler> ALSAnnotationsParser::createHandler() {
    auto handler = std::make_unique<ALSAnnotationsHandler>();
    handler->setAnnotations(mAnnotations);
    mLeftOutItems = 0;
    handler->setLeftOutCounter(&mLeftOutItems);
    return handler;
}
