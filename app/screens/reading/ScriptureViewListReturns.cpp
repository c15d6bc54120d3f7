// The reading screen's side of the returns from the history and the
// annotation lists: they have already sent it to the reader's pick.

#include "app/screens/reading/ScriptureViewController.h"

#include "app/screens/reading/ScripturePageViewController.h"

namespace vellumry::reading {

void ScriptureViewController::listReturned() {
    // The picked place plays nothing of the chapter left behind.
    mListening.stopAudio();
}

void ScriptureViewController::rebuildCurrentChapter() {
    const int book = bookNumber();
    const int chapter = chapterNumber();
    // The page built again opens where the reader was.
    const ScripturePageViewController* left = currentPage();
    const ScripturePageViewController::PaneOffsets offsets =
        left != nullptr ? left->scrolling().paneOffsets() : ScripturePageViewController::PaneOffsets{};
    mState.forceReload = true;
    mState.setInitialChapter = false;
    setBookNumber(book);
    setChapterNumber(chapter);
    if (ScripturePageViewController* rebuilt = currentPage(); rebuilt != nullptr && rebuilt != left) {
        rebuilt->scrolling().scrollOnLoadTo(offsets);
    }
}

} // namespace vellumry::reading
