#pragma once

#include <QString>

class QSlider;

namespace vellumry::reading {

// "3:05": the minutes, ":" and the seconds, with a "0" before seconds under
// 10. Minutes are neither padded nor rolled over into hours.
QString formatTime(int minutes, int seconds);

// The slider's value for a position: played ÷ duration, 0 without a length.
double sliderFraction(double playedSeconds, double durationSeconds);

// An audio slider counts in thousandths of the audio.
constexpr int kAudioSliderSteps = 1000;
void prepareAudioSlider(QSlider& slider);
// 0 to 1.
double audioSliderValue(const QSlider& slider);
// Out-of-range or non-finite fractions are clamped to the slider's ends.
void setAudioSliderValue(QSlider& slider, double fraction);

} // namespace vellumry::reading
