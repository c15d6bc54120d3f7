#pragma once

#include <string>

namespace vellumry::reading {

class ScripturePageViewController;

// What a move of the reader elsewhere (a page turn, a pick, the first
// place) asks of the chapter's audio.
class ReadingAudioControl {
public:
    // Pauses the chapter's audio and stops (and marks as needed) its
    // download.
    virtual void stopChapterAudio() = 0;
    // Stops the audio, when the chapter has some.
    virtual void stopAudioIfChapterHasAudio() = 0;
    // The audio's colour taken off that page: an element's, the current
    // timing's.
    virtual void clearElementHighlight(const std::string& id, ScripturePageViewController* page) = 0;
    virtual void clearTimingHighlight(ScripturePageViewController* page) = 0;
    // The chapter a place opens at plays from its first timing.
    virtual void queueFirstTimingOfPage(int chapter) = 0;

protected:
    ~ReadingAudioControl() = default;
};

} // namespace vellumry::reading
