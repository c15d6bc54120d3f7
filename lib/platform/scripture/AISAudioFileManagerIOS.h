#pragma once

#include "scripture/audio/ALSAudioFileManagerCommon.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ALSConfig;
class ALSTiming;
class ALSTimings;

// The application's audio file manager: audio and timing files lie in the
// assets folder (there is no outside storage), and the reading screen asks it
// where to jump when the reader steps back or forward by phrase or section.
class AISAudioFileManagerIOS : public ALSAudioFileManagerCommon {
public:
    // How the reader steps through the audio.
    static constexpr int32_t BACK_SECTION = 0;
    static constexpr int32_t BACK_PHRASE = 1;
    static constexpr int32_t FORWARD_PHRASE = 2;
    static constexpr int32_t FORWARD_SECTION = 3;

    // None of them is owned; all outlive the manager.
    AISAudioFileManagerIOS(ALSAppLibrary* library, const ALCFileManagerCommon* fileManager,
                           std::string_view assetsPath, ALSConfig* config);

    std::optional<std::string> getAudioFilenameFromExternalStorage(const ALSBook& book,
                                                                   const ALCAudioSource& audioSource,
                                                                   std::string_view filename) const override;
    std::string getAudioFilename(std::string_view filename) const override;

    // --- Navigation (nullptr: nowhere to go) -------------------------------------
    // Within the chapter shown; no current timing means the chapter's start.
    ALSTiming* getNextTimingInChapter(int32_t mode, const ALSTiming* currentTiming, ALSBook& book,
                                      ALSChapter& chapter);
    // The timing to start at in the chapter being entered.
    ALSTiming* getNextTimingInSubsequentChapter(int32_t mode, ALSBook& book, ALSChapter* chapter);
    // A picture book read from one audio file: phrases within its timings,
    // sections by pages.
    ALSTiming* getNextTimingInStorybook(int32_t mode, const ALSTiming* currentTiming, ALSBook& book,
                                        const ALSChapter* currentChapter, const ALSChapter* nextChapter,
                                        const ALSChapter* previousChapter);

    // Gives the chapter's timings the text of their phrases.
    void addTextToTimings(ALSBook& book, const ALSChapter& chapter, bool includeSectionHeadings);
    // The player's code: 2 continue, 1 play, 0 none.
    static int32_t getBackgroundMode(const ALSAudioInfo& audioInfo);
    // A last timing that ends where it starts ends at the end of the audio.
    static void setLastTimingEnd(ALSAudioInfo& audioInfo, int32_t endMs);

private:
    static int32_t indexOf(const ALSTimings& timings, const ALSTiming* timing);
    // The verse a timing stands for: its label's digits and "-", or for a
    // heading the first verse timed after it.
    static std::string getVerseOfLabel(ALSTimings& timings, std::string_view label, std::string_view firstVerse);

    std::string mAssetsPath;
    ALSConfig* mConfig;
};
