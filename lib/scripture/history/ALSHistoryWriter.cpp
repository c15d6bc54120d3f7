/*
 * Writes one line per history item, in the history's own order, into the inherited buffer and
 * returns the whole as text.
 */
#include "scripture/history/ALSHistoryWriter.h"

#include "scripture/history/ALSHistory.h"


std::string ALSHistoryWriter::getHistoryXml(const ALSHistory& history) {
    clear();
    addLine(R"(<?xml version="1.0" encoding="utf-8"?>)");
    addLine("<history>");
    for (const ALSHistoryItem& item : history) {
        std::string line = "<history-item";
        if (item.hasDate()) {
            // The fixed locale keeps the date's form independent of the interface language.
            const std::string date =
                ALCDateUtils::formatDate(*item.getDate(), ALSHistoryItem::DATE_FORMAT, "en_US");
            line += " date=\"" + encodeAttributeForXml(date) + "\"";
        }
        // The kept text goes before the reference's own form, so an entry that was read
        // differently returns to the file unchanged. An item with neither gets no ref.
        if (item.getWrittenReference()) {
            line += " ref=\"" + encodeAttributeForXml(*item.getWrittenReference()) + "\"";
        } else if (item.hasReference()) {
            line += " ref=\"" + encodeAttributeForXml(item.getReference()->getUsfmReferenceString()) + "\"";
        }
        line += "/>";
        addLine(1, line);
    }
    addLine("</history>");
    return getXmlAsString();
}
