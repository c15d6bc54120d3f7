// The reading screen's downloads of missing audio: the prompt before a
// download, the progress popover, and what each completion does.

#include "app/screens/reading/AudioDownloads.h"

#include "app/model/Book.h"
#include "app/model/Constants.h"
#include "app/platform/Animator.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/alerts/AlertOverScreen.h"
#include "app/screens/downloads/DownloadAlertViewController.h"
#include "app/screens/downloads/DownloadProgressViewController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/ListeningHost.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/services/AppContext.h"
#include "app/services/AudioInfo.h"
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

// Sources whose files the download manager can fetch.
bool isDownloadSource(const ALCAudioSource* source) {
    return source != nullptr &&
           (source->getType() == ALCAudioSourceType::DOWNLOAD || source->getType() == ALCAudioSourceType::FCBH);
}

} // namespace

AudioDownloads::AudioDownloads(ReadingListening& listening, ListeningHost& host, screens::Screen& presenter,
                               services::AppContext& context, platform::Animator& animator)
    : mListening(listening), mHost(host), mPresenter(presenter), mContext(context), mAnimator(animator) {}

void AudioDownloads::keepBackgroundSound(std::unique_ptr<model::ChapterAudio> sound) {
    mBackgroundSound = std::move(sound);
}

screens::downloads::DownloadProgressViewController* AudioDownloads::downloadPopover() const {
    return mPopover;
}

AlertController* AudioDownloads::shownAlert() const {
    return mAlert;
}

// --- The prompt ---

void AudioDownloads::showDownloadPrompt(bool play, AudioDownloadKind kind, std::shared_ptr<services::AudioInfo> clip) {
    services::EditionServices* services = mContext.scripture().services();
    if (services == nullptr) {
        return;
    }
    auto content = std::make_unique<screens::downloads::DownloadAlertViewController>(mContext);
    const QPointer<screens::downloads::DownloadAlertViewController> shownContent = content.get();
    delete mAlert.data();
    mAlert = new AlertController(mAnimator, std::move(content), AlertController::Style::Alert);
    const std::weak_ptr<AudioDownloads*> alive = mAlive;
    mAlert->addAction(std::make_shared<AlertAction>(qText(services->texts().buttonNoText()), AlertAction::Style::Cancel,
                                                    [alive, kind](AlertAction&) {
                                                        if (const auto downloads = alive.lock()) {
                                                            (*downloads)->downloadPromptRefused(kind);
                                                        }
                                                    }));
    mAlert->addAction(
        std::make_shared<AlertAction>(qText(services->texts().buttonYesText()), AlertAction::Style::Ok,
                                      [alive, shownContent, kind, play, clip](AlertAction&) {
                                          const auto downloads = alive.lock();
                                          if (downloads && shownContent) {
                                              (*downloads)->downloadPromptAccepted(*shownContent, kind, play, clip);
                                          }
                                      }));
    screens::alerts::presentAlertOver(mPresenter, *mAlert);
}

void AudioDownloads::downloadPromptRefused(AudioDownloadKind kind) {
    // Nothing plays when the prompt goes; the file stays needed. A clip
    // refused gives the player back to the chapter.
    mListening.timings().clearQueued();
    if (kind == AudioDownloadKind::AudioClip) {
        mListening.endAudioClip();
    }
}

void AudioDownloads::downloadPromptAccepted(const screens::downloads::DownloadAlertViewController& content,
                                            AudioDownloadKind kind, bool play,
                                            std::shared_ptr<services::AudioInfo> clip) {
    services::Scripture& scripture = mContext.scripture();
    if (content.autoDownloadOn() && scripture.libraryLoaded()) {
        if (services::Setting* setting = scripture.settings().setting(Constants::audioAutoDownloadKey)) {
            setting->setValue(Constants::autoDownloadAuto);
        }
    }
    // A clip is only heard, never played on from: it comes without `play`.
    startDownload(kind, kind != AudioDownloadKind::AudioClip && play,
                  kind == AudioDownloadKind::AudioClip ? std::move(clip) : nullptr);
}

