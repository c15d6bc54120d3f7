#pragma once

class ALSReference;

namespace vellumry::services {
class Scripture;
}

namespace vellumry::annotations {

class ListReturnTarget;

// Sends the reader to a reference picked from the history or an annotation
// list. A reference of another book collection than the first pane's first
// switches to the single-pane layout with that collection and a fresh display
// writer; then the reading screen, when there is one, rebuilds its page at
// the reference. A reference that names no collection, or one the edition
// no longer has, keeps the layout and the panes.
void goToListedReference(services::Scripture& scripture, ListReturnTarget* readingScreen,
                         const ALSReference& reference);

} // namespace vellumry::annotations
