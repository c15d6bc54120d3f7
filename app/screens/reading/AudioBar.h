#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;

namespace vellumry::reading {

// "3:05": the minutes, ":" and the seconds, with a "0" before seconds under
// 10. Minutes are neither padded nor rolled over into hours.
QString formatTime(int minutes, int seconds);

// The slider's value for a position: played ÷ duration, 0 without a length.
double sliderFraction(double playedSeconds, double durationSeconds);

// The audio bar under the page: a row of transport buttons (previous,
// rewind, play or pause, forward, next, and the more button that leads to
// the speed) and a position row (time played, a slider over the audio and
// its length). It holds no audio state: the reading screen listens to its
// signals and tells it what to show.
class AudioBar final : public QWidget {
    Q_OBJECT
public:
    explicit AudioBar(QWidget* parent = nullptr);
    ~AudioBar() override;
    Q_DISABLE_COPY_MOVE(AudioBar)

    // The slider counts in thousandths of the audio.
    static constexpr int kSliderSteps = 1000;

    QToolButton* prevButton() const { return mPrev; }
    QToolButton* rewindButton() const { return mRewind; }
    QToolButton* playButton() const { return mPlay; }
    QToolButton* pauseButton() const { return mPause; }
    QToolButton* forwardButton() const { return mForward; }
    QToolButton* nextButton() const { return mNext; }
    QToolButton* moreButton() const { return mMore; }
    QWidget* buttonRow() const { return mButtonRow; }
    QWidget* positionRow() const { return mPositionRow; }
    QSlider* positionSlider() const { return mSlider; }
    QLabel* playedText() const { return mPlayed; }
    QLabel* lengthText() const { return mLength; }

    // One of play and pause shows.
    void showPauseButton(bool pause);
    void hideRewindForward(bool hide);
    void hideMoreButton(bool hide);
    // Previous, rewind, play, forward and next; pause and more stay usable.
    void enableAudioButtons(bool enabled);
    void hidePositionRow(bool hide);
    // 0 to 1.
    double sliderValue() const;
    void setSliderValue(double fraction);

signals:
    void prevPressed();
    void rewindPressed();
    void playPressed();
    void pausePressed();
    void forwardPressed();
    void nextPressed();
    void morePressed();
    void sliderPressed();
    void sliderReleased();

private:
    QWidget* mButtonRow = nullptr;
    QWidget* mPositionRow = nullptr;
    QToolButton* mPrev = nullptr;
    QToolButton* mRewind = nullptr;
    QToolButton* mPlay = nullptr;
    QToolButton* mPause = nullptr;
    QToolButton* mForward = nullptr;
    QToolButton* mNext = nullptr;
    QToolButton* mMore = nullptr;
    QSlider* mSlider = nullptr;
    QLabel* mPlayed = nullptr;
    QLabel* mLength = nullptr;
};

} // namespace vellumry::reading
