#include "app/screens/reading/AudioTime.h"

#include <QSlider>

#include <algorithm>
#include <cmath>

namespace vellumry::reading {

QString formatTime(int minutes, int seconds) {
    return QStringLiteral("%1:%2%3").arg(minutes).arg(seconds < 10 ? QStringLiteral("0") : QString()).arg(seconds);
}

double sliderFraction(double playedSeconds, double durationSeconds) {
    if (!(durationSeconds > 0) || !std::isfinite(playedSeconds) || !std::isfinite(durationSeconds)) {
        return 0.0;
    }
    return playedSeconds / durationSeconds;
}

void prepareAudioSlider(QSlider& slider) {
    slider.setRange(0, kAudioSliderSteps);
}

double audioSliderValue(const QSlider& slider) {
    return static_cast<double>(slider.value()) / kAudioSliderSteps;
}

void setAudioSliderValue(QSlider& slider, double fraction) {
    const double clamped = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    slider.setValue(static_cast<int>(std::lround(clamped * kAudioSliderSteps)));
}

} // namespace vellumry::reading
