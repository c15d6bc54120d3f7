// The reading screen's bars around the page, built, and what the page's
// selection and the picture book ask of them; which shows when is its
// ReadingBarsDriver's.

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/EditionServices.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/Scripture.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vellumry::reading {

void ScriptureViewController::buildBars() {
    auto* screenLayout = qobject_cast<QVBoxLayout*>(layout());
    if (screenLayout == nullptr) {
        return;
    }
    auto* above = new QVBoxLayout;
    auto* below = new QVBoxLayout;
    for (QVBoxLayout* bars : {above, below}) {
        bars->setContentsMargins(0, 0, 0, 0);
        bars->setSpacing(0);
    }
    screenLayout->setSpacing(0);
    screenLayout->insertLayout(0, above);
    screenLayout->addLayout(below);
    mBars = ReadingBars::build(*this, *above, *below);
    mBars.setImageAudioViewBottomConstraint(mState.audioViewVisibleConstraintValue);

    services::EditionServices* services = scripture().services();
    mBars.addPens(services != nullptr ? &services->colors() : nullptr, mSelection);
    mBars.connectActions(
        *this, [this] { mListening.actionPlayPressed(); }, mSelection);
}

// --- The navigation bar -----------------------------------------------------

void ScriptureViewController::setBookButtonTitle(const QString& title) {
    if (mBookButton == nullptr) {
        return;
    }
    mBookButton->setText(
        title + QLatin1Char(' ') +
        QString::fromUtf8(model::Constants::dropDownMark.data(), model::Constants::dropDownMark.size()));
    if (mBars.imageTitleText() != nullptr && shownBook() != nullptr) {
        mBars.imageTitleText()->setText(QString::fromStdString(shownBook()->labels().nameRaw()));
    }
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    model::BookCollection* collection = scripture().currentBookCollection();
    const QString family = QString::fromStdString(services->fontManager().selectorBookFontName(collection));
    if (family.isEmpty()) {
        return;
    }
    QFont font(family);
    font.setPixelSize(services->fontManager().fontSize("ui.selector.book", 18, collection, nullptr));
    mBookButton->setFont(font);
    if (mBars.imageTitleText() != nullptr) {
        mBars.imageTitleText()->setFont(font);
    }
}

// --- The audio bars -------------------------------------------------------------

void ScriptureViewController::hideImageAudioView(bool hide) {
    mBars.hideImageAudioView(hide, mState.audioViewVisibleConstraintValue);
    mListening.pictureBook().placeAt(mState.audioViewVisibleConstraintValue);
}

bool ScriptureViewController::hasSelection() const {
    return mSelection.hasSelection();
}

// --- The selection's bars -----------------------------------------------------

void ScriptureViewController::setActionBarHidden(bool hidden) {
    if (mBars.taskActionBar() != nullptr) {
        mBarsDriver.hideActionBar(hidden);
    }
}

void ScriptureViewController::setColorBarHidden(bool hidden) {
    if (mBars.colorBar() != nullptr) {
        mBars.hideColorBar(hidden);
    }
}

void ScriptureViewController::setAudioBarHidden(bool hidden) {
    if (mBars.audioDividerLine() != nullptr && shownBook() != nullptr) {
        mBarsDriver.hideAudioBar(hidden);
    }
}

} // namespace vellumry::reading
