#pragma once

#include "app/platform/AudioOutputs.h"
#include "app/platform/AudioPlayer.h"

#include <QMediaPlayer>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

class QAudioOutput;

namespace vellumry::platform {

class MainLoop;

// The audio player over Qt Multimedia's QMediaPlayer (GStreamer on Linux).
// Its output follows the machine's sound outputs: the default device, or,
// with none, the engine's own sink, which then keeps to the clock. When the
// device in use goes away, or the engine fails once the file played, the
// player pauses and reports it once; the next play() goes on from there on a
// new engine (the old one's pipeline does not survive a change of sink).
class QtAudioPlayer final : public QObject, public AudioPlayer {
    Q_OBJECT
public:
    // On the outputs Qt Multimedia lists.
    explicit QtAudioPlayer(MainLoop& loop, QObject* parent = nullptr);
    // On these outputs, which must outlive the player.
    QtAudioPlayer(MainLoop& loop, AudioOutputs& outputs, QObject* parent = nullptr);
    ~QtAudioPlayer() override;
    Q_DISABLE_COPY_MOVE(QtAudioPlayer)

    void setEvents(Events events) override { *mEvents = std::move(events); }
    void load(const std::filesystem::path& file) override;
    void play() override;
    void pause() override;
    bool isPlaying() const override { return mPlaying; }
    void setRate(double rate) override;
    double rate() const override { return mRate; }
    void seek(std::int64_t positionMs, SeekDone done) override;
    std::int64_t position() const override;
    std::optional<std::int64_t> duration() const override;
    void setVolume(double volume) override;
    double volume() const override { return mVolume; }

    // The output set up last: a device's id, "" for the engine's own sink.
    const std::string& outputInUse() const { return mOutputInUse; }

private:
    QtAudioPlayer(MainLoop& loop, std::unique_ptr<AudioOutputs> owned, QObject* parent,
                  AudioOutputs* outputs = nullptr);
    void followOutputs();
    void setUpOutput(const std::string& id);
    // A new QMediaPlayer on a new output for the device in use, empty.
    void buildEngine();
    void engineStatusChanged(QMediaPlayer::MediaStatus status);
    void engineFailed(const std::string& message);
    void stopForOutput(const std::string& message);
    void holdPosition();
    void loadAgainAtHeldPosition();
    bool isReady() const;
    void startSeek();
    void checkSeek();
    void finishSeek(bool finished);
    void reportFailure(const std::string& message);
    void postEvent(std::function<void(Events&)> deliver);

    MainLoop& mLoop;
    std::unique_ptr<AudioOutputs> mOwnedOutputs;
    AudioOutputs& mOutputs;
    std::string mOutputInUse;
    // Declared before the player that uses it, so the player goes first.
    std::unique_ptr<QAudioOutput> mOutput;
    std::unique_ptr<QMediaPlayer> mPlayer;
    QUrl mSource;
    double mVolume = 1.0;
    QTimer mPositionTimer;
    QTimer mSeekTimer;
    // Shared with the events waiting on the loop, which are dropped once the
    // player is gone.
    std::shared_ptr<Events> mEvents = std::make_shared<Events>();
    double mRate = 1.0;
    bool mPlaying = false;
    bool mRateApplied = false;
    // The ready event goes out once per loaded file.
    bool mReadyReported = false;
    // The engine may tell of one bad file several times; it is reported once.
    bool mFailureReported = false;
    std::optional<std::int64_t> mSeekTarget;
    bool mSeekStarted = false;
    int mSeekChecks = 0;
    SeekDone mSeekDone;
    // After the output stopped playback: the position to go on from, told
    // as the position until the file loaded anew has got there.
    std::optional<std::int64_t> mHeldPosition;
    bool mLoadAgain = false;
    bool mSeekIsResume = false;
};

} // namespace vellumry::platform
