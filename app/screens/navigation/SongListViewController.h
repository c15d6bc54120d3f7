#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "scripture/misc/ALSSongItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vellumry::model {
class Book;
}

namespace vellumry::navigation {

class SongBookIndexDelegate;
class SongListTableViewCell;

// The index of a song book's songs, shown by the reading screen over its
// pages: one row per song with its number and title, by number or by title
// as the two-segment selector above the list chooses. Both orders are lists
// the current book already holds; a tapped row hands its song's number to
// the delegate, which closes the list and opens the song.
class SongListViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    explicit SongListViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~SongListViewController() override;
    Q_DISABLE_COPY_MOVE(SongListViewController)

    SongBookIndexDelegate* songBookDelegate() const { return mSongBookDelegate; }
    void setSongBookDelegate(SongBookIndexDelegate* delegate) { mSongBookDelegate = delegate; }

    // Fills the list in number order and styles the screen, once.
    void loadViewIfNeeded();

    const std::optional<std::vector<ALSSongItem>>& songList() const { return mSongList; }
    // 0 by number, 1 by title.
    int selectedSegment() const;
    // Chooses the order as a click on the segment does.
    void selectSegment(int index);
    void songListValueChanged();

    QListWidget* songListTable() const { return mSongListTable; }
    QWidget* switchContainerView() const { return mSwitchContainerView; }
    QPushButton* segmentButton(int index) const;
    // The row's cell; nullptr for a row the list does not have.
    SongListTableViewCell* cell(int row) const;
    // The reader taps the row.
    void didSelectRow(int row);

    // The fonts and sizes read at view load.
    const std::string& cellTitleFont() const { return mCellTitleFont; }
    const std::string& cellNumberFont() const { return mCellNumberFont; }
    int cellTitleFontSize() const { return mCellTitleFontSize; }
    int cellNumberFontSize() const { return mCellNumberFontSize; }

    void loadCellFonts();
    void applyStyles();
    // A changed colour theme: the screen and every row in the new colours.
    void refreshStyles();

private:
    void viewDidLoad();
    void reloadData();
    model::Book* currentBook() const;

    // Not owned: the reading screen that shows the list outlives it.
    SongBookIndexDelegate* mSongBookDelegate = nullptr;
    bool mViewLoaded = false;
    QWidget* mSwitchContainerView = nullptr;
    QButtonGroup* mTitleNumberOrderSelector = nullptr;
    QListWidget* mSongListTable = nullptr;
    std::string mCellTitleFont;
    std::string mCellNumberFont;
    int mCellTitleFontSize = 0;
    int mCellNumberFontSize = 0;
    std::optional<std::vector<ALSSongItem>> mSongList;
};

} // namespace vellumry::navigation
