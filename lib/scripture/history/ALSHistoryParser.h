#pragma once

#include "common/xml/ALCXmlParser.h"
#include "scripture/history/ALSHistoryHandler.h"

#include <cstddef>
#include <memory>

class ALSHistory;

// Reads the text of a history file into the history it is given, adding to
// what the history holds. Of a file longer than the history's cap only the
// newest items are read; the older ones are counted as cut. Items it cannot
// take are counted as left out. A file with either kind is kept before
// anything replaces it.
//
// The items are handed to the history when the reading ends, also when a
// fault ends it early: the history then holds the newest items before the
// fault.
class ALSHistoryParser : public ALCXmlParser {
public:
    ALSHistoryParser() = default;

    // Must be set before parse; the history must outlive the reading.
    void setHistory(ALSHistory* history) { mHistory = history; }
    ALSHistory* getHistory() const { return mHistory; }
    // The items of the last parse that were left out (no usable date).
    std::size_t getLeftOutItems() const { return mLeftOutItems; }
    // The items of the last parse older than the newest the history keeps.
    std::size_t getCutItems() const { return mWindow.olderItems; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;
    void parseEnded() override;

private:
    ALSHistory* mHistory = nullptr;
    ALSHistoryWindow mWindow;
    std::size_t mLeftOutItems = 0;
};
