/*
 * Passes the raw attributes of each history-item to a window that drops its oldest entry when
 * full.
 */
#include "scripture/history/ALSHistoryHandler.h"

#include <utility>

void ALSHistoryWindow::add(ALSWrittenHistoryItem item) {
    // Without this case a capacity of 0 would equal the empty size below, and pop_front would run
    // on an empty deque.
    if (capacity == 0) {
        ++olderItems;
        return;
    }
    if (items.size() == capacity) {
        items.pop_front();
        ++olderItems;
    }
    items.push_back(std::move(item));
}

void ALSHistoryHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (name != "history-item" || mWindow == nullptr) {
        return;
    }
    mWindow->add({attributes.getValue("date"), attributes.getValue("ref").value_or("")});
}

void ALSHistoryHandler::onEndElement(const std::string&, const std::string&) {}