// --- Starting a download ---

void AudioDownloads::downloadChapterAudio(bool play) {
    startDownload(AudioDownloadKind::ChapterAudio, play, nullptr);
}

void AudioDownloads::downloadBackgroundAudio(bool play) {
    startDownload(AudioDownloadKind::BackgroundSound, play, nullptr);
}

void AudioDownloads::downloadAudioClip(std::shared_ptr<services::AudioInfo> clip) {
    startDownload(AudioDownloadKind::AudioClip, false, std::move(clip));
}

services::AudioInfo* AudioDownloads::downloadedAudio(AudioDownloadKind kind,
                                                     const std::shared_ptr<services::AudioInfo>& clip) {
    switch (kind) {
    case AudioDownloadKind::ChapterAudio:
        return currentAudioInfo(mHost.shownBook());
    case AudioDownloadKind::BackgroundSound:
        return audioInfoOf(mBackgroundSound.get());
    case AudioDownloadKind::AudioClip:
        return clip.get();
    }
    return nullptr;
}

std::function<void(bool success, const std::string& message)>
AudioDownloads::downloadCompletion(AudioDownloadKind kind, bool play, std::shared_ptr<services::AudioInfo> clip) {
    const std::weak_ptr<AudioDownloads*> alive = mAlive;
    return [alive, kind, play, clip = std::move(clip)](bool success, const std::string& message) {
        const auto downloads = alive.lock();
        if (!downloads) {
            return;
        }
        switch (kind) {
        case AudioDownloadKind::ChapterAudio:
            (*downloads)->chapterAudioDownloaded(success, message, play);
            break;
        case AudioDownloadKind::BackgroundSound:
            (*downloads)->backgroundAudioDownloaded(success, message, play);
            break;
        case AudioDownloadKind::AudioClip:
            (*downloads)->audioClipDownloaded(success, message, clip);
            break;
        }
    };
}

void AudioDownloads::startDownload(AudioDownloadKind kind, bool play, std::shared_ptr<services::AudioInfo> clip) {
    const bool chapterAudio = kind == AudioDownloadKind::ChapterAudio;
    if (!clip) {
        mListening.enableAudioButtons(false);
    }
    if (chapterAudio) {
        mChapterAudioNeeded = false;
    } else if (kind == AudioDownloadKind::BackgroundSound) {
        mBackgroundSoundNeeded = false;
    }
    services::DownloadManager& downloads = mContext.downloadManager();
    services::Scripture& scripture = mContext.scripture();
    services::EditionServices* services = scripture.services();
    if (!downloads.isNetworkAvailable(false)) {
        if (chapterAudio) {
            cancelDownload(true);
        } else {
            if (mInProgress) {
                downloads.cancelDownload();
                mInProgress = false;
            }
            // Nothing is coming: the buttons are usable again.
            dismissDownloadPopover();
        }
        if (clip) {
            mListening.endAudioClip();
        }
        showMessage(services != nullptr ? services->texts().audioDownloadConnectText() : "");
        return;
    }

    services::AudioInfo* audioInfo = downloadedAudio(kind, clip);
    ALCAudioFileInfo* file = audioInfo != nullptr ? audioInfo->audioFileInfo() : nullptr;
    ALCAudioSource* source = file != nullptr ? scripture.audioSource(*file) : nullptr;
    if (!isDownloadSource(source)) {
        // Nothing to fetch, and no answer would come: leave the screen as
        // usable as before.
        log::write("Audio file not found: " + (audioInfo != nullptr ? audioInfo->filename() : std::string()));
        mListening.enableAudioButtons(true);
        if (clip) {
            mListening.endAudioClip();
        }
        return;
    }

    const std::weak_ptr<AudioDownloads*> alive = mAlive;
    downloads.registerDownloadHandlers(
        Constants::backgroundSessionId,
        [alive](float fraction) {
            if (const auto shown = alive.lock()) {
                (*shown)->downloadProgress(fraction);
            }
        },
        downloadCompletion(kind, play, std::move(clip)));
    model::Book* book = mHost.shownBook();
    const std::optional<std::string> bookCode = book != nullptr ? book->osisBookCode() : std::optional<std::string>();
    mInProgress = downloads.downloadAudioForChapter(Constants::backgroundSessionId, *audioInfo, *source, bookCode);
    if (mInProgress) {
        if (screens::Navigator* shown = mPresenter.navigator()) {
            shown->performSegue(Constants::downloadProgressSegue, mPresenter);
        }
    }
}

