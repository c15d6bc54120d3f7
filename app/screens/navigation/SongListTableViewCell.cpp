/*
 * Shows one song as two labels in a row, the number and the title. The font and title setters
 * merely store their values; setNumber leads to updateRow, which writes the texts, then the fonts
 * through applyFonts, then the colours. The colours are read from the edition at each redraw, so a
 * row drawn before a theme change needs another updateRow to follow it.
 */
#include "app/screens/navigation/SongListTableViewCell.h"

#include "app/screens/framework/ScreenLook.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vellumry::navigation {

namespace {

// The number's column keeps one width, so titles line up whatever the
// number's length.
constexpr int kNumberColumnWidth = 64;

} // namespace

SongListTableViewCell::SongListTableViewCell(services::Scripture& scripture, QWidget* parent)
    : QWidget(parent), mScripture(scripture), mSongNumber(new QLabel(this)), mSongTitle(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(12);
    mSongNumber->setMinimumWidth(kNumberColumnWidth);
    // Trailing alignment sets the number against the title's side of its column, in right-to-left
    // layouts too.
    mSongNumber->setAlignment(Qt::AlignVCenter | Qt::AlignTrailing);
    // A long title wraps and makes the row taller; the song list takes the row's height from its
    // size hint.
    mSongTitle->setWordWrap(true);
    // The row's own fonts, kept while the edition names none.
    QFont ownNumberFont = mSongNumber->font();
    // These sizes match the initial values of mNumberSize and mTitleSize, but are set on the
    // labels directly because applyFonts skips a label whose family is empty.
    ownNumberFont.setPointSize(22);
    mSongNumber->setFont(ownNumberFont);
    QFont ownTitleFont = mSongTitle->font();
    ownTitleFont.setPointSize(20);
    mSongTitle->setFont(ownTitleFont);
    layout->addWidget(mSongNumber);
    layout->addWidget(mSongTitle, 1);
    setAttribute(Qt::WA_StyledBackground);
}

void SongListTableViewCell::setNumber(int number) {
    mNumber = number;
    updateRow();
}

void SongListTableViewCell::updateRow() {
    mSongNumber->setText(QString::number(mNumber));
    mSongTitle->setText(QString::fromStdString(mTitle));
    applyFonts();
    // With no edition open the texts and fonts are still written, and the labels keep the colours
    // they had.
    if (services::EditionServices* services = mScripture.services()) {
        const services::ThemeColors& colors = services->colors();
        const QColor background = colors.viewerBackgroundColor();
        screens::setBackgroundColor(*this, background);
        screens::setBackgroundColor(*mSongTitle, background);
        screens::setTextColor(*mSongTitle, colors.songTitleTextColor());
        screens::setBackgroundColor(*mSongNumber, background);
        screens::setTextColor(*mSongNumber, colors.songNumberTextColor());
    }
    mSongNumber->setAccessibleName(mSongNumber->text());
}

void SongListTableViewCell::applyFonts() {
    // An empty family skips the size as well: a stored size of 30 has no effect until a family is
    // named.
    if (!mTitleFont.empty()) {
        QFont font(QString::fromStdString(mTitleFont));
        font.setPointSizeF(mTitleSize);
        mSongTitle->setFont(font);
    }
    if (!mNumberFont.empty()) {
        QFont font(QString::fromStdString(mNumberFont));
        font.setPointSizeF(mNumberSize);
        mSongNumber->setFont(font);
    }
}

} // namespace vellumry::navigation
