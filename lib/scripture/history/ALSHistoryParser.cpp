/*
 * Reads a history file in two stages. createHandler sets up an empty window sized to the history's
 * cap, which the handler fills during the reading; parseEnded then turns the surviving texts into
 * dates and references and appends them to the history.
 */
#include "scripture/history/ALSHistoryParser.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "scripture/history/ALSHistory.h"

#include <algorithm>
#include <string>

std::unique_ptr<ALCXmlHandler> ALSHistoryParser::createHandler() {
    mWindow = ALSHistoryWindow();
    if (mHistory != nullptr) {
        // Without a history the capacity stays 0, so every item read counts as cut.
        mWindow.capacity = static_cast<std::size_t>(std::max(mHistory->getMaxItems(), 0));
    }
    mLeftOutItems = 0;
    auto handler = std::make_unique<ALSHistoryHandler>();
    // The handler writes into this member, so the parser must stay in place while reading.
    handler->setWindow(&mWindow);
    return handler;
}

void ALSHistoryParser::parseEnded() {
    if (mWindow.olderItems > 0) {
        vellumry::log::write("History file holds " + std::to_string(mWindow.olderItems) +
                             " items more than the history keeps; the newest are read");
    }
    for (ALSWrittenHistoryItem& written : mWindow.items) {
        const std::optional<ALCDateUtils::Date> date =
            written.date && ALCStringUtils::isNotBlank(*written.date)
                ? ALCDateUtils::parseDate(*written.date, ALSHistoryItem::DATE_FORMAT)
                : std::nullopt;
        // An absent, blank or unreadable date leaves the item out; the rest are still taken.
        if (!date || mHistory == nullptr) {
            ++mLeftOutItems;
            continue;
        }
        ALSReference reference(written.reference);
        // A text the reference reads differently (or not at all) is written
        // back as it came, never as a different place at each save.
        std::optional<std::string> keptText;
        if (reference.getUsfmReferenceString() != written.reference) {
            keptText = std::move(written.reference);
        }
        mHistory->addItem(*date, std::move(reference), std::move(keptText));
    }
    // Only the texts are released; olderItems stays for getCutItems.
    mWindow.items.clear();
}
