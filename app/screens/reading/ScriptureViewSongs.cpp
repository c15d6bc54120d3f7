// The reading screen's song list: the song the reader picks in it.
#include "app/screens/reading/ScriptureViewController.h"

namespace vellumry::reading {

void ScriptureViewController::showSong(int number) {
    // Showing the chapter closes the list first.
    setChapterNumber(number);
}

} // namespace vellumry::reading
