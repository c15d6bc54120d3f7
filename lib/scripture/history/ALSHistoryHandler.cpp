#include "scripture/history/ALSHistoryHandler.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/history/ALSHistory.h"

void ALSHistoryHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (name != "history-item" || mHistory == nullptr) {
        return;
    }
    const std::optional<std::string> date = attributes.getValue("date");
    const std::optional<ALCDateUtils::Date> parsed =
        date && ALCStringUtils::isNotBlank(*date) ? ALCDateUtils::parseDate(*date, ALSHistoryItem::DATE_FORMAT)
                                                  : std::nullopt;
    if (!parsed) {
        if (mLeftOut != nullptr) {
            ++*mLeftOut;
        }
        return;
    }
    const std::string written = attributes.getValue("ref").value_or("");
    ALSReference reference(written);
    // A text the reference reads differently (or not at all) is written
    // back as it came, never as a different place at each save.
    std::optional<std::string> keptText;
    if (reference.getUsfmReferenceString() != written) {
        keptText = written;
    }
    mHistory->addItem(*parsed, std::move(reference), std::move(keptText));
}

void ALSHistoryHandler::onEndElement(const std::string&, const std::string&) {}
