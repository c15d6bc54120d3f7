#include "app/platform/qt/QtAudioPlayer.h"

#include "app/platform/MainLoop.h"
#include "app/platform/qt/QtAudioOutputs.h"
#include "common/utils/Log.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vellumry::platform {

namespace {

constexpr int kPositionIntervalMs = 200;
// A seek counts as done once the player's position is this close to it.
constexpr std::int64_t kSeekToleranceMs = 250;
constexpr int kSeekCheckIntervalMs = 20;
constexpr int kSeekChecksAllowed = 250; // five seconds
constexpr int kSeekRetryEvery = 10;

constexpr const char* kOutputLostMessage = "The sound device is no longer there: playback has been paused";

} // namespace

QtAudioPlayer::QtAudioPlayer(MainLoop& loop, QObject* parent)
    : QtAudioPlayer(loop, std::make_unique<QtAudioOutputs>(), parent) {}

QtAudioPlayer::QtAudioPlayer(MainLoop& loop, AudioOutputs& outputs, QObject* parent)
    : QtAudioPlayer(loop, std::unique_ptr<AudioOutputs>(), parent, &outputs) {}

QtAudioPlayer::QtAudioPlayer(MainLoop& loop, std::unique_ptr<AudioOutputs> owned, QObject* parent,
                             AudioOutputs* outputs)
    : QObject(parent), mLoop(loop), mOwnedOutputs(std::move(owned)),
      mOutputs(outputs != nullptr ? *outputs : *mOwnedOutputs) {
    mPositionTimer.setInterval(kPositionIntervalMs);
    mSeekTimer.setInterval(kSeekCheckIntervalMs);
    connect(&mPositionTimer, &QTimer::timeout, this, [this]() {
        // Each report carries the position at the time of the tick.
        postEvent([positionMs = position()](Events& events) {
            if (events.position) {
                events.position(positionMs);
            }
        });
    });
    connect(&mSeekTimer, &QTimer::timeout, this, &QtAudioPlayer::checkSeek);
    followOutputs();
    mOutputs.setChangeHandler([this] { followOutputs(); });
}

QtAudioPlayer::~QtAudioPlayer() {
    mOutputs.setChangeHandler(nullptr);
    // The player goes before the output it plays on.
    mPlayer.reset();
}

void QtAudioPlayer::followOutputs() {
    const AudioOutputStep step =
        nextAudioOutput(mPlayer ? std::optional(mOutputInUse) : std::nullopt, mOutputs.outputIds());
    if (step.lost) {
        stopForOutput(kOutputLostMessage);
    }
    if (step.setUp) {
        setUpOutput(*step.setUp);
    }
}

void QtAudioPlayer::setUpOutput(const std::string& id) {
    mOutputInUse = id;
    if (mSource.isEmpty()) {
        buildEngine();
        return;
    }
    // The file goes on from where it is on an engine for the new output.
    const bool wasPlaying = mPlaying;
    holdPosition();
    if (wasPlaying) {
        play();
    }
}

void QtAudioPlayer::buildEngine() {
    // With no device only a new output gets the engine's own sink, which
    // keeps to the clock.
    auto output = std::make_unique<QAudioOutput>(QtAudioOutputs::device(mOutputInUse));
    output->setVolume(static_cast<float>(mVolume));
    auto player = std::make_unique<QMediaPlayer>();
    player->setAudioOutput(output.get());
    connect(player.get(), &QMediaPlayer::positionChanged, this, [this]() {
        if (mPlaying && !mRateApplied) {
            // GStreamer drops a rate set before the playing pipeline moves;
            // set it again once the position does. Qt skips a rate equal to
            // the one it holds, hence the step through normal speed.
            mRateApplied = true;
            if (mRate != 1.0) {
                mPlayer->setPlaybackRate(1.0);
                mPlayer->setPlaybackRate(mRate);
            }
        }
    });
    connect(player.get(), &QMediaPlayer::mediaStatusChanged, this, &QtAudioPlayer::engineStatusChanged);
    connect(player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) { engineFailed(message.toStdString()); });
    mPlayer.reset();
    mOutput = std::move(output);
    mPlayer = std::move(player);
}

void QtAudioPlayer::engineStatusChanged(QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia) {
        mPlaying = false;
        mPositionTimer.stop();
        postEvent([](Events& events) {
            if (events.ended) {
                events.ended();
            }
        });
    } else if (status == QMediaPlayer::InvalidMedia) {
        engineFailed(mPlayer->errorString().toStdString());
    } else if (isReady()) {
        if (!mReadyReported) {
            mReadyReported = true;
            postEvent([](Events& events) {
                if (events.ready) {
                    events.ready();
                }
            });
        }
        if (mSeekTarget && !mSeekStarted) {
            startSeek();
        }
    }
}

void QtAudioPlayer::engineFailed(const std::string& message) {
    // Before the file was ready the file is at fault; after, the engine or
    // its output is.
    if (!mReadyReported) {
        reportFailure("Audio file cannot be played: " + message);
    } else {
        stopForOutput("Audio playback stopped: " + message);
    }
}

void QtAudioPlayer::stopForOutput(const std::string& message) {
    const bool wasPlaying = mPlaying;
    holdPosition();
    // The engine may tell of one failure several times; only a stop of
    // playback is news.
    if (!wasPlaying) {
        return;
    }
    log::write(message);
    postEvent([message](Events& events) {
        if (events.interrupted) {
            events.interrupted(message);
        }
    });
}

