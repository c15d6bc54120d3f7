// The reading screen's side of the returns from the history and the
// annotation lists: they have already sent it to the reader's pick.

#include "app/screens/reading/ScriptureViewController.h"

namespace vellumry::reading {

void ScriptureViewController::listReturned() {
    // The picked place plays nothing of the chapter left behind.
    stopAudio();
}

void ScriptureViewController::rebuildCurrentChapter() {
    const int book = bookNumber();
    const int chapter = chapterNumber();
    mState.forceReload = true;
    mState.setInitialChapter = false;
    setBookNumber(book);
    setChapterNumber(chapter);
}

} // namespace vellumry::reading
