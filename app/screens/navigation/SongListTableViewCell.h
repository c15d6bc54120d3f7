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

    // Font family names; empty keeps the row's own font.
    std::string numberFont;
    std::string titleFont;
    int numberSize = 22;
    int titleSize = 20;
    std::string title;

    int number() const { return mNumber; }
    // Stores the number and redraws the row, also when it is unchanged.
    void setNumber(int number);

    QLabel& songNumber() const { return *mSongNumber; }
    QLabel& songTitle() const { return *mSongTitle; }

    void updateRow();
    void applyFonts();

private:
    services::Scripture& mScripture;
    int mNumber = 0;
    QLabel* mSongNumber;
    QLabel* mSongTitle;
};

} // namespace vellumry::navigation
