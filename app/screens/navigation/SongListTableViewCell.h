#pragma once

#include <QWidget>

#include <string>

class QLabel;

namespace vellumry::services {
class Scripture;
}

namespace vellumry::navigation {

// One row of the song list: the song's number and its title side by side,
// in the fonts, sizes and colours of the edition's song styles. The list
// sets the fonts, sizes and title first; writing the number redraws the row
// with all of them, so a reused row keeps nothing of its previous song.
class SongListTableViewCell final : public QWidget {
    Q_OBJECT
public:
    // The run's model object gives the colours at each redraw; it outlives
    // the row.
    explicit SongListTableViewCell(services::Scripture& scripture, QWidget* parent = nullptr);

    // Font family names (empty keeps the row's own font) and pixel sizes.
    void setNumberFont(std::string family, int size) {
        mNumberFont = std::move(family);
        mNumberSize = size;
    }
    void setTitleFont(std::string family, int size) {
        mTitleFont = std::move(family);
        mTitleSize = size;
    }
    int numberSize() const { return mNumberSize; }
    int titleSize() const { return mTitleSize; }
    const std::string& title() const { return mTitle; }
    void setTitle(std::string title) { mTitle = std::move(title); }

    int number() const { return mNumber; }
    // Stores the number and redraws the row, also when it is unchanged.
    void setNumber(int number);

    QLabel& songNumber() const { return *mSongNumber; }
    QLabel& songTitle() const { return *mSongTitle; }

    void updateRow();
    void applyFonts();

private:
    services::Scripture& mScripture;
    std::string mNumberFont;
    std::string mTitleFont;
    int mNumberSize = 22;
    int mTitleSize = 20;
    std::string mTitle;
    int mNumber = 0;
    QLabel* mSongNumber;
    QLabel* mSongTitle;
};

} // namespace vellumry::navigation
