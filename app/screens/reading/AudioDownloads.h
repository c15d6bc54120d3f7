#pragma once

#include "app/model/ChapterAudio.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace vellumry::platform {
class Animator;
}

namespace vellumry::screens {
class Screen;
}

namespace vellumry::screens::alerts {
class AlertController;
}

namespace vellumry::screens::downloads {
class DownloadAlertViewController;
class DownloadProgressViewController;
} // namespace vellumry::screens::downloads

namespace vellumry::services {
class AppContext;
class AudioInfo;
} // namespace vellumry::services

namespace vellumry::reading {

class ListeningHost;
class ReadingListening;

// What a download of missing audio is for.
enum class AudioDownloadKind {
    ChapterAudio,    // the chapter's own recording
    AudioClip,       // a clip a link on the page plays
    BackgroundSound, // the sound under a picture book's pages
};

// The downloads of missing audio: whether the chapter's recording or the
// background sound must come first, the prompt before a download, the
// progress popover, what each completion does, and the messages on failure.
class AudioDownloads {
public:
    // The listening, the host, the presenter (the reading screen), the
    // context and the animator outlive the downloads.
    AudioDownloads(ReadingListening& listening, ListeningHost& host, screens::Screen& presenter,
                   services::AppContext& context, platform::Animator& animator);

    // What preparing the chapter found: whose file must be downloaded before
    // it plays, and what the progress popover says meanwhile.
    bool chapterAudioNeeded() const { return mChapterAudioNeeded; }
    void setChapterAudioNeeded(bool needed) { mChapterAudioNeeded = needed; }
    bool backgroundSoundNeeded() const { return mBackgroundSoundNeeded; }
    void setBackgroundSoundNeeded(bool needed) { mBackgroundSoundNeeded = needed; }
    // The background sound waiting for its download.
    void keepBackgroundSound(std::unique_ptr<model::ChapterAudio> sound);
    const std::string& message() const { return mMessage; }
    void setMessage(std::string message) { mMessage = std::move(message); }
    bool inProgress() const { return mInProgress; }

    // `clip` only for an audio clip.
    void showDownloadPrompt(bool play, AudioDownloadKind kind, std::shared_ptr<services::AudioInfo> clip);
    void downloadPromptAccepted(const screens::downloads::DownloadAlertViewController& content, AudioDownloadKind kind,
                                bool play, std::shared_ptr<services::AudioInfo> clip);
    // No to the prompt.
    void downloadPromptRefused(AudioDownloadKind kind);
    void downloadChapterAudio(bool play);
    void downloadBackgroundAudio(bool play);
    void downloadAudioClip(std::shared_ptr<services::AudioInfo> clip);
    void downloadProgress(float fraction);
    void chapterAudioDownloaded(bool success, const std::string& message, bool play);
    void backgroundAudioDownloaded(bool success, const std::string& message, bool play);
    void audioClipDownloaded(bool success, const std::string& message, std::shared_ptr<services::AudioInfo> clip);
    // Stops a download under way; `markNeeded` keeps the chapter's file
    // needed when it comes from a download source.
    void cancelDownload(bool markNeeded);

    // The progress popover the download segue made, titled with the message.
    void showProgressIn(screens::downloads::DownloadProgressViewController& popover);
    screens::downloads::DownloadProgressViewController* downloadPopover() const;
    void dismissDownloadPopover();
    void showMessage(const std::string& message);
    // The prompt or message last shown.
    screens::alerts::AlertController* shownAlert() const;

private:
    void startDownload(AudioDownloadKind kind, bool play, std::shared_ptr<services::AudioInfo> clip);
    // The audio the download fetches; what its completion does.
    services::AudioInfo* downloadedAudio(AudioDownloadKind kind, const std::shared_ptr<services::AudioInfo>& clip);
    std::function<void(bool success, const std::string& message)>
    downloadCompletion(AudioDownloadKind kind, bool play, std::shared_ptr<services::AudioInfo> clip);
    // Whether the current chapter's audio comes from a download source.
    bool chapterAudioIsDownloaded() const;

    ReadingListening& mListening;
    ListeningHost& mHost;
    screens::Screen& mPresenter;
    services::AppContext& mContext;
    platform::Animator& mAnimator;
    bool mChapterAudioNeeded = false;
    bool mBackgroundSoundNeeded = false;
    bool mInProgress = false;
    std::string mMessage;
    std::unique_ptr<model::ChapterAudio> mBackgroundSound;
    QPointer<screens::downloads::DownloadProgressViewController> mPopover;
    QPointer<screens::alerts::AlertController> mAlert;
    // Delayed work finds the downloads gone.
    std::shared_ptr<AudioDownloads*> mAlive = std::make_shared<AudioDownloads*>(this);
};

} // namespace vellumry::reading
