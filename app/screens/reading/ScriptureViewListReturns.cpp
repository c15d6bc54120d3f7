// The reading screen's side of the returns from the history and the
// annotation lists: they have already sent it to the reader's pick.

#include "app/screens/reading/ScriptureViewController.h"

namespace vellumry::reading {

void ScriptureViewController::listReturned() {
    // The picked place plays nothing of the chapter left behind.
    pauseAudio();
}

} // namespace vellumry::reading
