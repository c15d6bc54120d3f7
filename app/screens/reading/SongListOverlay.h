#pragma once

#include "app/screens/navigation/SongBookIndexDelegate.h"

#include <QPointer>
#include <QWidget>

namespace vellumry::services {
class AppContext;
}

namespace vellumry::screens {
class Screen;
}

namespace vellumry::navigation {
class SongListViewController;
}

namespace vellumry::reading {

// Where the song list hands the song the reader picked.
class SongListHost {
public:
    // Shows the song with that number; showing it closes the list.
    virtual void showSong(int number) = 0;

protected:
    ~SongListHost() = default;
};

// A song book's index over the reading screen, in place of the page area,
// and the song the reader picks in it.
class SongListOverlay final : public navigation::SongBookIndexDelegate {
public:
    // The presenter, the context and the host outlive the overlay.
    SongListOverlay(screens::Screen& presenter, services::AppContext& context, SongListHost& host);
    Q_DISABLE_COPY_MOVE(SongListOverlay)

    // The list takes the page area's place in its parent's layout; the
    // page area hides until the list goes.
    void show(QWidget& pageArea);
    // The page area back in its place; nothing while the list is not shown.
    void hide();
    bool isShowing() const { return mShowing; }
    // The list and the view that holds it; none while it is not shown.
    navigation::SongListViewController* songList() const;
    QWidget* songbookContainer() const { return mSongbookContainer; }

    // navigation::SongBookIndexDelegate
    void songSelected(int number) override;

private:
    screens::Screen& mPresenter;
    services::AppContext& mContext;
    SongListHost& mHost;
    QPointer<QWidget> mPageArea;
    QPointer<QWidget> mSongbookContainer;
    QPointer<navigation::SongListViewController> mSongbookList;
    bool mShowing = false;
};

} // namespace vellumry::reading
