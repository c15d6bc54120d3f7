// The reading screen's song list: a song book's index in place of the page
// area, and the song the reader picks in it.
#include "app/screens/reading/ScriptureViewController.h"

namespace vellumry::reading {

void ScriptureViewController::openSongList() {
    if (mPager == nullptr) {
        return;
    }
    mSongList.show(*mPager);
    mBarsDriver.updateNavigationBar();
}

bool ScriptureViewController::songListShows() const {
    return mSongList.isShowing();
}

void ScriptureViewController::showSong(int number) {
    // Showing the chapter closes the list first.
    setChapterNumber(number);
}

void ScriptureViewController::closeSongList() {
    if (mSongList.isShowing()) {
        mSongList.hide();
    }
}

} // namespace vellumry::reading
