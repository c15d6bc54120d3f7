#pragma once

#include "scripture/writer/ReaderListPageWriter.h"

#include <string>
#include <string_view>
#include <vector>

class ALSHistory;
class ALSHistoryItem;

// Writes the page of the reading history: one block per place, newest
// first, with the collection's name when the edition has several, the
// reference, and the date and time. A tap anywhere in the block of the item
// at position n of the history (0 the oldest) goes to "I-n", once.
class ALSHistoryDisplayWriter : public ReaderListPageWriter {
public:
    explicit ALSHistoryDisplayWriter(ALSAppLibrary& library) : ReaderListPageWriter(library) {}

    // The whole page; each call starts a new page.
    std::string getHtmlForHistory(const ALSHistory& history);
    // The page of those items (0 the oldest), marked as `marks` says: the
    // items at `marks.changed` are deleted in memory and those at
    // `marks.added` are not stored yet; an empty list says
    // `marks.emptyText`.
    std::string getHtmlForHistory(const std::vector<const ALSHistoryItem*>& items, const ListMarks& marks);
    // What of an item waits to be saved.
    enum class Waits { Nothing, Deletion, Addition };
    void addHistoryItem(const ALSHistoryItem& item, std::size_t id, Waits waits = Waits::Nothing);

    // "Today | 09:05", "Yesterday | 23:59" (the interface strings), or
    // "05 Mar 2018 | 14:07" in the writer's locale.
    std::string formatDateAndTime(Date date) const;
    // "history-align-left" for a right-to-left layout, else "history-align-right".
    std::string_view getDatePosition() const;

    void writeCssElements();
    void writeJavaScriptAtEnd();
};
