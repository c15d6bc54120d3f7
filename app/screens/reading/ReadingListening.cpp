// The reading screen's chapter audio: preparing each chapter's recording,
// the transport buttons, clips, and what the player reports.

#include "app/screens/reading/ReadingListening.h"

#include "app/model/Book.h"
#include "app/model/Constants.h"
#include "app/platform/MainLoop.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/AudioTime.h"
#include "app/screens/reading/ListeningHost.h"
#include "app/screens/reading/ReadingBars.h"
#include "app/screens/reading/ReadingBarsDriver.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/settings/SettingDetailViewController.h"
#include "app/services/AppContext.h"
#include "app/services/AudioInfo.h"
#include "app/services/ChapterAudioAdapter.h"
#include "app/services/EditionServices.h"
#include "app/services/FeatureSwitches.h"
#include "app/services/Player.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/Settings.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/utils/Log.h"
#include "scripture/audio/ALSTiming.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace vellumry::reading {

namespace {

using Constants = model::Constants;

constexpr std::string_view kAudioSpeedSetting = "audio-speed";

// Whole seconds of a length in seconds; 0 for a length that is no number.
int wholeSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 && seconds < 1e9 ? static_cast<int>(seconds) : 0;
}

QString timeText(int totalSeconds) {
    return formatTime(totalSeconds / 60, totalSeconds % 60);
}

// One of play and pause shows, on both audio bars.
void showPauseButtons(ReadingBars& bars, bool pause) {
    for (QToolButton* button : {bars.btnPause(), bars.imageAudioPause()}) {
        button->setVisible(pause);
    }
    for (QToolButton* button : {bars.btnPlay(), bars.imageAudioPlay()}) {
        button->setVisible(!pause);
    }
}

} // namespace

services::AudioInfo* audioInfoOf(model::ChapterAudio* audio) {
    auto* adapter = dynamic_cast<services::ChapterAudioAdapter*>(audio);
    return adapter != nullptr ? &adapter->audioInfo() : nullptr;
}

services::AudioInfo* currentAudioInfo(const model::Book* book) {
    return book != nullptr ? audioInfoOf(book->media().currentAudioInfo()) : nullptr;
}

ReadingListening::ReadingListening(ListeningHost& host, screens::Screen& presenter, services::AppContext& context,
                                   platform::Animator& animator)
    : mHost(host), mPresenter(presenter), mContext(context), mDownloads(*this, host, presenter, context, animator),
      mPictureBook(*this, host, context, animator) {}

ReadingListening::~ReadingListening() {
    services::Player& player = *mHost.readingState().player;
    if (player.delegate() == this) {
        player.setDelegate(nullptr);
    }
}

void ReadingListening::connectAudioBars() {
    ReadingBars& bars = mHost.bars();
    const std::pair<QToolButton*, void (ReadingListening::*)()> buttons[] = {
        {bars.btnPlay(), &ReadingListening::playPressed},
        {bars.btnPause(), &ReadingListening::pausePressed},
    };
    for (const auto& [button, pressed] : buttons) {
        connect(button, &QToolButton::clicked, this, pressed);
    }
    const std::pair<QToolButton*, void (AudioTimings::*)()> moves[] = {
        {bars.btnPrev(), &AudioTimings::previousPressed},
        {bars.btnRewind(), &AudioTimings::rewindPressed},
        {bars.btnForward(), &AudioTimings::forwardPressed},
        {bars.btnNext(), &AudioTimings::nextPressed},
    };
    for (const auto& [button, pressed] : moves) {
        connect(button, &QToolButton::clicked, this, [this, pressed = pressed] { (mTimings.*pressed)(); });
    }
    connect(bars.imageAudioPlay(), &QToolButton::clicked, this, [this] { mPictureBook.playPressed(); });
    connect(bars.imageAudioPause(), &QToolButton::clicked, this, [this] { mPictureBook.pausePressed(); });
    connect(bars.btnMore(), &QToolButton::clicked, this, [this] {
        pausePressed();
        // The more button also opens the speed popover.
        if (screens::Navigator* shown = mPresenter.navigator()) {
            shown->performSegue(Constants::audioSpeedStatusSegue, mPresenter);
        }
    });
    for (QSlider* slider : {bars.positionSlider(), bars.imageAudioPositionSlider()}) {
        prepareAudioSlider(*slider);
        connect(slider, &QSlider::sliderPressed, this, &ReadingListening::sliderTouchDown);
    }
    connect(bars.positionSlider(), &QSlider::sliderReleased, this, &ReadingListening::sliderTouchUp);
    connect(bars.imageAudioPositionSlider(), &QSlider::sliderReleased, this, [this] { mPictureBook.sliderTouchUp(); });
    showPauseButtons(bars, isPlaying());
    mPictureBook.placeAt(bars.imageAudioViewBottomConstraint());
    mHost.readingState().player->setDelegate(this);
}

