// The chapter page's side of the picture book's audio: taps on the picture.

#include "app/screens/reading/PageTapFilter.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"

namespace vellumry::reading {

void ScripturePageViewController::watchPictureTaps() {
    // A double click on the picture is the page's tap, as on the text.
    new PageTapFilter(
        *mTopScrollView, [this](QPoint /*pointInPane*/) { singleTapImage(); }, [this] { handlePageTap(); });
}

void ScripturePageViewController::singleTapImage() {
    if (ScriptureView* view = resolveScriptureView()) {
        view->revealImageAudioBar();
    }
}

} // namespace vellumry::reading