// --- Progress and completion ---

void AudioDownloads::showProgressIn(screens::downloads::DownloadProgressViewController& popover) {
    mPopover = &popover;
    popover.setProgressTitle(mMessage);
}

void AudioDownloads::downloadProgress(float fraction) {
    if (!mInProgress) {
        // A download that began later, once the audio service answered.
        mInProgress = true;
        if (screens::Navigator* shown = mPresenter.navigator()) {
            shown->performSegue(Constants::downloadProgressSegue, mPresenter);
        }
    }
    if (mPopover) {
        mPopover->setProgress(fraction);
    }
}

void AudioDownloads::chapterAudioDownloaded(bool success, const std::string& message, bool play) {
    mInProgress = false;
    dismissDownloadPopover();
    if (!success) {
        showMessage(message);
        return;
    }
    mListening.prepareAudio();
    if (play) {
        mListening.updateAudioButtons();
        mListening.pictureBook().startPictureMotion();
        mHost.readingState().player->play();
    }
    mListening.timings().playQueued();
}

void AudioDownloads::backgroundAudioDownloaded(bool success, const std::string& message, bool play) {
    mInProgress = false;
    if (!success) {
        dismissDownloadPopover();
        showMessage(message);
        return;
    }
    mListening.prepareAudio();
    dismissDownloadPopover();
    mListening.startAudio(play);
}

void AudioDownloads::audioClipDownloaded(bool success, const std::string& message,
                                         std::shared_ptr<services::AudioInfo> clip) {
    mInProgress = false;
    if (!success) {
        dismissDownloadPopover();
        mListening.endAudioClip();
        showMessage(message);
        return;
    }
    if (mPopover) {
        if (screens::Navigator* shown = mPresenter.navigator()) {
            shown->dismiss(*mPopover);
        }
        mPopover = nullptr;
    }
    if (clip && clip->audioFileInfo() != nullptr) {
        mListening.playAudioClip(*clip->audioFileInfo());
        mHost.readingState().player->play();
    }
}

// --- Dismissing, cancelling, messages ---

void AudioDownloads::dismissDownloadPopover() {
    if (mPopover) {
        if (screens::Navigator* shown = mPresenter.navigator()) {
            shown->dismiss(*mPopover);
        }
        mPopover = nullptr;
    }
    mListening.enableAudioButtons(true);
}

bool AudioDownloads::chapterAudioIsDownloaded() const {
    const services::AudioInfo* info = currentAudioInfo(mHost.shownBook());
    ALCAudioFileInfo* file = info != nullptr ? info->audioFileInfo() : nullptr;
    return file != nullptr && isDownloadSource(mContext.scripture().audioSource(*file));
}

void AudioDownloads::cancelDownload(bool markNeeded) {
    // A file of the edition's own is never downloaded.
    if (markNeeded && chapterAudioIsDownloaded()) {
        mChapterAudioNeeded = true;
    }
    dismissDownloadPopover();
    if (mInProgress) {
        mContext.downloadManager().cancelDownload();
        mInProgress = false;
    }
}

void AudioDownloads::showMessage(const std::string& message) {
    services::EditionServices* services = mContext.scripture().services();
    delete mAlert.data();
    mAlert = new AlertController(mAnimator, qText(message), QString(), AlertController::Style::Alert);
    mAlert->addAction(
        std::make_shared<AlertAction>(qText(services != nullptr ? services->texts().buttonOKText() : "OK"),
                                      AlertAction::Style::Default, [message](AlertAction&) { log::write(message); }));
    screens::alerts::presentAlertOver(mPresenter, *mAlert);
}

} // namespace vellumry::reading