bool ReadingListening::isPlaying() const {
    return mHost.readingState().player->isPlaying();
}

// --- Preparing a chapter ---

void ReadingListening::prepareAudio() {
    ReadingScreenState& state = mHost.readingState();
    // The chapter's file replaces a clip's in the player: the clip is over.
    mPlayingClip = false;
    mDownloads.setChapterAudioNeeded(false);
    model::Book* book = mHost.shownBook();
    state.currentChapterHasAudio = book != nullptr && book->media().hasAudio();
    if (!state.currentChapterHasAudio) {
        return;
    }
    services::AudioInfo* audioInfo = currentAudioInfo(book);
    if (audioInfo == nullptr) {
        return;
    }
    auto [sound, continuing] = book->media().backgroundAudioInfo();
    ReadingBars& bars = mHost.bars();
    if (bars.positionView() != nullptr) {
        bars.posPlayedText()->setText(formatTime(0, 0));
        bars.posAudioLengthText()->setText(timeText(wholeSeconds(audioInfo->totalDuration())));
    }
    mDownloads.setChapterAudioNeeded(prepareAudioFile(*audioInfo) == services::AudioPreparation::NeedsDownload);
    mDownloads.setMessage(audioInfo->downloadingMessage());
    if (sound != nullptr) {
        prepareBackgroundAudio(std::move(sound), continuing);
    }
}

services::AudioPreparation ReadingListening::prepareAudioFile(const services::AudioInfo& audioInfo, bool background) {
    ALCAudioFileInfo* file = audioInfo.audioFileInfo();
    ALCAudioSource* source = file != nullptr ? mContext.scripture().audioSource(*file) : nullptr;
    if (source == nullptr) {
        log::write("Audio file not found: " + audioInfo.filename());
        return services::AudioPreparation::Unavailable;
    }
    return mHost.readingState().player->prepareAudioSource(audioInfo, *source, background);
}

void ReadingListening::prepareBackgroundAudio(std::unique_ptr<model::ChapterAudio> sound, bool continuing) {
    services::Player& player = *mHost.readingState().player;
    mDownloads.setBackgroundSoundNeeded(false);
    services::AudioInfo* info = audioInfoOf(sound.get());
    ALCAudioFileInfo* file = info != nullptr ? info->audioFileInfo() : nullptr;
    if (file == nullptr || mContext.scripture().audioSource(*file) == nullptr) {
        mChapterHasBackground = false;
        player.backgroundPlayerFade();
        return;
    }
    mChapterHasBackground = true;
    if (continuing && player.backgroundPlaying()) {
        return;
    }
    const bool needed = prepareAudioFile(*info, true) == services::AudioPreparation::NeedsDownload;
    mDownloads.setBackgroundSoundNeeded(needed);
    if (needed) {
        mDownloads.keepBackgroundSound(std::move(sound));
        return;
    }
    if (const ALCAudioFileInfo* backgroundFile = info->backgroundAudioFile()) {
        player.setBackgroundVolume(backgroundFile->getVolume());
    }
}

// --- Starting, pausing, stopping ---

void ReadingListening::startAudio(bool play) {
    services::Scripture& scripture = mContext.scripture();
    if (mDownloads.backgroundSoundNeeded()) {
        if (scripture.askBeforeAudioDownload()) {
            mDownloads.showDownloadPrompt(play, AudioDownloadKind::BackgroundSound, nullptr);
        } else {
            mDownloads.downloadBackgroundAudio(play);
        }
        return;
    }
    if (mDownloads.chapterAudioNeeded()) {
        mTimings.queueCurrent();
        if (scripture.askBeforeAudioDownload()) {
            mDownloads.showDownloadPrompt(play, AudioDownloadKind::ChapterAudio, nullptr);
        } else {
            mDownloads.downloadChapterAudio(play);
        }
        return;
    }
    if (play) {
        services::Player& player = *mHost.readingState().player;
        ReadingBars& bars = mHost.bars();
        updateAudioButtons();
        mPictureBook.startPictureMotion();
        if (bars.positionView() != nullptr) {
            bars.posAudioLengthText()->setText(timeText(player.getDuration().totalSeconds));
        }
        player.play();
        player.playBackground();
    }
    mTimings.playQueued();
}

void ReadingListening::pauseAudio() {
    mPictureBook.pausePictureMotion();
    mHost.readingState().player->pause();
}

void ReadingListening::stopAudio() {
    updateAudioButtons();
    pauseAudio();
    mDownloads.cancelDownload(false);
    mTimings.clearTimingHighlight(mHost.readingState().currentPageView);
}

