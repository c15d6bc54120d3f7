// What the reading screen does for the links on its pages.
#include "app/screens/reading/ScriptureViewController.h"

#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/Contents.h"

#include <QToolButton>

namespace vellumry::reading {

void ScriptureViewController::updateNavigationItems() {
    // The page shows the contents screen a link led to: a page made again
    // (a rotation, a reload) shows that one too, and the bar names it.
    if (ScripturePageViewController* page = mState.currentPageView; page != nullptr && page->html()) {
        mState.contentsScreen = *page->html();
    }
    if (mContentsTitle != nullptr && mPlace.contents() != nullptr) {
        mContentsTitle->setText(QString::fromStdString(mPlace.contents()->title()));
    }
    mBarsDriver.updateNavigationBar();
}

} // namespace vellumry::reading
