#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;

namespace vellumry::reading {

// The picture book's compact audio bar over the bottom of the illustration:
// play or pause, a slider over the whole book and a progress text. It
// floats over its parent's bottom edge: its bottom offset is 0 when it
// shows and negative (below the edge) when slid away, and it follows the
// parent's size by itself. Like the audio bar, it holds no audio state.
class ImageAudioBar final : public QWidget {
    Q_OBJECT
public:
    explicit ImageAudioBar(QWidget& parent);
    ~ImageAudioBar() override;
    Q_DISABLE_COPY_MOVE(ImageAudioBar)

    static constexpr int kHeight = 30;
    static constexpr int kSliderSteps = 1000;

    QToolButton* playButton() const { return mPlay; }
    QToolButton* pauseButton() const { return mPause; }
    QSlider* positionSlider() const { return mSlider; }
    QLabel* progressText() const { return mProgress; }

    void showPauseButton(bool pause);
    void enableAudioButtons(bool enabled);
    double sliderValue() const;
    void setSliderValue(double fraction);

    // The bottom offset the bar is placed at, or is sliding to.
    double bottomOffset() const { return mBottomOffset; }
    // Places the bar there at once.
    void setBottomOffset(double offset);
    // Sets where the bar is to end and leaves it where it is shown, for a
    // slide to move it there.
    void setBottomOffsetTarget(double offset) { mBottomOffset = offset; }
    double shownOffset() const { return mShownOffset; }
    void setShownOffset(double offset);
    // 30 when offered, 0 when not (then it is also hidden).
    int barHeight() const { return mBarHeight; }
    void setBarHeight(int height);

signals:
    void playPressed();
    void pausePressed();
    void sliderPressed();
    void sliderReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QToolButton* mPlay = nullptr;
    QToolButton* mPause = nullptr;
    QSlider* mSlider = nullptr;
    QLabel* mProgress = nullptr;
    double mBottomOffset = 0.0;
    double mShownOffset = 0.0;
    int mBarHeight = 0;
};

} // namespace vellumry::reading