void ReadingListening::stopAudioIfChapterHasAudio() {
    if (mHost.readingState().currentChapterHasAudio) {
        stopAudio();
    }
}

void ReadingListening::stopChapterAudio() {
    if (mHost.readingState().currentChapterHasAudio) {
        pauseAudio();
        mDownloads.cancelDownload(true);
    }
}

void ReadingListening::turnAudioOff() {
    // The pages and the returns from the lists.
    if (mHost.readingState().currentChapterHasAudio) {
        updateAudioButtons();
        pauseAudio();
        mDownloads.cancelDownload(false);
    }
    mTimings.clearTimingHighlight(mHost.readingState().currentPageView);
}

void ReadingListening::turnAudioOn() {
    ReadingScreenState& state = mHost.readingState();
    state.audioOn = true;
    // The audio bar takes the action bar's place: the selection it acted on goes.
    if (mHost.bars().taskActionBar() != nullptr) {
        mHost.barsDriver().hideActionBar(true);
    }
    if (ScripturePageViewController* page = state.currentPageView) {
        page->selection().clearSelection();
    }
    updateAudioButtons();
}

void ReadingListening::audioButtonOffPressed() {
    mHost.readingState().audioOn = false;
    stopAudio();
}

void ReadingListening::playPressed() {
    mTimings.setWasPlaying(true);
    startAudio(true);
}

void ReadingListening::pausePressed() {
    updateAudioButtons();
    pauseAudio();
    mHost.readingState().player->pauseBackground();
}

void ReadingListening::actionPlayPressed() {
    model::Book* book = mHost.shownBook();
    if (book == nullptr) {
        return;
    }
    // Taken before the audio comes on, which clears the selection.
    const ALSTiming* timing = nullptr;
    if (book->media().hasTimings() && !mDownloads.inProgress()) {
        if (ScripturePageViewController* page = mHost.currentPage();
            page != nullptr && page->selection().hasSelection()) {
            timing = book->media().timing(page->selection().selectedTextItems().begin()->getId());
        }
    }
    turnAudioOn();
    mTimings.setWasPlaying(true);
    if (timing != nullptr) {
        mTimings.queue(timing);
    }
    startAudio(true);
}

// --- Buttons and bars ---

void ReadingListening::updateAudioButtons() {
    ReadingBars& bars = mHost.bars();
    model::Book* book = mHost.shownBook();
    if (bars.vwAudioButton() == nullptr || book == nullptr) {
        return;
    }
    showPauseButtons(bars, isPlaying());
    const bool timings = book->media().hasTimings();
    bars.btnRewind()->setVisible(timings);
    bars.btnForward()->setVisible(timings);
    services::Scripture& scripture = mContext.scripture();
    const bool speedSetting = scripture.libraryLoaded() && scripture.settings().setting(kAudioSpeedSetting) != nullptr;
    bars.btnMore()->setVisible(speedSetting &&
                               services::editionHasFeature(mContext.scripture(), "settings-audio-speed"));
    // A picture book lying on its side offers its own bar while its page
    // has audio; a slide away leaves the bar where it is.
    const ReadingScreenState& state = mHost.readingState();
    if (mHost.barsDriver().isPictureBookLandscape() && state.currentChapterHasAudio && !state.displayingContents) {
        if (bars.imageAudioView()->isHidden()) {
            mHost.hideImageAudioView(false);
        }
    }
    // Which bars show, and the navigation bar's audio switch, follow the
    // audio's state there.
    mHost.barsDriver().updateNavigationBar();
}

void ReadingListening::enableAudioButtons(bool enabled) {
    ReadingBars& bars = mHost.bars();
    if (bars.vwAudioButton() == nullptr) {
        return;
    }
    // Pause and more stay usable.
    for (QToolButton* button :
         {bars.btnPrev(), bars.btnRewind(), bars.btnPlay(), bars.btnForward(), bars.btnNext(), bars.imageAudioPlay()}) {
        button->setEnabled(enabled);
    }
}

// --- What the player reports ---

void ReadingListening::playerTimeChanged(std::int64_t milliseconds) {
    if (mPlayingClip) {
        return;
    }
    services::Player& player = *mHost.readingState().player;
    ReadingBars& bars = mHost.bars();
    const std::int64_t playedSeconds = milliseconds / 1000;
    const std::int64_t minutes = milliseconds / 60000;
    if (bars.positionView() != nullptr) {
        bars.posPlayedText()->setText(
            formatTime(static_cast<int>(minutes), static_cast<int>(playedSeconds - minutes * 60)));
        if (!mSliderDragging) {
            const int duration = player.getDuration().totalSeconds;
            setAudioSliderValue(*bars.positionSlider(), sliderFraction(static_cast<double>(playedSeconds), duration));
            if (mHost.shownBook() != nullptr && mHost.shownBook()->media().isStoryBook()) {
                mPictureBook.updatePosition(static_cast<int>(playedSeconds));
            }
        }
    }
    model::Book* book = mHost.shownBook();
    if (book == nullptr) {
        return;
    }
    const ALSTiming* timing =
        book->media().currentTiming(static_cast<int32_t>(milliseconds), static_cast<int32_t>(player.getDurationMs()));
    if (mHost.readingState().audioOn) {
        mTimings.timingChanged(timing);
    }
}

