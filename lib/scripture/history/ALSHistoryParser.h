#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALSHistory;

// Reads the text of a history file into the history it is given, adding to
// what the history holds.
class ALSHistoryParser : public ALCXmlParser {
public:
    ALSHistoryParser() = default;

    // Must be set before parse; the history must outlive the reading.
    void setHistory(ALSHistory* history) { mHistory = history; }
    ALSHistory* getHistory() const { return mHistory; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSHistory* mHistory = nullptr;
};
