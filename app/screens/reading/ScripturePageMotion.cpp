// The chapter page's side of the picture book's audio: the picture's
// motion while audio plays, and taps on the picture.

#include "app/screens/reading/KenBurnsTransition.h"
#include "app/screens/reading/PageTapFilter.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"

namespace vellumry::reading {

void ScripturePageViewController::startImageMotion() {
    if (!mImageMotion) {
        return;
    }
    if (viewAppeared) {
        mImageMotion->startTransition(true);
    } else {
        motionStartPending = true;
    }
}

void ScripturePageViewController::watchPictureTaps() {
    new PageTapFilter(
        *mTopScrollView, [this](QPoint /*pointInPane*/) { singleTapImage(); }, [] {});
}

void ScripturePageViewController::singleTapImage() {
    if (ScriptureView* view = resolveScriptureView()) {
        view->revealImageAudioBar();
    }
}

} // namespace vellumry::reading