void ReadingListening::playerSeekFinished(bool finished) {
    mTimings.seekFinished(finished);
}

void ReadingListening::playerDidFinishPlaying(const std::string& /*file*/) {
    model::Book* book = mHost.shownBook();
    if (mPlayingClip) {
        endAudioClip();
        return;
    }
    if (book != nullptr && book->media().isSingleAudioFileStoryBook()) {
        mHost.readingState().player->backgroundPlayerFade();
        updateAudioButtons();
        return;
    }
    services::AudioInfo* info = currentAudioInfo(book);
    if (info != nullptr && info->nextAudioFile()) {
        prepareAudio();
        startAudio(true);
        return;
    }
    continueWithNextChapter();
}

void ReadingListening::continueWithNextChapter() {
    if (mHost.nextChapter() && mHost.readingState().currentChapterHasAudio) {
        startAudio(true);
        return;
    }
    mHost.readingState().player->backgroundPlayerFade();
    updateAudioButtons();
}

void ReadingListening::playerPlayingChanged(bool playing) {
    // Whoever started or stopped the player, the button shows what it does.
    if (mHost.bars().vwAudioButton() != nullptr) {
        showPauseButtons(mHost.bars(), playing);
    }
}

void ReadingListening::playerInterrupted() {
    updateAudioButtons();
}

void ReadingListening::playerOutputFailed(const std::string& message) {
    // As a press of pause, with the reason; play goes on from here.
    updateAudioButtons();
    pauseAudio();
    mHost.readingState().player->pauseBackground();
    mDownloads.showMessage(message);
}

// --- Clips ---

void ReadingListening::playAudioClip(ALCAudioFileInfo& clip) {
    services::Scripture& scripture = mContext.scripture();
    services::EditionServices* services = scripture.services();
    if (services == nullptr) {
        return;
    }
    auto info = std::make_shared<services::AudioInfo>(clip, services->texts());
    mPlayingClip = true;
    stopAudioIfChapterHasAudio();
    switch (prepareAudioFile(*info)) {
    case services::AudioPreparation::Ready:
        mHost.readingState().player->play();
        return;
    case services::AudioPreparation::Unavailable:
        // Nothing will play, so nothing would end the clip.
        endAudioClip();
        return;
    case services::AudioPreparation::NeedsDownload:
        break;
    }
    if (scripture.askBeforeAudioDownload()) {
        mDownloads.showDownloadPrompt(false, AudioDownloadKind::AudioClip, info);
    } else {
        mDownloads.downloadAudioClip(info);
    }
}

void ReadingListening::endAudioClip() {
    if (!mPlayingClip) {
        return;
    }
    mTimings.clear();
    // Loads the chapter's own audio again, ready for play; ends clip mode.
    prepareAudio();
}

// --- The position row and the speed ---

void ReadingListening::sliderTouchUp() {
    mTimings.setWasPlaying(isPlaying());
    pauseAudio();
    const int duration = mHost.readingState().player->getDuration().totalSeconds;
    QSlider* slider = mHost.bars().positionSlider();
    const double value = slider != nullptr ? audioSliderValue(*slider) : 0.0;
    mTimings.seekAudio(wholeSeconds(value * duration));
    mSliderDragging = false;
}

void ReadingListening::audioSpeedReturn() {
    log::write("audio speed return");
    mContext.mainLoop().postDelayed(std::chrono::milliseconds(500), [alive = std::weak_ptr(mAlive)] {
        const auto listening = alive.lock();
        if (!listening) {
            return;
        }
        ReadingListening& self = **listening;
        services::Scripture& scripture = self.mContext.scripture();
        if (!scripture.libraryLoaded()) {
            return;
        }
        services::Setting* speed = scripture.settings().setting(kAudioSpeedSetting);
        if (speed == nullptr) {
            return;
        }
        self.mHost.pushScene(Constants::settingDetailViewControllerId, [speed](screens::Screen& detail) {
            if (auto* settingDetail = dynamic_cast<settings::SettingDetailViewController*>(&detail)) {
                settingDetail->setCellSetting(speed);
            }
        });
    });
}

} // namespace vellumry::reading
