#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <cstddef>
#include <string>

class ALSHistory;

// Adds each "history-item" of a history file to the history, in file order.
// An item whose date is missing or is no "yyyy-MM-dd HH:mm:ss" date is
// skipped and counted; one without a "ref" gives a reference with no fields.
// A "ref" that would be written back differently is kept as written.
class ALSHistoryHandler : public ALCXmlHandler {
public:
    ALSHistoryHandler() = default;

    void setHistory(ALSHistory* history) { mHistory = history; }
    // Counts the items skipped; may be null.
    void setLeftOutCounter(std::size_t* counter) { mLeftOut = counter; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALSHistory* mHistory = nullptr;
    std::size_t* mLeftOut = nullptr;
};
