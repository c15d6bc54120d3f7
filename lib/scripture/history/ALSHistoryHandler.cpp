#include "scripture/history/ALSHistoryHandler.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/history/ALSHistory.h"

void ALSHistoryHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (name != "history-item" || mHistory == nullptr) {
        return;
    }
    const std::optional<std::string> date = attributes.getValue("date");
    if (!date || ALCStringUtils::isBlank(*date)) {
        return;
    }
    const std::optional<ALCDateUtils::Date> parsed = ALCDateUtils::parseDate(*date, ALSHistoryItem::DATE_FORMAT);
    if (parsed) {
        mHistory->addItem(*parsed, ALSReference(attributes.getValue("ref").value_or("")));
    }
}

void ALSHistoryHandler::onEndElement(const std::string&, const std::string&) {}
