#pragma once

#include <string_view>

class ALSReference;

namespace vellumry::model {
class BookCollection;
} // namespace vellumry::model

namespace vellumry::annotations {

// What the history and the annotation lists need of the reading screen: they
// send the reader to a place themselves, then unwind to it; the unwind
// actions only tidy the reading screen.
class ListReturnTarget {
public:
    virtual ~ListReturnTarget() = default;

    // The next showing of a chapter builds its page anew.
    virtual void setForceReload(bool forceReload) = 0;
    // Shows the reference's book and chapter at its first verse.
    virtual void goToReference(const ALSReference& reference, bool highlightVerse) = 0;
    // Whether the collection's book opens alone and has the reference's
    // chapter; when not, the reader is told why. Asked before the panes are
    // changed to show that collection, so that a place that cannot be shown
    // changes nothing.
    virtual bool placeOpensAlone(model::BookCollection& collection, const ALSReference& reference) = 0;
    // Shows the current chapter again on a page built anew, so that changes
    // made to its annotations elsewhere show.
    virtual void rebuildCurrentChapter() = 0;
    // "historyGoToReference:" from "historyReferenceReturn" and
    // "annotationGoToReference:" from "referenceReturn" and
    // "searchResultSelected:" from "SelectSearchResult": one body.
    virtual void listReturned() = 0;
};

// Whether the unwind action is a return from the history, an annotation list
// or the search results.
bool isListReturnAction(std::string_view action);

// Runs the return on the target; false, and nothing run, for another action.
bool deliverListReturn(ListReturnTarget& target, std::string_view action);

} // namespace vellumry::annotations
