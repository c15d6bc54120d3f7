#pragma once

#include <span>
#include <string_view>

namespace vellumry::screens {

// How a segue brings its destination on screen.
enum class SegueKind {
    Push,    // onto the sender's navigation controller
    Popover, // a small panel anchored at a rectangle, over the window
    Modal,   // over the whole window
    Unwind,  // back to the nearest screen behind the sender that handles the action
};

// One row of the segue table: what the storyboards connected under an
// identifier.
struct SegueEntry {
    std::string_view identifier;
    SegueKind kind;
    // The scene made for the segue; empty for an unwind.
    std::string_view destination;
    // The destination stands in a navigation controller of its own (its
    // title bar, and the screens it pushes, need one).
    bool inNavigationController = false;
    // The action an unwind segue ends in, such as "selectBook:"; empty for
    // the other kinds.
    std::string_view unwindAction = {};
};

// Every segue the screens perform.
std::span<const SegueEntry> segueEntries();
// The row of that identifier (compared as whole, case-sensitive text);
// nullptr when there is none.
const SegueEntry* findSegue(std::string_view identifier);

std::string_view segueKindName(SegueKind kind);

} // namespace vellumry::screens
