// The reading screen's song list: a song book's index in place of the page
// area, and the song the reader picks in it.
#include "app/screens/reading/ScriptureViewController.h"

#include "app/screens/framework/Navigator.h"
#include "app/screens/navigation/SongListViewController.h"
#include "app/screens/reading/PageViewController.h"

#include <QBoxLayout>

namespace vellumry::reading {

void ScriptureViewController::showSongList() {
    if (mPager == nullptr) {
        return;
    }
    // The container takes the page area's place in the screen's layout, so
    // it has the page area's size and follows it as the bars around it come
    // and go.
    QWidget* pageAreaParent = mPager->parentWidget();
    auto* container = new QWidget(pageAreaParent);
    mSongbookContainer = container;
    auto* box = qobject_cast<QBoxLayout*>(pageAreaParent->layout());
    const int pageAreaIndex = box != nullptr ? box->indexOf(mPager) : -1;
    if (pageAreaIndex >= 0) {
        box->insertWidget(pageAreaIndex + 1, container, box->stretch(pageAreaIndex));
    } else {
        container->setGeometry(mPager->geometry());
    }

    auto* list = new navigation::SongListViewController(context(), container);
    mSongbookList = list;
    list->setSongBookDelegate(this);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    list->loadViewIfNeeded();

    mPager->setVisible(false);
    mState.displayingSongList = true;
    screens::presentOverlay(*this, *container, "SongList", [container] { container->show(); });
    updateNavigationBar();
}

void ScriptureViewController::hideSongList() {
    if (mPager != nullptr) {
        mPager->setVisible(true);
    }
    mState.displayingSongList = false;
    // The list goes with its container, once the event that picked a song
    // in it has been handled.
    if (QWidget* container = mSongbookContainer) {
        container->hide();
        container->deleteLater();
    }
    mSongbookContainer = nullptr;
    mSongbookList = nullptr;
}

void ScriptureViewController::closeSongList() {
    hideSongList();
}

void ScriptureViewController::songSelected(int number) {
    // Showing the chapter closes the list first.
    setChapterNumber(number);
}

} // namespace vellumry::reading
