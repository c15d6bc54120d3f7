// The reading screen's side of the book and chapter pickers: the segues it
// prepares for them and the choices they hand back.

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/screens/downloads/DownloadProgressViewController.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/settings/SettingsViewController.h"
#include "app/screens/settings/TextSizeViewController.h"
#include "app/services/Scripture.h"

#include <QToolButton>

#include <string>

namespace vellumry::reading {

namespace {
constexpr std::string_view kSelectBookSegue = "selectBook";
constexpr std::string_view kSelectChapterSegue = "selectChapter";
constexpr std::string_view kAudioSpeedReturn = "audioSpeedStatusSelected:";
} // namespace

void ScriptureViewController::selectBookPressed() {
    if (screens::Navigator* shown = navigator()) {
        shown->performSegue(kSelectBookSegue, *this);
    }
}

void ScriptureViewController::selectChapterPressed() {
    if (screens::Navigator* shown = navigator(); shown != nullptr && shouldPerformSegue(kSelectChapterSegue)) {
        shown->performSegue(kSelectChapterSegue, *this);
    }
}

bool ScriptureViewController::shouldPerformSegue(std::string_view identifier) {
    if (identifier == kSelectChapterSegue) {
        return hasFeature("show-chapter-selector");
    }
    return true;
}

void ScriptureViewController::prepare(screens::Segue& segue) {
    if (segue.destination == nullptr) {
        return;
    }
    screens::Screen& destination = screens::visibleControllerOrSelf(*segue.destination);
    if (segue.identifier == kSelectBookSegue) {
        stopAudioIfChapterHasAudio();
        segue.anchor.view = mBookButton;
    } else if (segue.identifier == kSelectChapterSegue) {
        segue.anchor.view = mChapterButton;
        if (auto* chapters = dynamic_cast<navigation::ChapterCollectionViewController*>(&destination)) {
            model::BookCollection* collection = scripture().currentBookCollection();
            chapters->setCurrentBook(collection != nullptr ? collection->currentBook() : nullptr);
        }
    } else if (segue.identifier == model::Constants::textSizeSegue ||
               segue.identifier == model::Constants::textSize2Segue) {
        if (auto* textSize = dynamic_cast<settings::TextSizeViewController*>(&destination)) {
            textSize->setRootViewController(this);
        }
    } else if (segue.identifier == model::Constants::settingsSegue) {
        stopAudioIfChapterHasAudio();
        if (auto* settingsScreen = dynamic_cast<settings::SettingsViewController*>(&destination)) {
            settingsScreen->setScriptureView(this);
        }
    } else if (segue.identifier == model::Constants::audioSpeedStatusSegue) {
        segue.anchor.view = mBars.btnMore;
    } else if (segue.identifier == model::Constants::downloadProgressSegue) {
        if (auto* progress = dynamic_cast<screens::downloads::DownloadProgressViewController*>(&destination)) {
            mDownloadPopover = progress;
            progress->setProgressTitle(mState.downloadMessage);
        }
    }
}

bool ScriptureViewController::canPerformUnwind(std::string_view action) const {
    return navigation::isPickerReturnAction(action) || annotations::isListReturnAction(action) ||
           action == kAudioSpeedReturn;
}

void ScriptureViewController::performUnwind(std::string_view action, const screens::Segue& segue) {
    if (action == kAudioSpeedReturn) {
        audioSpeedReturn();
    } else if (!annotations::deliverListReturn(*this, action)) {
        navigation::deliverPickerReturn(*this, action, segue);
    }
}

void ScriptureViewController::goToPickedChapter(const navigation::ChapterCollectionViewController& source) {
    if (source.selectedVerse() != 0) {
        mState.mVerseNumber = std::to_string(source.selectedVerse());
    }
    const auto chapter = source.selectedChapter() != 0 ? static_cast<int32_t>(source.selectedChapter())
                                                       : static_cast<int32_t>(mState.chapterNumber);
    goToChapter(chapter);
}

void ScriptureViewController::selectBook(const navigation::BookCollectionViewController& source) {
    resetScrollOffsets();
    setBookNumber(static_cast<int>(source.bookIndex()));
}

void ScriptureViewController::selectChapter(const navigation::ChapterCollectionViewController& source) {
    stopChapterAudio();
    goToPickedChapter(source);
}

void ScriptureViewController::selectIntroduction() {
    setChapterNumber(0);
}

void ScriptureViewController::selectBookAndChapter(const navigation::ChapterCollectionViewController& source) {
    stopChapterAudio();
    resetScrollOffsets();
    mState.setInitialChapter = false;
    setBookNumber(static_cast<int>(source.bookIndex()));
    goToPickedChapter(source);
}

void ScriptureViewController::selectBookAndIntroduction(const navigation::ChapterCollectionViewController& source) {
    stopChapterAudio();
    resetScrollOffsets();
    setBookNumber(static_cast<int>(source.bookIndex()));
    setChapterNumber(0);
}

} // namespace vellumry::reading
