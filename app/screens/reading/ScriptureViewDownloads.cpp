// The reading screen's downloads of missing audio: the prompt before a
// download, the progress popover, and what each completion does.

#include "app/model/Book.h"
#include "app/model/Constants.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/downloads/DownloadAlertViewController.h"
#include "app/screens/downloads/DownloadProgressViewController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/AudioInfo.h"
#include "app/services/ChapterAudioAdapter.h"
#include "app/services/DownloadManager.h"
#include "app/services/EditionServices.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/Player.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/Settings.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/utils/Log.h"

namespace vellumry::reading {

namespace {

using Constants = model::Constants;
using screens::alerts::AlertAction;
using screens::alerts::AlertController;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// The alert over the reading screen, shown through its navigator and
// recorded with its title (or its message when it has none).
void presentAlert(screens::Screen& presenter, AlertController& alert) {
    // The title wins over the message. showMessage passes its text as the title, so that text is
    // what gets recorded; with neither, the record gets an empty string.
    const std::optional<QString>& text = alert.title() ? alert.title() : alert.message();
    screens::presentOverlay(
        presenter, alert, screens::kAlertOverlay, [&presenter, &alert] { alert.present(presenter); },
        text.value_or(QString()).toStdString());
}

// Sources whose files the download manager can fetch.
bool isDownloadSource(const ALCAudioSource* source) {
    // A null source answers false, so callers can hand over the result of a failed lookup without
    // checking it first.
    return source != nullptr &&
           (source->getType() == ALCAudioSourceType::DOWNLOAD || source->getType() == ALCAudioSourceType::FCBH);
}

} // namespace

screens::downloads::DownloadProgressViewController* ScriptureViewController::downloadPopover() const {
    return mDownloadPopover;
}

AlertController* ScriptureViewController::shownAlert() const {
    return mAlert;
}

// --- The prompt ---

void ScriptureViewController::showDownloadPrompt(bool play, AudioDownloadKind kind,
                                                 std::shared_ptr<services::AudioInfo> clip) {
    // The button texts come from the edition's services. Without them no prompt appears and no
    // download starts.
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    auto content = std::make_unique<screens::downloads::DownloadAlertViewController>(context());
    // The alert takes ownership of the content below, so this guarded pointer is how the Yes
    // handler still reaches its auto-download switch. It turns null if the content is destroyed
    // first, and Yes then does nothing.
    const QPointer<screens::downloads::DownloadAlertViewController> shownContent = content.get();
    // The screen holds one alert at a time: the former one, prompt or message, is destroyed before
    // its pointer is overwritten. Deleting null is harmless, so the first alert needs no special
    // case.
    delete mAlert.data();
    mAlert = new AlertController(mPorts.animator, std::move(content), AlertController::Style::Alert);
    // The button handlers may outlive the screen, so they hold a weak handle instead of `this`.
    // Once lock() yields nothing, a press has no effect.
    const std::weak_ptr<ScriptureViewController*> alive = mAlive;
    mAlert->addAction(std::make_shared<AlertAction>(qText(services->texts().buttonNoText()), AlertAction::Style::Cancel,
                                                    [alive, kind](AlertAction&) {
                                                        if (const auto screen = alive.lock()) {
                                                            (*screen)->downloadPromptRefused(kind);
                                                        }
                                                    }));
    mAlert->addAction(std::make_shared<AlertAction>(
        qText(services->texts().buttonYesText()), AlertAction::Style::Ok,
        [alive, shownContent, kind, play, clip](AlertAction&) {
            const auto screen = alive.lock();
            if (screen && shownContent) {
                (*screen)->downloadPromptAccepted(*shownContent, kind, play, clip);
            }
        }));
    presentAlert(*this, *mAlert);
}

// A timing left queued here would be picked up by chapterAudioDownloaded after some later
// download, and play a place the reader no longer asked for.
void ScriptureViewController::downloadPromptRefused(AudioDownloadKind kind) {
    // Nothing plays when the prompt goes; the file stays needed. A clip
    // refused gives the player back to the chapter.
    mState.queuedTiming.reset();
    if (kind == AudioDownloadKind::AudioClip) {
        endAudioClip();
    }
}

void ScriptureViewController::downloadPromptAccepted(const screens::downloads::DownloadAlertViewController& content,
                                                     AudioDownloadKind kind, bool play,
                                                     std::shared_ptr<services::AudioInfo> clip) {
    // The switch is stored before the download starts. Left off, it writes nothing, so the setting
    // keeps its former value instead of being reset.
    if (content.autoDownloadOn() && scripture().libraryLoaded()) {
        if (services::Setting* setting = scripture().settings().setting(Constants::audioAutoDownloadKey)) {
            setting->setValue(Constants::autoDownloadAuto);
        }
    }
    // A clip is only heard, never played on from: it comes without `play`.
    startDownload(kind, kind != AudioDownloadKind::AudioClip && play,
                  kind == AudioDownloadKind::AudioClip ? std::move(clip) : nullptr);
}

// --- Starting a download ---

void ScriptureViewController::downloadChapterAudio(bool play) {
    startDownload(AudioDownloadKind::ChapterAudio, play, nullptr);
}

void ScriptureViewController::downloadBackgroundAudio(bool play) {
    startDownload(AudioDownloadKind::BackgroundSound, play, nullptr);
}

// `play` is false because audioClipDownloaded takes no such flag: it starts the player itself once
// the clip has arrived.
void ScriptureViewController::downloadAudioClip(std::shared_ptr<services::AudioInfo> clip) {
    startDownload(AudioDownloadKind::AudioClip, false, std::move(clip));
}

// Finds the audio a download is for: the chapter's own, the one wrapped by the background sound's
// adapter, or the clip passed in. The pointer is borrowed, not owned. Null means there is nothing
// to fetch, which startDownload handles like a missing file.
services::AudioInfo* ScriptureViewController::downloadedAudio(AudioDownloadKind kind,
                                                              const std::shared_ptr<services::AudioInfo>& clip) {
    switch (kind) {
    case AudioDownloadKind::ChapterAudio:
        return currentAudioInfo();
    case AudioDownloadKind::BackgroundSound: {
        auto* adapter = dynamic_cast<services::ChapterAudioAdapter*>(mBackgroundAudioInfo.get());
        return adapter != nullptr ? &adapter->audioInfo() : nullptr;
    }
    case AudioDownloadKind::AudioClip:
        return clip.get();
    }
    // Reached when `kind` matches none of the cases; the caller then takes its path for missing
    // audio.
    return nullptr;
}

// Builds the callback that routes the download manager's answer to the completion method for this
// kind. It captures by value, since it runs long after startDownload may have returned, and its
// share of the clip keeps that object alive until then.
std::function<void(bool success, const std::string& message)>
ScriptureViewController::downloadCompletion(AudioDownloadKind kind, bool play,
                                            std::shared_ptr<services::AudioInfo> clip) {
    const std::weak_ptr<ScriptureViewController*> alive = mAlive;
    return [alive, kind, play, clip = std::move(clip)](bool success, const std::string& message) {
        const auto screen = alive.lock();
        if (!screen) {
            return;
        }
        switch (kind) {
        case AudioDownloadKind::ChapterAudio:
            (*screen)->chapterAudioDownloaded(success, message, play);
            break;
        case AudioDownloadKind::BackgroundSound:
            (*screen)->backgroundAudioDownloaded(success, message, play);
            break;
        case AudioDownloadKind::AudioClip:
            (*screen)->audioClipDownloaded(success, message, clip);
            break;
        }
    };
}

// Runs in a fixed order: buttons off, needed flag down, network check, source check, handlers
// registered, download begun, popover shown. A path that leaves early must give the buttons back
// and, for a clip, end it, because no completion will come to do so.
void ScriptureViewController::startDownload(AudioDownloadKind kind, bool play,
                                            std::shared_ptr<services::AudioInfo> clip) {
    const bool chapterAudio = kind == AudioDownloadKind::ChapterAudio;
    // The chapter's buttons stay off until dismissDownloadPopover enables them again. A clip
    // leaves them as they are.
    if (!clip) {
        enableAudioButtons(false);
    }
    // The flag goes down before it is known whether a download can start. When the network is
    // missing, cancelDownload(true) raises it again for a chapter whose source is downloadable.
    if (chapterAudio) {
        mState.downloadNeeded = false;
    } else if (kind == AudioDownloadKind::BackgroundSound) {
        mState.backgroundDownloadNeeded = false;
    }
    services::DownloadManager& downloads = context().downloadManager();
    services::EditionServices* services = scripture().services();
    if (!downloads.isNetworkAvailable(false)) {
        if (chapterAudio) {
            cancelDownload(true);
        } else {
            if (mState.downloadInProgress) {
                downloads.cancelDownload();
                mState.downloadInProgress = false;
            }
            // Nothing is coming: the buttons are usable again.
            dismissDownloadPopover();
        }
        if (clip) {
            endAudioClip();
        }
        // Without services the alert still appears, with an empty text and the fallback button
        // label.
        showMessage(services != nullptr ? services->texts().audioDownloadConnectText() : "");
        return;
    }

    // Each lookup passes null on to the next, so the one test below covers no audio, no file
    // entry, no source and a source of another type.
    services::AudioInfo* audioInfo = downloadedAudio(kind, clip);
    ALCAudioFileInfo* file = audioInfo != nullptr ? audioInfo->audioFileInfo() : nullptr;
    ALCAudioSource* source = file != nullptr ? scripture().audioSource(*file) : nullptr;
    if (!isDownloadSource(source)) {
        // Nothing to fetch, and no answer would come: leave the screen as
        // usable as before.
        log::write("Audio file not found: " + (audioInfo != nullptr ? audioInfo->filename() : std::string()));
        enableAudioButtons(true);
        if (clip) {
            endAudioClip();
        }
        return;
    }

    const std::weak_ptr<ScriptureViewController*> alive = mAlive;
    // Handlers are registered under the session id before the download begins with that same id,
    // so an early answer finds them in place. The clip moves into the completion here: do not read
    // `clip` afterwards. `audioInfo` was taken from it beforehand for that reason.
    downloads.registerDownloadHandlers(
        Constants::backgroundSessionId,
        [alive](float fraction) {
            if (const auto screen = alive.lock()) {
                (*screen)->downloadProgress(fraction);
            }
        },
        downloadCompletion(kind, play, std::move(clip)));
    const std::optional<std::string> bookCode =
        shownBook() != nullptr ? shownBook()->osisBookCode() : std::optional<std::string>();
    mState.downloadInProgress =
        downloads.downloadAudioForChapter(Constants::backgroundSessionId, *audioInfo, *source, bookCode);
    // A false result shows no popover yet. Should the download begin later, the first call to
    // downloadProgress opens it.
    if (mState.downloadInProgress) {
        if (screens::Navigator* shown = navigator()) {
            shown->performSegue(Constants::downloadProgressSegue, *this);
        }
    }
}

// --- Progress and completion ---

void ScriptureViewController::downloadProgress(float fraction) {
    if (!mState.downloadInProgress) {
        // A download that began later, once the audio service answered.
        mState.downloadInProgress = true;
        if (screens::Navigator* shown = navigator()) {
            shown->performSegue(Constants::downloadProgressSegue, *this);
        }
    }
    // There may be no popover, for instance when the screen has no navigator; the fraction is then
    // dropped and the download goes on.
    if (mDownloadPopover) {
        mDownloadPopover->setProgress(fraction);
    }
}

// Handles the end of a chapter download. The popover goes first, on success and failure alike,
// which also turns the buttons back on; the audio is prepared before the player is touched.
void ScriptureViewController::chapterAudioDownloaded(bool success, const std::string& message, bool play) {
    mState.downloadInProgress = false;
    dismissDownloadPopover();
    if (!success) {
        showMessage(message);
        return;
    }
    prepareAudio();
    if (play) {
        updateAudioButtons(false);
        startImageMotion();
        mState.player->play();
    }
    // The exchange empties the queue while reading it, so a queued timing is played once and a
    // later download does not repeat it. This step does not depend on `play`: a queued timing
    // starts the audio by itself.
    if (const ALSTiming* queued = timingAt(std::exchange(mState.queuedTiming, std::nullopt))) {
        playFromTiming(*queued);
    }
}

void ScriptureViewController::backgroundAudioDownloaded(bool success, const std::string& message, bool play) {
    mState.downloadInProgress = false;
    if (!success) {
        dismissDownloadPopover();
        showMessage(message);
        return;
    }
    // The audio is prepared while the buttons are still off; dismissing the popover then enables
    // them, so a press cannot come before the new file is in place.
    prepareAudio();
    dismissDownloadPopover();
    startAudio(play);
}

void ScriptureViewController::audioClipDownloaded(bool success, const std::string& message,
                                                  std::shared_ptr<services::AudioInfo> clip) {
    mState.downloadInProgress = false;
    // A failed clip needs both steps: the dismissal enables the chapter's buttons and endAudioClip
    // ends the clip's turn. The message comes last, over a screen that is usable again.
    if (!success) {
        dismissDownloadPopover();
        endAudioClip();
        showMessage(message);
        return;
    }
    // Repeats the first half of dismissDownloadPopover without its second half: calling that
    // method would enable the chapter's audio buttons just as the clip is about to play.
    if (mDownloadPopover) {
        if (screens::Navigator* shown = navigator()) {
            shown->dismiss(*mDownloadPopover);
        }
        mDownloadPopover = nullptr;
    }
    if (clip && clip->audioFileInfo() != nullptr) {
        playAudioClip(*clip->audioFileInfo());
        mState.player->play();
    }
}

// --- Dismissing, cancelling, messages ---

void ScriptureViewController::dismissDownloadPopover() {
    if (mDownloadPopover) {
        if (screens::Navigator* shown = navigator()) {
            shown->dismiss(*mDownloadPopover);
        }
        mDownloadPopover = nullptr;
    }
    // Done even when no popover was open. startDownload relies on this when it finds no network,
    // where the buttons are off but nothing was shown.
    enableAudioButtons(true);
}

// Tells whether the chapter's audio comes from a source the manager can fetch. It does not tell
// whether the file has already arrived.
bool ScriptureViewController::chapterAudioIsDownloaded() const {
    const services::AudioInfo* info = currentAudioInfo();
    ALCAudioFileInfo* file = info != nullptr ? info->audioFileInfo() : nullptr;
    return file != nullptr && isDownloadSource(scripture().audioSource(*file));
}

void ScriptureViewController::cancelDownload(bool markNeeded) {
    // A file of the edition's own is never downloaded.
    if (markNeeded && chapterAudioIsDownloaded()) {
        mState.downloadNeeded = true;
    }
    dismissDownloadPopover();
    // The manager is told to cancel only while a download is marked as running, so this method can
    // also be used just to put the screen back in order.
    if (mState.downloadInProgress) {
        context().downloadManager().cancelDownload();
        mState.downloadInProgress = false;
    }
}

// Replaces the alert on show with a text and one button. It works without the edition's services,
// falling back to a fixed label. The handler keeps its own copy of the message, because the
// caller's string may be gone when the button is pressed and the text is logged.
void ScriptureViewController::showMessage(const std::string& message) {
    services::EditionServices* services = scripture().services();
    delete mAlert.data();
    mAlert = new AlertController(mPorts.animator, qText(message), QString(), AlertController::Style::Alert);
    mAlert->addAction(std::make_shared<AlertAction>(
        qText(services != nullptr ? services->texts().buttonOKText() : "OK"), AlertAction::Style::Default,
        [message](AlertAction&) { log::write(message); }));
    presentAlert(*this, *mAlert);
}

} // namespace vellumry::reading
