#pragma once

#include "scripture/phrases/ALSSyncTaskAdjustBoundaryAlgorithm.h"
#include "scripture/phrases/ALSSyncTaskDetect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One alignment task of the forced aligner: one chapter's phrase list and
// audio file, the timing file to write, the language, how to find the
// recording's head and tail, and how to adjust phrase boundaries. The task
// owns its two detection settings; a copy has its own.
class ALSSyncTask {
public:
    ALSSyncTask() = default;

    const std::optional<std::string>& getBookId() const { return mBookId; }
    void setBookId(std::string_view id) { mBookId = std::string(id); }
    int32_t getChapterNumber() const { return mChapterNumber; }
    void setChapterNumber(int32_t number) { mChapterNumber = number; }
    const std::optional<std::string>& getTaskDescription() const { return mTaskDescription; }
    void setTaskDescription(std::string_view description) { mTaskDescription = std::string(description); }
    // Path of the chapter's phrase list.
    const std::optional<std::string>& getPhrasesFilename() const { return mPhrasesFilename; }
    void setPhrasesFilename(std::string_view path) { mPhrasesFilename = std::string(path); }
    // Path of the chapter's audio file.
    const std::optional<std::string>& getAudioFilename() const { return mAudioFilename; }
    void setAudioFilename(std::string_view path) { mAudioFilename = std::string(path); }
    // Name of the timing file the aligner writes.
    const std::optional<std::string>& getOutputFilename() const { return mOutputFilename; }
    void setOutputFilename(std::string_view name) { mOutputFilename = std::string(name); }
    const std::string& getAeneasVersion() const { return mAeneasVersion; }
    void setAeneasVersion(std::string_view version) { mAeneasVersion = version; }
    const std::optional<std::string>& getLangCode() const { return mLangCode; }
    void setLangCode(std::string_view code) { mLangCode = std::string(code); }
    // Seconds.
    double getAudioDuration() const { return mAudioDuration; }
    void setAudioDuration(double seconds) { mAudioDuration = seconds; }

    ALSSyncTaskDetect& getDetectHead() { return mDetectHead; }
    const ALSSyncTaskDetect& getDetectHead() const { return mDetectHead; }
    ALSSyncTaskDetect& getDetectTail() { return mDetectTail; }
    const ALSSyncTaskDetect& getDetectTail() const { return mDetectTail; }

    ALSSyncTaskAdjustBoundaryAlgorithm getAdjustBoundaryAlgorithm() const { return mAdjustBoundaryAlgorithm; }
    void setAdjustBoundaryAlgorithm(ALSSyncTaskAdjustBoundaryAlgorithm algorithm) {
        mAdjustBoundaryAlgorithm = algorithm;
    }
    bool hasAdjustBoundaryAlgorithm() const {
        return mAdjustBoundaryAlgorithm != ALSSyncTaskAdjustBoundaryAlgorithm::NONE;
    }
    double getAdjustBoundaryValue() const { return mAdjustBoundaryValue; }
    void setAdjustBoundaryValue(double value) { mAdjustBoundaryValue = value; }

    // The value an algorithm takes unless one is given: a percentage, seconds
    // or a rate; 0 for none.
    static double getDefaultAdjustBoundaryValue(ALSSyncTaskAdjustBoundaryAlgorithm algorithm);
    // Whether the algorithm takes a value: not for none, nor for the middle
    // of the gap, which is always 50 percent.
    static bool needsAdjustBoundaryValue(ALSSyncTaskAdjustBoundaryAlgorithm algorithm);

private:
    std::optional<std::string> mBookId;
    int32_t mChapterNumber = 0;
    std::optional<std::string> mTaskDescription;
    std::optional<std::string> mPhrasesFilename;
    std::optional<std::string> mAudioFilename;
    std::optional<std::string> mOutputFilename;
    std::string mAeneasVersion;
    std::optional<std::string> mLangCode;
    double mAudioDuration = 0.0;
    ALSSyncTaskDetect mDetectHead;
    ALSSyncTaskDetect mDetectTail;
    ALSSyncTaskAdjustBoundaryAlgorithm mAdjustBoundaryAlgorithm = ALSSyncTaskAdjustBoundaryAlgorithm::NONE;
    double mAdjustBoundaryValue = 0.0;
};
