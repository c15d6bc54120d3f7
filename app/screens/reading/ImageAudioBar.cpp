#include "app/screens/reading/ImageAudioBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace vellumry::reading {

ImageAudioBar::ImageAudioBar(QWidget& parent) : QWidget(&parent) {
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    mPlay = new QToolButton(this);
    mPlay->setText(QStringLiteral("\u25B6"));
    mPlay->setToolTip(tr("Play"));
    mPause = new QToolButton(this);
    mPause->setText(QStringLiteral("\u275A\u275A"));
    mPause->setToolTip(tr("Pause"));
    for (QToolButton* button : {mPlay, mPause}) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    mSlider = new QSlider(Qt::Horizontal, this);
    mSlider->setRange(0, kSliderSteps);
    mSlider->setFocusPolicy(Qt::NoFocus);
    mProgress = new QLabel(this);
    row->addWidget(mPlay);
    row->addWidget(mPause);
    row->addWidget(mSlider, 1);
    row->addWidget(mProgress);

    connect(mPlay, &QToolButton::clicked, this, &ImageAudioBar::playPressed);
    connect(mPause, &QToolButton::clicked, this, &ImageAudioBar::pausePressed);
    connect(mSlider, &QSlider::sliderPressed, this, &ImageAudioBar::sliderPressed);
    connect(mSlider, &QSlider::sliderReleased, this, &ImageAudioBar::sliderReleased);
    showPauseButton(false);
    parent.installEventFilter(this);
    setBarHeight(0);
}

ImageAudioBar::~ImageAudioBar() = default;

void ImageAudioBar::showPauseButton(bool pause) {
    mPause->setVisible(pause);
    mPlay->setVisible(!pause);
}

void ImageAudioBar::enableAudioButtons(bool enabled) {
    mPlay->setEnabled(enabled);
}

double ImageAudioBar::sliderValue() const {
    return static_cast<double>(mSlider->value()) / kSliderSteps;
}

void ImageAudioBar::setSliderValue(double fraction) {
    const double clamped = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    mSlider->setValue(static_cast<int>(std::lround(clamped * kSliderSteps)));
}

void ImageAudioBar::setBottomOffset(double offset) {
    mBottomOffset = offset;
    setShownOffset(offset);
}

void ImageAudioBar::setShownOffset(double offset) {
    mShownOffset = offset;
    place();
}

void ImageAudioBar::setBarHeight(int height) {
    mBarHeight = height;
    setVisible(height > 0);
    place();
}

bool ImageAudioBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void ImageAudioBar::place() {
    const QWidget* host = parentWidget();
    const int y = host->height() - mBarHeight - static_cast<int>(std::lround(mShownOffset));
    setGeometry(0, y, host->width(), mBarHeight);
    raise();
}

} // namespace vellumry::reading
