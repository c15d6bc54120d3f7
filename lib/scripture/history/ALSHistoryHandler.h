#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

// One "history-item" of a history file as written: its "date" and "ref"
// attributes, not read yet.
struct ALSWrittenHistoryItem {
    std::optional<std::string> date;
    std::string reference;
};

// The newest items of a history file, as written, in file order: as many as
// the history keeps, and the count of older ones that fell out. Only these
// items are read into places, so that a file of any length is read in time
// proportional to its size.
struct ALSHistoryWindow {
    std::size_t capacity = 0;
    std::deque<ALSWrittenHistoryItem> items;
    std::size_t olderItems = 0;

    void add(ALSWrittenHistoryItem item);
};

// Collects each "history-item" of a history file into the window, in file
// order.
class ALSHistoryHandler : public ALCXmlHandler {
public:
    ALSHistoryHandler() = default;

    // Must be set before the reading; may be null.
    void setWindow(ALSHistoryWindow* window) { mWindow = window; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALSHistoryWindow* mWindow = nullptr;
};
