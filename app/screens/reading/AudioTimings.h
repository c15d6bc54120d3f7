#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ALSTiming;

namespace vellumry::model {
class Book;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::reading {

class ListeningHost;
class ReadingListening;
class ScripturePageViewController;

// The chapter audio's timings: the one played or highlighted, the one a
// seek is on its way to and the one to play from next, the audio bar's
// moves between them, and the highlight that follows the position. The
// timings are kept as their numbers in the shown book's current timings and
// looked up when used, so a reloaded book leaves nothing stale to follow.
class AudioTimings {
public:
    // The listening and the host outlive the timings.
    AudioTimings(ReadingListening& listening, ListeningHost& host, services::AppContext& context);

    // None when there is none or the shown book's timings no longer hold it.
    const ALSTiming* current() const { return at(mCurrent); }
    const ALSTiming* queued() const { return at(mQueued); }
    // Makes the timing the current one and the one to play from next.
    void queue(const ALSTiming* timing);
    // The same for the book's timing with that label, when it has timings.
    void queueTiming(const std::string& label, model::Book& book);
    // The first timing of that picture-book page is played from next.
    void queueFirstTimingOfPage(int chapter);
    // Play goes on from the current timing.
    void queueCurrent() { mQueued = mCurrent; }
    void clearQueued() { mQueued.reset(); }
    // Plays from the queued timing, which is no longer queued then.
    void playQueued();
    void clearCurrent() { mCurrent.reset(); }
    // Neither current nor queued.
    void clear();

    // Whether the audio played before a move, so that it plays on after.
    bool wasPlaying() const { return mWasPlaying; }
    void setWasPlaying(bool wasPlaying) { mWasPlaying = wasPlaying; }
    // A move's seek arrived and the positions have not yet caught up.
    bool isMoving() const { return mMoving; }

    // The audio bar's moves by timings, across chapters when needed.
    void forwardPressed();
    void nextPressed();
    void rewindPressed();
    void previousPressed();
    void playFromTiming(const ALSTiming& timing);
    // Plays from the verse with that label, while the audio is on.
    void playFromLabel(const std::string& label);
    // A seek to a position without a timing (the slider).
    void seekAudio(int seconds);
    void seekFinished(bool finished);

    // The timing at the player's position changed (none between timings).
    void timingChanged(const ALSTiming* timing);
    void highlightTiming(const ALSTiming& timing);
    // The element of the audio file playing, for audio in several files.
    void highlightAudioFileElement();
    // The audio's colour taken off that page: an element's, the current
    // timing's.
    void clearElementHighlight(const std::string& id, ScripturePageViewController* page);
    void clearTimingHighlight(ScripturePageViewController* page);

private:
    void findNextTiming(int move);
    // A move that found nothing to move to, at the book's edge.
    void pausedAtTheEdge();
    // A timing's number in the shown book's current timings, and the timing
    // of a number; none for a timing not among them or a number past them.
    std::optional<std::size_t> numberOf(const ALSTiming* timing) const;
    const ALSTiming* at(std::optional<std::size_t> number) const;

    ReadingListening& mListening;
    ListeningHost& mHost;
    services::AppContext& mContext;
    std::optional<std::size_t> mCurrent;
    std::optional<std::size_t> mNext;
    std::optional<std::size_t> mQueued;
    bool mWasPlaying = false;
    bool mMoving = false;
    // Delayed work finds the timings gone.
    std::shared_ptr<AudioTimings*> mAlive = std::make_shared<AudioTimings*>(this);
};

} // namespace vellumry::reading
