// The reading screen's song list: a song book's index laid over the page
// area, and the song the reader picks in it.
#include "app/screens/reading/ScriptureViewController.h"

#include "app/screens/navigation/SongListViewController.h"
#include "app/screens/reading/PageViewController.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace vellumry::reading {

namespace {

// The list reaches this far past the page area's leading edge.
constexpr int kLeadingOverhang = 3;

// Keeps the container over the page area, a little wider on its left, as
// the page area moves and resizes with the bars around it.
// It goes with the container; the page area forgets it then by itself.
class FollowPageArea final : public QObject {
public:
    FollowPageArea(QWidget& pageArea, QWidget& container)
        : QObject(&container), mPageArea(&pageArea), mContainer(container) {
        pageArea.installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == mPageArea && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
            follow();
        }
        return false;
    }

private:
    void follow() {
        if (mPageArea) {
            mContainer.setGeometry(mPageArea->geometry().adjusted(-kLeadingOverhang, 0, 0, 0));
        }
    }

    QPointer<QWidget> mPageArea;
    QWidget& mContainer;
};

} // namespace

void ScriptureViewController::showSongList() {
    if (mPager == nullptr) {
        return;
    }
    auto* container = new QWidget(this);
    mSongbookContainer = container;
    new FollowPageArea(*mPager, *container);

    auto* list = new navigation::SongListViewController(context(), container);
    mSongbookList = list;
    list->sbDelegate = this;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    list->loadViewIfNeeded();

    mPager->setVisible(false);
    mState.displayingSongList = true;
    container->show();
    container->raise();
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
