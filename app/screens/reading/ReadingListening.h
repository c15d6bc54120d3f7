#pragma once

#include "app/screens/reading/AudioDownloads.h"
#include "app/screens/reading/AudioTimings.h"
#include "app/screens/reading/PictureBookAudioBar.h"
#include "app/services/PlayerDelegate.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

class ALCAudioFileInfo;

namespace vellumry::model {
class Book;
class ChapterAudio;
} // namespace vellumry::model

namespace vellumry::platform {
class Animator;
}

namespace vellumry::screens {
class Screen;
}

namespace vellumry::services {
class AppContext;
class AudioInfo;
enum class AudioPreparation;
} // namespace vellumry::services

namespace vellumry::reading {

class ListeningHost;

// The audio as the services know it: of a chapter audio, of the book's
// current chapter; none without one.
services::AudioInfo* audioInfoOf(model::ChapterAudio* audio);
services::AudioInfo* currentAudioInfo(const model::Book* book);

// The reading screen's chapter audio: preparing each chapter's recording,
// the audio bar's buttons and slider, starting, pausing and stopping, short
// clips, and the player's reports. The moves by timings, the downloads of
// missing audio and the picture book's own bar are its parts. A QObject so
// that the bars' buttons find it gone.
class ReadingListening final : public QObject, public services::PlayerDelegate {
    Q_OBJECT
public:
    // The host and the presenter (the reading screen), the context and the
    // animator outlive the listening.
    ReadingListening(ListeningHost& host, screens::Screen& presenter, services::AppContext& context,
                     platform::Animator& animator);
    ~ReadingListening() override;
    Q_DISABLE_COPY_MOVE(ReadingListening)

    AudioTimings& timings() { return mTimings; }
    AudioDownloads& downloads() { return mDownloads; }
    PictureBookAudioBar& pictureBook() { return mPictureBook; }

    // Connects the audio bars' buttons and sliders once the screen built
    // them, and takes the player's reports.
    void connectAudioBars();
    void playPressed();
    void pausePressed();
    // The navigation bar's audio switch.
    void audioButtonPressed() { turnAudioOn(); }
    void audioButtonOffPressed();
    // The position sliders: a drag holds the position the player reports.
    void sliderTouchDown() { mSliderDragging = true; }
    void sliderTouchUp();
    bool isSliderDragging() const { return mSliderDragging; }
    void setSliderDragging(bool dragging) { mSliderDragging = dragging; }
    // The return from the audio speed popover: 0.5 s later, the speed
    // setting's choices.
    void audioSpeedReturn();
    // The action bar's play button: the chapter's audio from the first
    // selected verse.
    void actionPlayPressed();

    void prepareAudio();
    void startAudio(bool play);
    void pauseAudio();
    void stopAudio();
    void stopAudioIfChapterHasAudio();
    // Pauses the chapter's audio and stops (and marks as needed) its
    // download, before the reader moves elsewhere.
    void stopChapterAudio();
    void turnAudioOn();
    // The bar stops, the player pauses, a download goes; the highlight goes
    // in any case.
    void turnAudioOff();
    bool isPlaying() const;
    // The bar's buttons for the chapter: play or pause as the player plays
    // or not, the moves that its timings allow, and the bars around.
    void updateAudioButtons();
    void enableAudioButtons(bool enabled);

    // Plays a short clip of the edition in place of the chapter's audio.
    void playAudioClip(ALCAudioFileInfo& clip);
    // A clip that ended or will not play gives the player back to the
    // chapter's own audio.
    void endAudioClip();
    bool isPlayingClip() const { return mPlayingClip; }

    // services::PlayerDelegate
    void playerDidFinishPlaying(const std::string& file) override;
    void playerTimeChanged(std::int64_t milliseconds) override;
    void playerSeekFinished(bool finished) override;
    void playerInterrupted() override;
    void playerOutputFailed(const std::string& message) override;
    void playerPlayingChanged(bool playing) override;

private:
    void prepareBackgroundAudio(std::unique_ptr<model::ChapterAudio> sound, bool continuing);
    // What preparing the file of that audio found (Unavailable without a
    // source).
    services::AudioPreparation prepareAudioFile(const services::AudioInfo& audioInfo, bool background = false);
    void continueWithNextChapter();

    ListeningHost& mHost;
    screens::Screen& mPresenter;
    services::AppContext& mContext;
    bool mPlayingClip = false;
    bool mSliderDragging = false;
    bool mChapterHasBackground = false;
    AudioTimings mTimings{*this, mHost, mContext};
    AudioDownloads mDownloads;
    PictureBookAudioBar mPictureBook;
    // Delayed work finds the listening gone.
    std::shared_ptr<ReadingListening*> mAlive = std::make_shared<ReadingListening*>(this);
};

} // namespace vellumry::reading
