#include "app/screens/reading/SongListOverlay.h"

#include "app/screens/framework/Navigator.h"
#include "app/screens/navigation/SongListViewController.h"

#include <QBoxLayout>

namespace vellumry::reading {

SongListOverlay::SongListOverlay(screens::Screen& presenter, services::AppContext& context, SongListHost& host)
    : mPresenter(presenter), mContext(context), mHost(host) {}

void SongListOverlay::show(QWidget& pageArea) {
    mPageArea = &pageArea;
    // The container takes the page area's place in the screen's layout, so
    // it has the page area's size and follows it as the bars around it come
    // and go.
    QWidget* pageAreaParent = pageArea.parentWidget();
    auto* container = new QWidget(pageAreaParent);
    mSongbookContainer = container;
    auto* box = qobject_cast<QBoxLayout*>(pageAreaParent->layout());
    const int pageAreaIndex = box != nullptr ? box->indexOf(&pageArea) : -1;
    if (pageAreaIndex >= 0) {
        box->insertWidget(pageAreaIndex + 1, container, box->stretch(pageAreaIndex));
    } else {
        container->setGeometry(pageArea.geometry());
    }

    auto* list = new navigation::SongListViewController(mContext, container);
    mSongbookList = list;
    list->setSongBookDelegate(this);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    list->loadViewIfNeeded();

    pageArea.setVisible(false);
    mShowing = true;
    screens::presentOverlay(mPresenter, *container, "SongList", [container] { container->show(); });
}

void SongListOverlay::hide() {
    if (!mShowing) {
        return;
    }
    if (mPageArea) {
        mPageArea->setVisible(true);
    }
    mShowing = false;
    // The list goes with its container, once the event that picked a song
    // in it has been handled.
    if (QWidget* container = mSongbookContainer) {
        container->hide();
        container->deleteLater();
    }
    mSongbookContainer = nullptr;
    mSongbookList = nullptr;
}

navigation::SongListViewController* SongListOverlay::songList() const {
    return mSongbookList.data();
}

void SongListOverlay::songSelected(int number) {
    mHost.showSong(number);
}

} // namespace vellumry::reading
