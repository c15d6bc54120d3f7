#include "scripture/history/ALSHistoryParser.h"

#include "scripture/history/ALSHistoryHandler.h"

std::unique_ptr<ALCXmlHandler> ALSHistoryParser::createHandler() {
    auto handler = std::make_unique<ALSHistoryHandler>();
    handler->setHistory(mHistory);
    mLeftOutItems = 0;
    handler->setLeftOutCounter(&mLeftOutItems);
    return handler;
}
