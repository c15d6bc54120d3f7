#pragma once

#include "common/xml/ALCXmlParser.h"

#include <cstddef>
#include <memory>

class ALSHistory;

// Reads the text of a history file into the history it is given, adding to
// what the history holds. Items it cannot take are counted, so that a file
// holding them is kept before anything replaces it.
class ALSHistoryParser : public ALCXmlParser {
public:
    ALSHistoryParser() = default;

    // Must be set before parse; the history must outlive the reading.
    void setHistory(ALSHistory* history) { mHistory = history; }
    ALSHistory* getHistory() const { return mHistory; }
    // The items of the last parse that were left out (no usable date).
    std::size_t getLeftOutItems() const { return mLeftOutItems; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSHistory* mHistory = nullptr;
    std::size_t mLeftOutItems = 0;
};
