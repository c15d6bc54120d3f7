/*
 * Holds a detection mode beside the times for every mode. All three times are kept whatever the
 * mode is, so switching from automatic to fixed and back loses no number.
 */
#pragma once

#include "scripture/phrases/ALSSyncTaskDetectMode.h"

// One head-or-tail detection setting of an alignment task. Times are seconds.
class ALSSyncTaskDetect {
public:
    ALSSyncTaskDetect() = default;
    // The three times have the same type, so swapped arguments still compile. ALSPhrasesInfo
    // passes AUTO_DETECT, 6.0, 12.0, 6.0: a range of 6 to 12 seconds, then a fixed length of 6.
    ALSSyncTaskDetect(ALSSyncTaskDetectMode mode, double minSeconds, double maxSeconds, double fixedSeconds)
        : mDetectMode(mode), mAutoDetectMinSeconds(minSeconds), mAutoDetectMaxSeconds(maxSeconds),
          mFixedSeconds(fixedSeconds) {}

    ALSSyncTaskDetectMode getDetectMode() const { return mDetectMode; }
    void setDetectMode(ALSSyncTaskDetectMode mode) { mDetectMode = mode; }
    // False for FIXED_LENGTH as well as NONE, so it does not tell whether detection is off.
    bool isAutoDetect() const { return mDetectMode == ALSSyncTaskDetectMode::AUTO_DETECT; }
    double getAutoDetectMinSeconds() const { return mAutoDetectMinSeconds; }
    void setAutoDetectMinSeconds(double seconds) { mAutoDetectMinSeconds = seconds; }
    double getAutoDetectMaxSeconds() const { return mAutoDetectMaxSeconds; }
    void setAutoDetectMaxSeconds(double seconds) { mAutoDetectMaxSeconds = seconds; }
    double getFixedSeconds() const { return mFixedSeconds; }
    void setFixedSeconds(double seconds) { mFixedSeconds = seconds; }

private:
    ALSSyncTaskDetectMode mDetectMode = ALSSyncTaskDetectMode::NONE;
    double mAutoDetectMinSeconds = 0.0;
    double mAutoDetectMaxSeconds = 0.0;
    double mFixedSeconds = 0.0;
};
