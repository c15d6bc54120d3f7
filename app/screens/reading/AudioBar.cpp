#include "app/screens/reading/AudioBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vellumry::reading {

namespace {

constexpr int kRowHeight = 30;

QToolButton* makeButton(QWidget* parent, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

QString formatTime(int minutes, int seconds) {
    return QStringLiteral("%1:%2%3").arg(minutes).arg(seconds < 10 ? QStringLiteral("0") : QString()).arg(seconds);
}

double sliderFraction(double playedSeconds, double durationSeconds) {
    if (!(durationSeconds > 0) || !std::isfinite(playedSeconds) || !std::isfinite(durationSeconds)) {
        return 0.0;
    }
    return playedSeconds / durationSeconds;
}

AudioBar::AudioBar(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    mButtonRow = new QWidget(this);
    mButtonRow->setFixedHeight(kRowHeight);
    auto* buttons = new QHBoxLayout(mButtonRow);
    buttons->setContentsMargins(8, 0, 8, 0);
    mPrev = makeButton(mButtonRow, QStringLiteral("\u25AE\u25C0"), tr("Previous section"));
    mRewind = makeButton(mButtonRow, QStringLiteral("\u25C0\u25C0"), tr("Previous phrase"));
    mPlay = makeButton(mButtonRow, QStringLiteral("\u25B6"), tr("Play"));
    mPause = makeButton(mButtonRow, QStringLiteral("\u275A\u275A"), tr("Pause"));
    mForward = makeButton(mButtonRow, QStringLiteral("\u25B6\u25B6"), tr("Next phrase"));
    mNext = makeButton(mButtonRow, QStringLiteral("\u25B6\u25AE"), tr("Next section"));
    mMore = makeButton(mButtonRow, QStringLiteral("\u2026"), tr("Audio speed"));
    buttons->addStretch();
    for (QToolButton* button : {mPrev, mRewind, mPlay, mPause, mForward, mNext}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(mMore);
    column->addWidget(mButtonRow);

    mPositionRow = new QWidget(this);
    mPositionRow->setFixedHeight(kRowHeight);
    auto* position = new QHBoxLayout(mPositionRow);
    position->setContentsMargins(8, 0, 8, 0);
    mPlayed = new QLabel(formatTime(0, 0), mPositionRow);
    mSlider = new QSlider(Qt::Horizontal, mPositionRow);
    mSlider->setRange(0, kSliderSteps);
    mSlider->setFocusPolicy(Qt::NoFocus);
    mLength = new QLabel(formatTime(0, 0), mPositionRow);
    position->addWidget(mPlayed);
    position->addWidget(mSlider, 1);
    position->addWidget(mLength);
    column->addWidget(mPositionRow);

    connect(mPrev, &QToolButton::clicked, this, &AudioBar::prevPressed);
    connect(mRewind, &QToolButton::clicked, this, &AudioBar::rewindPressed);
    connect(mPlay, &QToolButton::clicked, this, &AudioBar::playPressed);
    connect(mPause, &QToolButton::clicked, this, &AudioBar::pausePressed);
    connect(mForward, &QToolButton::clicked, this, &AudioBar::forwardPressed);
    connect(mNext, &QToolButton::clicked, this, &AudioBar::nextPressed);
    connect(mMore, &QToolButton::clicked, this, &AudioBar::morePressed);
    connect(mSlider, &QSlider::sliderPressed, this, &AudioBar::sliderPressed);
    connect(mSlider, &QSlider::sliderReleased, this, &AudioBar::sliderReleased);
    showPauseButton(false);
}

AudioBar::~AudioBar() = default;

void AudioBar::showPauseButton(bool pause) {
    mPause->setVisible(pause);
    mPlay->setVisible(!pause);
}

void AudioBar::hideRewindForward(bool hide) {
    mRewind->setVisible(!hide);
    mForward->setVisible(!hide);
}

void AudioBar::hideMoreButton(bool hide) {
    mMore->setVisible(!hide);
}

void AudioBar::enableAudioButtons(bool enabled) {
    for (QToolButton* button : {mPrev, mRewind, mPlay, mForward, mNext}) {
        button->setEnabled(enabled);
    }
}

void AudioBar::hidePositionRow(bool hide) {
    mPositionRow->setVisible(!hide);
}

double AudioBar::sliderValue() const {
    return static_cast<double>(mSlider->value()) / kSliderSteps;
}

void AudioBar::setSliderValue(double fraction) {
    const double clamped = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    mSlider->setValue(static_cast<int>(std::lround(clamped * kSliderSteps)));
}

} // namespace vellumry::reading
