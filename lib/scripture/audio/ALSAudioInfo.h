#pragma once

#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSourceType.h"
#include "common/utils/OwnedList.h"
#include "scripture/audio/ALSBackgroundAudioMode.h"
#include "scripture/audio/ALSTimingLevel.h"
#include "scripture/audio/ALSTimings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The recorded audio of one chapter, or of a whole picture book read from one
// file: the file or files that play, the background sound, the timing file
// with its loaded timings, and the duration. The app definition fills it at
// start-up; the timings are loaded when the chapter is first shown.
//
// The main file, the list of files, the background file and the timings are
// made on first use by their get operations; the has operations never make
// them. Durations are milliseconds.
class ALSAudioInfo {
public:
    using AudioFiles = vellumry::OwnedList<ALCAudioFileInfo>;

    // The duration assumed when it is automatic and no file is known.
    static constexpr int32_t DEFAULT_DURATION_MS = 5000;

    ALSAudioInfo() = default;
    ALSAudioInfo(const ALSAudioInfo&) = delete;
    ALSAudioInfo& operator=(const ALSAudioInfo&) = delete;

    // --- Chapter and timings ---------------------------------------------------
    int32_t getChapterNumber() const { return mChapterNumber; }
    void setChapterNumber(int32_t number) { mChapterNumber = number; }
    // A picture book timed page by page numbers its entries by page.
    int32_t getPageNumber() const { return mChapterNumber; }
    // A name in the assets folder, or a full path beside downloaded audio.
    const std::string& getTimingFilename() const { return mTimingFilename; }
    void setTimingFilename(std::string_view filename) { mTimingFilename = filename; }
    bool hasTimingFilename() const;
    ALCAudioSourceType getTimingSourceType() const { return mTimingSourceType; }
    void setTimingSourceType(ALCAudioSourceType type) { mTimingSourceType = type; }
    ALSTimings& getTimings();
    // Timings exist and are not empty.
    bool hasTimings() const { return mTimings.has_value() && !mTimings->isEmpty(); }
    // Appends a timing from seconds texts (with the zero-length rule).
    ALSTiming& addTiming(std::string_view startText, std::string_view endText);
    // No verse has a timing style of its own.
    ALSTimingLevel getTimingStyleForVerse(std::string_view verse) const;

    // --- Audio files ------------------------------------------------------------
    ALCAudioFileInfo& getAudioFile();
    bool hasAudioFile() const { return mAudioFile.has_value(); }
    // The files of a chapter whose audio is split, played one after another.
    AudioFiles& getAudioFiles();
    bool hasAudioFiles() const { return mAudioFiles.has_value() && !mAudioFiles->empty(); }
    // The first of the list, else the main file (made when missing).
    ALCAudioFileInfo& getFirstAudioFile();
    ALCAudioFileInfo& addAudioFile();
    ALCAudioFileInfo& addAudioFile(std::string_view filename);
    // The first of the list, else the main file, has a file name.
    bool hasAudioFilename() const;
    ALCAudioFileInfo& getBackgroundAudioFile();
    bool hasBackgroundAudioFile() const { return mBackgroundAudioFile.has_value(); }
    void removeBackgroundAudioFile() { mBackgroundAudioFile.reset(); }
    bool hasBackgroundAudioFilename() const;
    ALSBackgroundAudioMode getBackgroundAudioMode() const { return mBackgroundAudioMode; }
    void setBackgroundAudioMode(ALSBackgroundAudioMode mode) { mBackgroundAudioMode = mode; }

    // --- Audio sources (the list of files is not consulted) ---------------------
    // The main file, else the background file, names that source; a file
    // without a source id names none.
    bool isAudioSourceUsed(std::string_view sourceId) const;
    void updateAudioSourceId(std::string_view oldId, std::string_view newId);
    bool hasAudioSourceType(ALCAudioSourceType type) const;
    // The recording id of the main file for the outside audio service; none
    // without a main file.
    std::optional<std::string> getDamId() const;

    // --- Duration ---------------------------------------------------------------
    int32_t getDuration() const { return mDuration; }
    void setDuration(int32_t milliseconds) { mDuration = milliseconds; }
    // Below 1 ms the duration is worked out from the files.
    bool isDurationAuto() const { return mDuration < 1; }
    void setDurationAsAuto() { mDuration = 0; }
    double getDurationSeconds() const { return mDuration / 1000.0; }
    // Truncated toward zero; beyond the range the nearest bound, NaN gives 0.
    void setDurationSeconds(double seconds);
    // As the app definition writes it: "12.5" or "12,5"; see getDoubleFromString.
    void setDurationSeconds(std::string_view seconds) { setDurationSeconds(getDoubleFromString(seconds)); }
    // A number read from the start of the text as far as it goes ("12.5s" is
    // 12.5), with "," as decimal mark when the text holds one; 0 when the
    // text does not start with a number.
    static double getDoubleFromString(std::string_view text);
    // The set duration; when automatic, the sum of the list's files, else the
    // main file's, else DEFAULT_DURATION_MS without a main file.
    int64_t getTotalDuration() const;

private:
    int32_t mChapterNumber = 0;
    std::optional<ALCAudioFileInfo> mAudioFile;
    std::optional<AudioFiles> mAudioFiles;
    std::optional<ALCAudioFileInfo> mBackgroundAudioFile;
    ALSBackgroundAudioMode mBackgroundAudioMode = ALSBackgroundAudioMode::NONE;
    std::string mTimingFilename;
    std::optional<ALSTimings> mTimings;
    ALCAudioSourceType mTimingSourceType = ALCAudioSourceType::ASSETS;
    int32_t mDuration = 0;
};
