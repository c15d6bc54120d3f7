// The reading screen's segues: the pickers' (handed to its pickers), the
// text size, settings, audio speed and download progress screens it
// prepares, and the returns it takes.

#include "app/model/Constants.h"
#include "app/screens/downloads/DownloadProgressViewController.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/settings/SettingsViewController.h"
#include "app/screens/settings/TextSizeViewController.h"

#include <QToolButton>

namespace vellumry::reading {

namespace {
constexpr std::string_view kAudioSpeedReturn = "audioSpeedStatusSelected:";
} // namespace

bool ScriptureViewController::shouldPerformSegue(std::string_view identifier) {
    return mPickers.shouldPerformSegue(identifier);
}

void ScriptureViewController::prepare(screens::Segue& segue) {
    if (segue.destination == nullptr || mPickers.prepare(segue)) {
        return;
    }
    screens::Screen& destination = screens::visibleControllerOrSelf(*segue.destination);
    if (segue.identifier == model::Constants::textSizeSegue || segue.identifier == model::Constants::textSize2Segue) {
        if (auto* textSize = dynamic_cast<settings::TextSizeViewController*>(&destination)) {
            textSize->setRootViewController(this);
        }
    } else if (segue.identifier == model::Constants::settingsSegue) {
        mListening.stopAudioIfChapterHasAudio();
        if (auto* settingsScreen = dynamic_cast<settings::SettingsViewController*>(&destination)) {
            settingsScreen->setScriptureView(this);
        }
    } else if (segue.identifier == model::Constants::audioSpeedStatusSegue) {
        segue.anchor.view = mBars.btnMore();
    } else if (segue.identifier == model::Constants::downloadProgressSegue) {
        if (auto* progress = dynamic_cast<screens::downloads::DownloadProgressViewController*>(&destination)) {
            mListening.downloads().showProgressIn(*progress);
        }
    }
}

bool ScriptureViewController::canPerformUnwind(std::string_view action) const {
    return navigation::isPickerReturnAction(action) || annotations::isListReturnAction(action) ||
           action == kAudioSpeedReturn;
}

void ScriptureViewController::performUnwind(std::string_view action, const screens::Segue& segue) {
    if (action == kAudioSpeedReturn) {
        mListening.audioSpeedReturn();
    } else if (!annotations::deliverListReturn(mPlace, action)) {
        mPickers.deliverReturn(action, segue);
    }
}

} // namespace vellumry::reading
