#pragma once

#include <string>

namespace vellumry::screens {

// One step the navigator took, kept so that tests can read what happened on
// the window without looking at pixels.
struct NavigationRecord {
    enum class Kind { Root, Push, Pop, Modal, Popover, Overlay, Dismiss, Unwind, Refused, Failed };

    Kind kind;
    // The segue identifier, or the unwind action when the unwind was asked
    // for by action; empty for a step taken in code.
    std::string identifier;
    // The scene of the screen shown, removed or returned to; for an overlay,
    // its name.
    std::string sceneId;
    // Why a step failed; for a segue's unwind, its action.
    std::string detail = {};

    bool operator==(const NavigationRecord&) const = default;
};

} // namespace vellumry::screens
