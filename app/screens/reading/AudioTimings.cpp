// The chapter audio's moves by timings across chapters, and the highlight
// that follows the position the player reports every 0.2 s.

#include "app/screens/reading/AudioTimings.h"

#include "app/model/Book.h"
#include "app/model/Constants.h"
#include "app/platform/MainLoop.h"
#include "app/screens/reading/ListeningHost.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/AppContext.h"
#include "app/services/AudioInfo.h"
#include "app/services/EditionServices.h"
#include "app/services/Player.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/Settings.h"
#include "app/services/ThemeColors.h"
#include "platform/scripture/AISAudioFileManagerIOS.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/library/ALSChapter.h"

#include <utility>

namespace vellumry::reading {

namespace {

using Constants = model::Constants;

constexpr std::string_view kHighlightPhraseSetting = "audio-highlight-phrase";

// Whether the playing phrase is coloured: yes unless the edition's setting
// says no.
bool phraseHighlightOn(services::Scripture& scripture) {
    const services::Setting* setting =
        scripture.libraryLoaded() ? scripture.settings().setting(kHighlightPhraseSetting) : nullptr;
    return setting == nullptr || setting->boolValue();
}

std::string highlightColor(services::Scripture& scripture) {
    services::EditionServices* services = scripture.services();
    return services != nullptr ? services->colors().highlightColorValue() : "";
}

ALSTimings* timingsOf(const model::Book* book) {
    model::ChapterAudio* audio = book != nullptr ? book->media().currentAudioInfo() : nullptr;
    return audio != nullptr ? audio->timings() : nullptr;
}

} // namespace

AudioTimings::AudioTimings(ReadingListening& listening, ListeningHost& host, services::AppContext& context)
    : mListening(listening), mHost(host), mContext(context) {}

std::optional<std::size_t> AudioTimings::numberOf(const ALSTiming* timing) const {
    const ALSTimings* timings = timing != nullptr ? timingsOf(mHost.shownBook()) : nullptr;
    if (timings == nullptr) {
        return std::nullopt;
    }
    for (std::size_t number = 0; number < timings->size(); ++number) {
        if (timings->get(number) == timing) {
            return number;
        }
    }
    return std::nullopt;
}

const ALSTiming* AudioTimings::at(std::optional<std::size_t> number) const {
    const ALSTimings* timings = number ? timingsOf(mHost.shownBook()) : nullptr;
    return timings != nullptr ? timings->get(*number) : nullptr;
}

// --- Which timing is current and queued ---

void AudioTimings::queue(const ALSTiming* timing) {
    mCurrent = numberOf(timing);
    mQueued = numberOf(timing);
}

void AudioTimings::queueTiming(const std::string& label, model::Book& book) {
    if (!book.media().hasTimings()) {
        return;
    }
    if (const ALSTiming* timing = book.media().timing(label)) {
        queue(timing);
    }
}

void AudioTimings::queueFirstTimingOfPage(int chapter) {
    model::Book* book = mHost.shownBook();
    services::AudioInfo* info = currentAudioInfo(book);
    if (book == nullptr || info == nullptr || !info->hasTimings() || !book->media().isStoryBook()) {
        return;
    }
    ALSChapter* page = book->chapter(chapter);
    if (page != nullptr) {
        mQueued = numberOf(info->timings().getFirstTimingForPageNumber(page->getChapterNumber()));
    }
}

void AudioTimings::playQueued() {
    if (const ALSTiming* timing = at(std::exchange(mQueued, std::nullopt))) {
        playFromTiming(*timing);
    }
}

void AudioTimings::clear() {
    mCurrent.reset();
    mQueued.reset();
}

// --- Moving by timings ---

void AudioTimings::forwardPressed() {
    findNextTiming(Constants::audioMoveForward);
}

void AudioTimings::nextPressed() {
    findNextTiming(Constants::audioMoveNext);
}

void AudioTimings::rewindPressed() {
    findNextTiming(Constants::audioMoveRewind);
}

void AudioTimings::previousPressed() {
    findNextTiming(Constants::audioMovePrevious);
}

void AudioTimings::findNextTiming(int move) {
    ReadingScreenState& state = mHost.readingState();
    services::Scripture& scripture = mContext.scripture();
    mWasPlaying = mListening.isPlaying();
    mListening.pauseAudio();
    model::Book* book = mHost.shownBook();
    ALSBook* coreBook = book != nullptr ? book->getBook() : nullptr;
    ALSChapter* chapter = book != nullptr ? book->currentCoreChapter() : nullptr;
    if (coreBook == nullptr || chapter == nullptr || !scripture.libraryLoaded()) {
        return;
    }
    AISAudioFileManagerIOS& manager = scripture.audioManager();
    if (book->media().isSingleAudioFileStoryBook()) {
        const int page = state.chapterNumber;
        const ALSTiming* timing = manager.getNextTimingInStorybook(
            move, current(), *coreBook, chapter, book->isValidChapter(page + 1) ? book->chapter(page + 1) : nullptr,
            book->isValidChapter(page - 1) ? book->chapter(page - 1) : nullptr);
        if (timing == nullptr) {
            pausedAtTheEdge();
            return;
        }
        if (timing->getStoryBookPageNumber() == state.chapterNumber) {
            playFromTiming(*timing);
            return;
        }
        mHost.goToChapter(timing->getStoryBookPageNumber());
        queue(timing);
        if (mWasPlaying) {
            mListening.startAudio(true);
        }
        return;
    }
    if (const ALSTiming* timing = manager.getNextTimingInChapter(move, current(), *coreBook, *chapter)) {
        playFromTiming(*timing);
        return;
    }
    const bool back = move == Constants::audioMovePrevious || move == Constants::audioMoveRewind;
    const bool wasPlaying = mWasPlaying;
    if (!(back ? mHost.previousChapter() : mHost.nextChapter())) {
        pausedAtTheEdge();
        return;
    }
    mWasPlaying = wasPlaying;
    model::Book* entered = mHost.shownBook();
    if (!state.currentChapterHasAudio || entered == nullptr) {
        return;
    }
    const ALSTiming* first =
        entered->getBook() != nullptr
            ? manager.getNextTimingInSubsequentChapter(move, *entered->getBook(), entered->currentCoreChapter())
            : nullptr;
    if (first != nullptr) {
        mQueued = numberOf(first);
        mListening.startAudio(false);
    } else {
        mListening.startAudio(mWasPlaying);
    }
}

void AudioTimings::pausedAtTheEdge() {
    // Nothing to move to: playback stays paused, and the bar says so, so
    // that play goes on from here.
    mListening.updateAudioButtons();
}

void AudioTimings::playFromTiming(const ALSTiming& timing) {
    services::Player& player = *mHost.readingState().player;
    mNext = numberOf(&timing);
    player.play();
    if (timing.getStart() <= 0 && !player.playerReady()) {
        // A file still loading starts at its beginning: the player keeps no
        // seek there and would never report one, so it is done now.
        mContext.mainLoop().post([alive = std::weak_ptr(mAlive)] {
            if (const auto timings = alive.lock()) {
                (*timings)->seekFinished(true);
            }
        });
        return;
    }
    player.seek(timing.getStart(), [alive = std::weak_ptr(mAlive)](bool finished) {
        if (const auto timings = alive.lock()) {
            (*timings)->seekFinished(finished);
        }
    });
}

void AudioTimings::seekAudio(int seconds) {
    mNext.reset();
    mHost.readingState().player->seek(static_cast<std::int64_t>(seconds) * 1000,
                                      [alive = std::weak_ptr(mAlive)](bool finished) {
                                          if (const auto timings = alive.lock()) {
                                              (*timings)->seekFinished(finished);
                                          }
                                      });
}

void AudioTimings::seekFinished(bool finished) {
    if (!finished || mListening.isPlayingClip()) {
        return;
    }
    // A seek to no timing (the slider) opens no window: nothing would close
    // it in a chapter whose timings never meet the current one.
    if (const ALSTiming* next = at(mNext)) {
        mMoving = true;
        highlightTiming(*next);
    }
    if (mWasPlaying) {
        mListening.updateAudioButtons();
        mHost.readingState().player->play();
    } else {
        mListening.updateAudioButtons();
        mListening.pauseAudio();
    }
}

void AudioTimings::playFromLabel(const std::string& label) {
    model::Book* book = mHost.shownBook();
    if (book == nullptr || !book->media().hasTimings() || !mHost.readingState().audioOn ||
        mListening.downloads().inProgress()) {
        return;
    }
    if (const ALSTiming* timing = book->media().timing(label)) {
        mWasPlaying = mListening.isPlaying();
        mListening.pauseAudio();
        playFromTiming(*timing);
    }
}

// --- Following the position ---

void AudioTimings::timingChanged(const ALSTiming* timing) {
    if (timing == nullptr) {
        const services::AudioInfo* info = currentAudioInfo(mHost.shownBook());
        if (info != nullptr && info->hasMultipleAudioFiles()) {
            highlightAudioFileElement();
        }
        return;
    }
    const ALSTiming* shown = current();
    if (shown == timing) {
        mMoving = false;
        return;
    }
    if (mMoving) {
        return;
    }
    model::Book* book = mHost.shownBook();
    if (book != nullptr && book->media().isStoryBook() && shown != nullptr &&
        shown->getStoryBookPageNumber() != timing->getStoryBookPageNumber()) {
        const int page = timing->getStoryBookPageNumber();
        // Positions never turn the book back.
        if (shown->getStoryBookPageNumber() >= page || mHost.readingState().chapterNumber == page) {
            return;
        }
        mListening.pauseAudio();
        mHost.setChapterNumber(page);
        queueFirstTimingOfPage(page);
        mListening.startAudio(true);
        return;
    }
    highlightTiming(*timing);
}

void AudioTimings::highlightTiming(const ALSTiming& timing) {
    services::Scripture& scripture = mContext.scripture();
    ScripturePageViewController* page = mHost.readingState().currentPageView;
    if (page != nullptr && phraseHighlightOn(scripture)) {
        clearTimingHighlight(page);
        page->loading().highlightElement(timing.getLabel(), highlightColor(scripture));
    }
    if (page != nullptr) {
        // The scroll measures the section headings again first when they moved.
        page->loading().scrollToVerse(timing.getLabel(), true);
        page->illustration().showSubtitle(timing);
    }
    mCurrent = numberOf(&timing);
}

void AudioTimings::highlightAudioFileElement() {
    services::Scripture& scripture = mContext.scripture();
    if (!phraseHighlightOn(scripture)) {
        return;
    }
    ReadingScreenState& state = mHost.readingState();
    const services::AudioInfo* info = currentAudioInfo(mHost.shownBook());
    const std::string id = info != nullptr ? info->audioId() : "";
    ScripturePageViewController* page = state.currentPageView;
    if (id.empty() || id == state.currentElementId || page == nullptr) {
        return;
    }
    clearElementHighlight(state.currentElementId, page);
    page->loading().highlightElement(id, highlightColor(scripture));
    page->loading().scrollToVerse(id, true);
    state.currentElementId = id;
}

void AudioTimings::clearElementHighlight(const std::string& id, ScripturePageViewController* page) {
    // A page that has not loaded yet has no highlight to clear.
    if (!id.empty() && page != nullptr && page->webViewLoaded() && page->webView() != nullptr) {
        mContext.scripture().elements().clearElementColor(id, *page->webView());
    }
}

void AudioTimings::clearTimingHighlight(ScripturePageViewController* page) {
    if (const ALSTiming* shown = current()) {
        clearElementHighlight(shown->getLabel(), page);
    }
}

} // namespace vellumry::reading