void QtAudioPlayer::holdPosition() {
    // Taken before the seek ends: a file being loaded again still tells the
    // position it goes on from.
    const std::int64_t at = position();
    finishSeek(false);
    if (!mLoadAgain && !mSource.isEmpty()) {
        mHeldPosition = at;
        mLoadAgain = true;
    }
    mPlaying = false;
    mPositionTimer.stop();
    mPlayer->pause();
}

void QtAudioPlayer::loadAgainAtHeldPosition() {
    mLoadAgain = false;
    const std::optional<std::int64_t> resumeAt = mHeldPosition;
    buildEngine();
    mPlayer->setSource(mSource);
    mSeekTarget = resumeAt.value_or(0);
    mSeekStarted = false;
    mSeekIsResume = true;
}

void QtAudioPlayer::reportFailure(const std::string& message) {
    mPlaying = false;
    mPositionTimer.stop();
    finishSeek(false);
    if (mFailureReported) {
        return;
    }
    mFailureReported = true;
    log::write(message);
    postEvent([message](Events& events) {
        if (events.failed) {
            events.failed(message);
        }
    });
}

void QtAudioPlayer::postEvent(std::function<void(Events&)> deliver) {
    mLoop.post([events = std::weak_ptr(mEvents), deliver = std::move(deliver)]() {
        if (const auto alive = events.lock()) {
            deliver(*alive);
        }
    });
}

bool QtAudioPlayer::isReady() const {
    const QMediaPlayer::MediaStatus status = mPlayer->mediaStatus();
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
           status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::StalledMedia ||
           status == QMediaPlayer::EndOfMedia;
}

void QtAudioPlayer::load(const std::filesystem::path& file) {
    finishSeek(false);
    mHeldPosition.reset();
    // An engine that stopped for its output is not used again.
    if (std::exchange(mLoadAgain, false)) {
        buildEngine();
    }
    mPlaying = false;
    mReadyReported = false;
    mFailureReported = false;
    mPositionTimer.stop();
    mPlayer->stop();
    std::error_code error;
    mSource = std::filesystem::is_regular_file(file, error) ? QUrl::fromLocalFile(QString::fromStdString(file.string()))
                                                            : QUrl();
    mPlayer->setSource(mSource);
    if (mSource.isEmpty()) {
        reportFailure("Audio file not found: " + file.string());
    }
}

void QtAudioPlayer::play() {
    if (mSource.isEmpty()) {
        return;
    }
    if (mLoadAgain) {
        loadAgainAtHeldPosition();
    }
    mPlaying = true;
    mRateApplied = false;
    mPlayer->setPlaybackRate(mRate);
    mPlayer->play();
    mPositionTimer.start();
}

void QtAudioPlayer::pause() {
    mPlaying = false;
    mPositionTimer.stop();
    mPlayer->pause();
}

void QtAudioPlayer::setRate(double rate) {
    mRate = rate;
    mPlayer->setPlaybackRate(rate);
}

void QtAudioPlayer::seek(std::int64_t positionMs, SeekDone done) {
    if (mLoadAgain) {
        // The file is loaded anew at the next play(), from here.
        mHeldPosition = std::max<std::int64_t>(positionMs, 0);
        mLoop.post([done = std::move(done)] {
            if (done) {
                done(true);
            }
        });
        return;
    }
    finishSeek(false);
    mSeekTarget = std::max<std::int64_t>(positionMs, 0);
    mSeekDone = std::move(done);
    mSeekStarted = false;
    if (isReady()) {
        startSeek();
    }
}

void QtAudioPlayer::startSeek() {
    mSeekStarted = true;
    mSeekChecks = 0;
    if (mPlayer->playbackState() == QMediaPlayer::StoppedState) {
        // A stopped GStreamer pipeline neither seeks nor reports a position;
        // a paused one does both.
        mPlayer->pause();
    }
    mPlayer->setPosition(*mSeekTarget);
    mSeekTimer.start();
}

void QtAudioPlayer::checkSeek() {
    if (!mSeekTarget) {
        mSeekTimer.stop();
        return;
    }
    if (std::llabs(mPlayer->position() - *mSeekTarget) <= kSeekToleranceMs) {
        finishSeek(true);
    } else if (++mSeekChecks > kSeekChecksAllowed) {
        finishSeek(false);
    } else if (mSeekChecks % kSeekRetryEvery == 0) {
        // A seek made before GStreamer finished opening the file is lost.
        mPlayer->setPosition(*mSeekTarget);
    }
}

void QtAudioPlayer::finishSeek(bool finished) {
    mSeekTimer.stop();
    mSeekTarget.reset();
    mSeekStarted = false;
    if (std::exchange(mSeekIsResume, false)) {
        mHeldPosition.reset();
    }
    if (SeekDone done = std::move(mSeekDone)) {
        mSeekDone = nullptr;
        mLoop.post([done = std::move(done), finished]() { done(finished); });
    }
}

std::int64_t QtAudioPlayer::position() const {
    return mHeldPosition.value_or(mPlayer->position());
}

std::optional<std::int64_t> QtAudioPlayer::duration() const {
    const qint64 length = mPlayer->duration();
    return length > 0 ? std::optional<std::int64_t>(length) : std::nullopt;
}

void QtAudioPlayer::setVolume(double volume) {
    mVolume = std::clamp(volume, 0.0, 1.0);
    mOutput->setVolume(static_cast<float>(mVolume));
}

} // namespace vellumry::platform
