// The chapter page's side of the picture's motion while audio plays.

#include "app/screens/reading/KenBurnsTransition.h"
#include "app/screens/reading/ScripturePageViewController.h"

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

} // namespace vellumry::reading
