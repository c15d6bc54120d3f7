// The reading screen's chapter audio: preparing each chapter's recording,
// the transport buttons, moves by timings across chapters, and the
// highlight that follows the position the player reports every 0.2 s.

#include "app/model/Book.h"
#include "app/model/Constants.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/AudioTime.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/settings/SettingDetailViewController.h"
#include "app/services/AppContext.h"
#include "app/services/AudioInfo.h"
#include "app/services/ChapterAudioAdapter.h"
#include "app/services/EditionServices.h"
#include "app/services/Player.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/Settings.h"
#include "app/services/ThemeColors.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/utils/Log.h"
#include "platform/scripture/AISAudioFileManagerIOS.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/library/ALSChapter.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace vellumry::reading {

namespace {

using Constants = model::Constants;

constexpr std::string_view kHighlightPhraseSetting = "audio-highlight-phrase";
constexpr std::string_view kAudioSpeedSetting = "audio-speed";

// A null pointer and a ChapterAudio of another kind both give null, so callers pass on what they
// have and test only the result. The pointer leads into the adapter's own object and must not be
// kept longer than the ChapterAudio.
services::AudioInfo* audioInfoOf(model::ChapterAudio* audio) {
    auto* adapter = dynamic_cast<services::ChapterAudioAdapter*>(audio);
    return adapter != nullptr ? &adapter->audioInfo() : nullptr;
}

// Whole seconds of a length in seconds; 0 for a length that is no number.
int wholeSeconds(double seconds) {
    // The checks come before the cast because converting a double outside int's range is undefined
    // in C++. So 12.9 gives 12, while a negative length, infinity or 1e9 gives 0.
    return std::isfinite(seconds) && seconds > 0 && seconds < 1e9 ? static_cast<int>(seconds) : 0;
}

// 125 seconds become 2 minutes and 5 seconds. Minutes do not roll over into hours: 3725 seconds
// become 62 and 5.
QString timeText(int totalSeconds) {
    return formatTime(totalSeconds / 60, totalSeconds % 60);
}

// Whether the playing phrase is coloured: yes unless the edition's setting
// says no.
bool phraseHighlightOn(services::Scripture& scripture) {
    // Settings are asked for only once the library is loaded; until then, as for an edition
    // without this setting, the answer is yes.
    const services::Setting* setting =
        scripture.libraryLoaded() ? scripture.settings().setting(kHighlightPhraseSetting) : nullptr;
    return setting == nullptr || setting->boolValue();
}

std::string highlightColor(services::Scripture& scripture) {
    services::EditionServices* services = scripture.services();
    return services != nullptr ? services->colors().highlightColorValue() : "";
}

} // namespace

void ScriptureViewController::connectAudioBars() {
    // Each button is paired with its handler so that one loop connects them all; a new plain
    // button needs only a row here. The more button stands apart because it does two things.
    const std::pair<QToolButton*, void (ScriptureViewController::*)()> buttons[] = {
        {mBars.btnPlay, &ScriptureViewController::btnPlayPressed},
        {mBars.btnPause, &ScriptureViewController::btnPausePressed},
        {mBars.btnPrev, &ScriptureViewController::btnPrevPressed},
        {mBars.btnRewind, &ScriptureViewController::btnRewindPressed},
        {mBars.btnForward, &ScriptureViewController::btnForwardPressed},
        {mBars.btnNext, &ScriptureViewController::btnNextPressed},
        {mBars.imageAudioPlay, &ScriptureViewController::imageAudioPlayPressed},
        {mBars.imageAudioPause, &ScriptureViewController::imageAudioPausePressed},
    };
    for (const auto& [button, pressed] : buttons) {
        connect(button, &QToolButton::clicked, this, pressed);
    }
    connect(mBars.btnMore, &QToolButton::clicked, this, [this] {
        btnMorePressed();
        // The more button also opens the speed popover.
        if (screens::Navigator* shown = navigator()) {
            shown->performSegue(Constants::audioSpeedStatusSegue, *this);
        }
    });
    // Both sliders share the handler for the press, but each has its own for the release, since
    // the two bars finish a drag differently.
    for (QSlider* slider : {mBars.positionSlider, mBars.imageAudioPositionSlider}) {
        prepareAudioSlider(*slider);
        connect(slider, &QSlider::sliderPressed, this, &ScriptureViewController::audioSliderTouchDown);
    }
    connect(mBars.positionSlider, &QSlider::sliderReleased, this, &ScriptureViewController::audioSliderTouchUp);
    connect(mBars.imageAudioPositionSlider, &QSlider::sliderReleased, this,
            &ScriptureViewController::imageAudioSliderTouchUp);
    showPauseButtons(false);
    // The bar's place at this moment is remembered as its shown position, so this must run before
    // anything slides the bar away.
    mImageAudioShownOffset = mBars.imageAudioViewBottomConstraint;
    mState.player->setDelegate(this);
}

// Play and pause are exact opposites on both bars, so the audio bar and the picture book's bar
// show the same state whichever is visible.
void ScriptureViewController::showPauseButtons(bool pause) {
    for (QToolButton* button : {mBars.btnPause, mBars.imageAudioPause}) {
        button->setVisible(pause);
    }
    for (QToolButton* button : {mBars.btnPlay, mBars.imageAudioPlay}) {
        button->setVisible(!pause);
    }
}

services::AudioInfo* ScriptureViewController::currentAudioInfo() const {
    return shownBook() != nullptr ? audioInfoOf(shownBook()->media().currentAudioInfo()) : nullptr;
}

namespace {

ALSTimings* timingsOf(const model::Book* book) {
    model::ChapterAudio* audio = book != nullptr ? book->media().currentAudioInfo() : nullptr;
    return audio != nullptr ? audio->timings() : nullptr;
}

} // namespace

// The state keeps a timing as its place in the chapter's list, not as a pointer. The search
// compares addresses, so a timing that belongs to another list gives none, even if its label is
// the same.
std::optional<std::size_t> ScriptureViewController::timingNumber(const ALSTiming* timing) const {
    const ALSTimings* timings = timing != nullptr ? timingsOf(shownBook()) : nullptr;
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

// The reverse of timingNumber. The number is looked up in the list of the chapter that is current
// now, so one kept across a chapter change would name a different phrase.
const ALSTiming* ScriptureViewController::timingAt(std::optional<std::size_t> number) const {
    const ALSTimings* timings = number ? timingsOf(shownBook()) : nullptr;
    return timings != nullptr ? timings->get(*number) : nullptr;
}

bool ScriptureViewController::isPlaying() const {
    return mState.player->isPlaying();
}

// --- Preparing a chapter ---

void ScriptureViewController::prepareAudio() {
    // The chapter's file replaces a clip's in the player: the clip is over.
    mState.playingAudioClip = false;
    // This flag and currentChapterHasAudio are set before the early returns, so a chapter without
    // audio does not inherit the answers of the chapter before it.
    mState.downloadNeeded = false;
    model::Book* book = shownBook();
    mState.currentChapterHasAudio = book != nullptr && book->media().hasAudio();
    if (!mState.currentChapterHasAudio) {
        return;
    }
    services::AudioInfo* audioInfo = currentAudioInfo();
    if (audioInfo == nullptr) {
        return;
    }
    // The sound comes with ownership, along with a flag that says whether it carries on from the
    // chapter before; prepareBackgroundAudio takes over both.
    auto [sound, continuing] = book->media().backgroundAudioInfo();
    if (mBars.positionView != nullptr) {
        mBars.posPlayedText->setText(formatTime(0, 0));
        mBars.posAudioLengthText->setText(timeText(wholeSeconds(audioInfo->totalDuration())));
    }
    mState.downloadNeeded = prepareAudioSource(*audioInfo);
    mState.downloadMessage = audioInfo->downloadingMessage();
    if (sound != nullptr) {
        prepareBackgroundAudio(std::move(sound), continuing);
    }
}

// Ready and Unavailable both come back as false, so the answer says only whether to download. A
// caller that must tell the two apart, as playAudioClip must, calls prepareAudioFile.
bool ScriptureViewController::prepareAudioSource(const services::AudioInfo& audioInfo, bool background) {
    return prepareAudioFile(audioInfo, background) == services::AudioPreparation::NeedsDownload;
}

services::AudioPreparation ScriptureViewController::prepareAudioFile(const services::AudioInfo& audioInfo,
                                                                     bool background) {
    ALCAudioFileInfo* file = audioInfo.audioFileInfo();
    ALCAudioSource* source = file != nullptr ? scripture().audioSource(*file) : nullptr;
    // The file may be unknown or may have no source in this edition; both are logged and end as
    // Unavailable, without touching the player.
    if (source == nullptr) {
        log::write("Audio file not found: " + audioInfo.filename());
        return services::AudioPreparation::Unavailable;
    }
    return mState.player->prepareAudioSource(audioInfo, *source, background);
}

void ScriptureViewController::prepareBackgroundAudio(std::unique_ptr<model::ChapterAudio> sound, bool continuing) {
    mState.backgroundDownloadNeeded = false;
    services::AudioInfo* info = audioInfoOf(sound.get());
    ALCAudioFileInfo* file = info != nullptr ? info->audioFileInfo() : nullptr;
    if (file == nullptr || scripture().audioSource(*file) == nullptr) {
        mState.currentChapterHasBackground = false;
        // Without a playable sound the one still running from an earlier chapter is faded out, so
        // it does not play on under a chapter it does not belong to.
        mState.player->backgroundPlayerFade();
        return;
    }
    mState.currentChapterHasBackground = true;
    // A sound shared by neighbouring chapters plays on across the page turn; preparing it again
    // would start it over.
    if (continuing && mState.player->backgroundPlaying()) {
        return;
    }
    mState.backgroundDownloadNeeded = prepareAudioSource(*info, true);
    if (mState.backgroundDownloadNeeded) {
        // The download finishes after this method has returned, so the screen keeps the sound. On
        // the other paths it is destroyed on return, and info, which points into it, goes with it.
        mBackgroundAudioInfo = std::move(sound);
        return;
    }
    if (const ALCAudioFileInfo* backgroundFile = info->backgroundAudioFile()) {
        mState.player->setBackgroundVolume(backgroundFile->getVolume());
    }
}

// --- Starting, pausing, stopping ---

void ScriptureViewController::startAudio(bool play) {
    // The downloads are taken one at a time, the background sound first. If the chapter's
    // recording is missing too, it is dealt with by a later start, once this flag is off.
    if (mState.backgroundDownloadNeeded) {
        if (scripture().askBeforeAudioDownload()) {
            showDownloadPrompt(play, AudioDownloadKind::BackgroundSound, nullptr);
        } else {
            downloadBackgroundAudio(play);
        }
        return;
    }
    if (mState.downloadNeeded) {
        // The reader's place is queued before the download, so a start with the file present goes
        // on from that phrase and not from the beginning.
        mState.queuedTiming = mState.currentTiming;
        if (scripture().askBeforeAudioDownload()) {
            showDownloadPrompt(play, AudioDownloadKind::ChapterAudio, nullptr);
        } else {
            downloadChapterAudio(play);
        }
        return;
    }
    if (play) {
        updateAudioButtons(false);
        startImageMotion();
        if (mBars.positionView != nullptr) {
            mBars.posAudioLengthText->setText(timeText(mState.player->getDuration().totalSeconds));
        }
        mState.player->play();
        mState.player->playBackground();
    }
    // The exchange empties the queue as it reads it, so a queued phrase is used once. This runs
    // for startAudio(false) as well: playFromTiming seeks there, and playerSeekFinished then plays
    // on or pauses according to wasPlaying.
    if (const ALSTiming* queued = timingAt(std::exchange(mState.queuedTiming, std::nullopt))) {
        playFromTiming(*queued);
    }
}

// The background sound is left running here, which suits the short pauses around a seek; a real
// press of pause stops it separately.
void ScriptureViewController::pauseAudio() {
    pauseImageMotion();
    mState.player->pause();
}

// The highlight is cleared even for a chapter without audio, and the buttons are reset in any
// case; turnAudioOff differs in skipping all but the highlight when the chapter has no audio.
void ScriptureViewController::stopAudio() {
    updateAudioButtons(true);
    pauseAudio();
    cancelDownload(false);
    clearTimingHighlight(mState.currentPageView);
}

void ScriptureViewController::stopAudioIfChapterHasAudio() {
    if (mState.currentChapterHasAudio) {
        stopAudio();
    }
}

void ScriptureViewController::turnAudioOff() {
    // The pages and the returns from the lists: the bar stops, the player
    // pauses, a download goes; the highlight goes in any case.
    if (mState.currentChapterHasAudio) {
        updateAudioButtons(true);
        pauseAudio();
        cancelDownload(false);
    }
    clearTimingHighlight(mState.currentPageView);
}

void ScriptureViewController::clearElementHighlight(const std::string& id, ScripturePageViewController* page) {
    // A page that has not loaded yet has no highlight to clear.
    if (!id.empty() && page != nullptr && page->webViewLoaded() && page->webView() != nullptr) {
        scripture().elements().clearElementColor(id, *page->webView());
    }
}

// The label is found through currentTiming in the shown chapter's list, so this has to run before
// currentTiming is changed or the old phrase stays coloured.
void ScriptureViewController::clearTimingHighlight(ScripturePageViewController* page) {
    if (const ALSTiming* current = timingAt(mState.currentTiming)) {
        clearElementHighlight(current->getLabel(), page);
    }
}

void ScriptureViewController::turnAudioOn() {
    // The switch is set before updateAudioButtons, which ends by refreshing the navigation bar
    // from the audio's state.
    mState.audioOn = true;
    // The audio bar takes the action bar's place: the selection it acted on goes.
    if (mBars.taskActionBar != nullptr) {
        hideActionBar(true);
    }
    if (ScripturePageViewController* page = mState.currentPageView) {
        page->clearSelection();
    }
    // Turning audio on only offers the play button; nothing plays until it is pressed.
    updateAudioButtons(true);
}

void ScriptureViewController::audioButtonOffPressed() {
    // Set before stopAudio for the same reason as in turnAudioOn: the bars refreshed inside it
    // must already see audio as off.
    mState.audioOn = false;
    stopAudio();
}

void ScriptureViewController::btnPlayPressed() {
    // A start may go through a queued phrase, and playerSeekFinished reads this flag when that
    // seek ends; without it the press of play would end in a pause.
    mState.wasPlaying = true;
    startAudio(true);
}

void ScriptureViewController::btnPausePressed() {
    updateAudioButtons(true);
    pauseAudio();
    // This is what the button does beyond pauseAudio: the reader asked for silence, so the
    // background sound stops too.
    mState.player->pauseBackground();
}

void ScriptureViewController::btnMorePressed() {
    btnPausePressed();
}

// --- Buttons and bars ---

void ScriptureViewController::updateAudioButtons(bool showPlay) {
    // The argument names the button to offer: true while nothing plays, false during playback.
    // Without the bar or a book there is nothing to set.
    if (mBars.vwAudioButton == nullptr || shownBook() == nullptr) {
        return;
    }
    showPauseButtons(!showPlay);
    const bool timings = shownBook()->media().hasTimings();
    // Rewind and forward step from phrase to phrase, so they are offered only where the chapter
    // has timings.
    mBars.btnRewind->setVisible(timings);
    mBars.btnForward->setVisible(timings);
    const bool speedSetting = scripture().libraryLoaded() &&
                              scripture().settings().setting(kAudioSpeedSetting) != nullptr;
    mBars.btnMore->setVisible(speedSetting && hasFeature("settings-audio-speed"));
    // A picture book lying on its side offers its own bar while its page
    // has audio; a slide away leaves the bar where it is.
    if (isPictureBookLandscape() && mState.currentChapterHasAudio && !mState.displayingContents) {
        if (mBars.imageAudioView->isHidden()) {
            hideImageAudioView(false);
        }
    }
    // Which bars show, and the navigation bar's audio switch, follow the
    // audio's state there.
    updateNavigationBar();
}

void ScriptureViewController::enableAudioButtons(bool enabled) {
    if (mBars.vwAudioButton == nullptr) {
        return;
    }
    // Pause and more stay usable.
    for (QToolButton* button :
         {mBars.btnPrev, mBars.btnRewind, mBars.btnPlay, mBars.btnForward, mBars.btnNext, mBars.imageAudioPlay}) {
        button->setEnabled(enabled);
    }
}

// --- Moving by timings ---

void ScriptureViewController::findNextTiming(int move) {
    // Recorded before the pause, which would otherwise always make it false. The rest of the move
    // reads it to decide whether to play on at the new place.
    mState.wasPlaying = isPlaying();
    pauseAudio();
    model::Book* book = shownBook();
    ALSBook* coreBook = book != nullptr ? book->getBook() : nullptr;
    ALSChapter* chapter = book != nullptr ? book->currentCoreChapter() : nullptr;
    if (coreBook == nullptr || chapter == nullptr || !scripture().libraryLoaded()) {
        return;
    }
    AISAudioFileManagerIOS& manager = scripture().audioManager();
    // Here one recording covers the whole book, so a move can cross a page without changing the
    // file. The neighbouring pages are passed in for that, as null at either end of the book.
    if (book->media().isSingleAudioFileStoryBook()) {
        const int page = mState.chapterNumber;
        const ALSTiming* timing =
            manager.getNextTimingInStorybook(move, timingAt(mState.currentTiming), *coreBook, chapter,
                                             book->isValidChapter(page + 1) ? book->chapter(page + 1) : nullptr,
                                             book->isValidChapter(page - 1) ? book->chapter(page - 1) : nullptr);
        if (timing == nullptr) {
            pausedAtTheEdge();
            return;
        }
        // The target is on the page already shown, so a seek is enough; only a target on another
        // page needs the turn below.
        if (timing->getStoryBookPageNumber() == mState.chapterNumber) {
            playFromTiming(*timing);
            return;
        }
        goToChapter(timing->getStoryBookPageNumber());
        // The page is turned first, because timingNumber looks in the list that is current after
        // the turn. If the reader was paused, the queued number waits for the next press of play.
        mState.currentTiming = timingNumber(timing);
        mState.queuedTiming = timingNumber(timing);
        if (mState.wasPlaying) {
            startAudio(true);
        }
        return;
    }
    // A move within the chapter is tried first; only when it yields no timing does the move go on
    // to the neighbouring chapter.
    if (const ALSTiming* timing =
            manager.getNextTimingInChapter(move, timingAt(mState.currentTiming), *coreBook, *chapter)) {
        playFromTiming(*timing);
        return;
    }
    const bool back = move == Constants::audioMovePrevious || move == Constants::audioMoveRewind;
    // A local copy carries the reader's state across the chapter change, which may alter the
    // shared flag; it is put back once the new chapter is in place.
    const bool wasPlaying = mState.wasPlaying;
    if (!(back ? previousChapter() : nextChapter())) {
        pausedAtTheEdge();
        return;
    }
    mState.wasPlaying = wasPlaying;
    // The chapter moved to may have no recording; the page stays turned and nothing is started.
    if (!mState.currentChapterHasAudio || shownBook() == nullptr) {
        return;
    }
    ALSChapter* entered = shownBook()->currentCoreChapter();
    const ALSTiming* first = shownBook()->getBook() != nullptr
                                 ? manager.getNextTimingInSubsequentChapter(move, *shownBook()->getBook(), entered)
                                 : nullptr;
    if (first != nullptr) {
        // Starting with false does not mean silence: the queued phrase is sought in any case, and
        // playerSeekFinished plays on if wasPlaying says so.
        mState.queuedTiming = timingNumber(first);
        startAudio(false);
    } else {
        startAudio(mState.wasPlaying);
    }
}

void ScriptureViewController::pausedAtTheEdge() {
    // Nothing to move to: playback stays paused, and the bar says so, so
    // that play goes on from here.
    updateAudioButtons(true);
}

void ScriptureViewController::playFromTiming(const ALSTiming& timing) {
    // The target is only noted here. It becomes the current timing in highlightTiming once the
    // seek has ended, so the highlight does not run ahead of the sound.
    mState.nextTiming = timingNumber(&timing);
    mState.player->play();
    if (timing.getStart() <= 0 && !mState.player->playerReady()) {
        // A file still loading starts at its beginning: the player keeps no
        // seek there and would never report one, so it is done now.
        context().mainLoop().post([alive = std::weak_ptr(mAlive)] {
            if (const auto screen = alive.lock()) {
                (*screen)->playerSeekFinished(true);
            }
        });
        return;
    }
    // The callback has only a weak hold on the screen, so a seek that ends after the screen has
    // gone does nothing.
    mState.player->seek(timing.getStart(), [alive = std::weak_ptr(mAlive)](bool finished) {
        if (const auto screen = alive.lock()) {
            (*screen)->playerSeekFinished(finished);
        }
    });
}

void ScriptureViewController::seekAudio(int seconds) {
    // An earlier phrase target is dropped, or the end of this seek would highlight that phrase
    // wherever the slider was let go.
    mState.nextTiming.reset();
    // The seconds are widened before the multiplication, since the milliseconds of a long position
    // could overflow a 32-bit int.
    mState.player->seek(static_cast<std::int64_t>(seconds) * 1000, [alive = std::weak_ptr(mAlive)](bool finished) {
        if (const auto screen = alive.lock()) {
            (*screen)->playerSeekFinished(finished);
        }
    });
}

void ScriptureViewController::playerSeekFinished(bool finished) {
    // An unfinished seek leaves all as it is, including the target. During a clip the position
    // belongs to the clip's file, so the chapter's highlight and buttons must not follow it.
    if (!finished || mState.playingAudioClip) {
        return;
    }
    // A seek to no timing (the slider) opens no window: nothing would close
    // it in a chapter whose timings never meet the current one.
    if (const ALSTiming* next = timingAt(mState.nextTiming)) {
        // This opens a window in which timingChanged ignores late positions. After a seek from
        // phrase 3 to phrase 7, a report of 3 is dropped, the first report of 7 closes the window,
        // and 8 is then highlighted as usual.
        mState.audioMoving = true;
        highlightTiming(*next);
    }
    if (mState.wasPlaying) {
        updateAudioButtons(false);
        mState.player->play();
    } else {
        updateAudioButtons(true);
        pauseAudio();
    }
}

void ScriptureViewController::playFromLabel(const std::string& label) {
    model::Book* book = shownBook();
    // A tap on the text moves the sound only while audio is switched on and no download is
    // running, as then the file to seek in may not be there yet.
    if (book == nullptr || !book->media().hasTimings() || !mState.audioOn || mState.downloadInProgress) {
        return;
    }
    if (const ALSTiming* timing = book->media().timing(label)) {
        mState.wasPlaying = isPlaying();
        pauseAudio();
        playFromTiming(*timing);
    }
}

void ScriptureViewController::queueTiming(const std::string& label, model::Book& book) {
    // Nothing plays here. The phrase becomes the current one and waits in the queue for the next
    // startAudio; without timings, or with an unknown label, both numbers keep their values.
    if (!book.media().hasTimings()) {
        return;
    }
    if (const ALSTiming* timing = book.media().timing(label)) {
        mState.currentTiming = timingNumber(timing);
        mState.queuedTiming = timingNumber(timing);
    }
}

void ScriptureViewController::setCurrentTiming(const std::string& label, model::Book& book) {
    queueTiming(label, book);
}

void ScriptureViewController::queueFirstTimingOfPage(int chapter) {
    model::Book* book = shownBook();
    services::AudioInfo* info = currentAudioInfo();
    if (book == nullptr || info == nullptr || !info->hasTimings() || !book->media().isStoryBook()) {
        return;
    }
    ALSChapter* page = book->chapter(chapter);
    if (page != nullptr) {
        // The argument is the page's place in the book, while the timings are filed under the
        // page's own chapter number, hence the step through the chapter object.
        mState.queuedTiming = timingNumber(info->timings().getFirstTimingForPageNumber(page->getChapterNumber()));
    }
}

// --- Following the position ---

void ScriptureViewController::playerTimeChanged(std::int64_t milliseconds) {
    // A clip reports positions in its own file, which mean nothing for the chapter's bar and
    // phrases.
    if (mState.playingAudioClip) {
        return;
    }
    // At 125400 ms this gives 125 played seconds and 2 minutes, shown as 2 minutes and 125 - 120 =
    // 5 seconds.
    const std::int64_t playedSeconds = milliseconds / 1000;
    const std::int64_t minutes = milliseconds / 60000;
    if (mBars.positionView != nullptr) {
        mBars.posPlayedText->setText(
            formatTime(static_cast<int>(minutes), static_cast<int>(playedSeconds - minutes * 60)));
        // While the reader drags, the slider is left to them and only the time text moves on.
        if (!mState.audioSliderDragging) {
            const int duration = mState.player->getDuration().totalSeconds;
            setAudioSliderValue(*mBars.positionSlider, sliderFraction(static_cast<double>(playedSeconds), duration));
            if (shownBook() != nullptr && shownBook()->media().isStoryBook()) {
                updatePictureBookPosition(static_cast<int>(playedSeconds));
            }
        }
    }
    model::Book* book = shownBook();
    if (book == nullptr) {
        return;
    }
    const ALSTiming* timing = book->media().currentTiming(static_cast<int32_t>(milliseconds),
                                                  static_cast<int32_t>(mState.player->getDurationMs()));
    // The bar follows the position in any case; highlighting and page turns happen only with audio
    // switched on.
    if (mState.audioOn) {
        timingChanged(timing);
    }
}

void ScriptureViewController::timingChanged(const ALSTiming* timing) {
    // No phrase covers this position. A chapter recorded in several files can still show which
    // file is playing, by colouring that file's element on the page.
    if (timing == nullptr) {
        const services::AudioInfo* info = currentAudioInfo();
        if (info != nullptr && info->hasMultipleAudioFiles()) {
            highlightAudioFileElement();
        }
        return;
    }
    const ALSTiming* current = timingAt(mState.currentTiming);
    // The player has reached the phrase last highlighted, so the window that playerSeekFinished
    // opened closes here. This comes before the audioMoving test, which would otherwise keep it
    // open for good.
    if (current == timing) {
        mState.audioMoving = false;
        return;
    }
    if (mState.audioMoving) {
        return;
    }
    model::Book* book = shownBook();
    if (book != nullptr && book->media().isStoryBook() && current != nullptr &&
        current->getStoryBookPageNumber() != timing->getStoryBookPageNumber()) {
        const int page = timing->getStoryBookPageNumber();
        // Positions never turn the book back.
        if (current->getStoryBookPageNumber() >= page || mState.chapterNumber == page) {
            // With page 3 current, a phrase on page 2 is ignored, and so is one on page 4 when
            // page 4 is already shown. Only a phrase on a later page not yet shown turns the book.
            return;
        }
        // The order matters: the sound pauses, the page turns, and only then can the new page's
        // first phrase be queued for startAudio to take up.
        pauseAudio();
        setChapterNumber(page);
        queueFirstTimingOfPage(page);
        startAudio(true);
        return;
    }
    highlightTiming(*timing);
}

void ScriptureViewController::highlightTiming(const ALSTiming& timing) {
    ScripturePageViewController* page = mState.currentPageView;
    // The setting governs the colour alone; the page still scrolls to the phrase and shows its
    // subtitle when colouring is off.
    if (page != nullptr && phraseHighlightOn(scripture())) {
        clearTimingHighlight(page);
        page->highlightElement(timing.getLabel(), highlightColor(scripture()));
    }
    if (page != nullptr) {
        // The scroll measures the section headings again first when they moved.
        page->scrollToVerse(timing.getLabel(), true);
        page->showSubtitle(timing);
    }
    // Set last, because clearing the old highlight needed the old number, and set even without a
    // page, so that timingChanged knows this phrase as the current one.
    mState.currentTiming = timingNumber(&timing);
}

void ScriptureViewController::highlightAudioFileElement() {
    if (!phraseHighlightOn(scripture())) {
        return;
    }
    const services::AudioInfo* info = currentAudioInfo();
    const std::string id = info != nullptr ? info->audioId() : "";
    ScripturePageViewController* page = mState.currentPageView;
    // The position is reported several times a second, so an element already coloured is skipped;
    // otherwise each report would scroll the page back to it.
    if (id.empty() || id == mState.currentElementId || page == nullptr) {
        return;
    }
    clearElementHighlight(mState.currentElementId, page);
    page->highlightElement(id, highlightColor(scripture()));
    page->scrollToVerse(id, true);
    mState.currentElementId = id;
}

// --- The end of the audio and interruptions ---

void ScriptureViewController::playerDidFinishPlaying(const std::string& /*file*/) {
    model::Book* book = shownBook();
    // Clips are tested first: the end of a clip must lead back to the chapter's own audio and not
    // turn the page.
    if (mState.playingAudioClip) {
        endAudioClip();
        return;
    }
    // The one file has covered every page, so its end is the end of the book and there is no next
    // chapter to try.
    if (book != nullptr && book->media().isSingleAudioFileStoryBook()) {
        mState.player->backgroundPlayerFade();
        updateAudioButtons(true);
        return;
    }
    services::AudioInfo* info = currentAudioInfo();
    // A chapter in several files goes on with its next file, which has to be prepared before it
    // can start; only after the last one does the next chapter follow.
    if (info != nullptr && info->nextAudioFile()) {
        prepareAudio();
        startAudio(true);
        return;
    }
    continueWithNextChapter();
}

void ScriptureViewController::continueWithNextChapter() {
    // The turn comes first in the condition, so currentChapterHasAudio speaks of the chapter just
    // entered. If that one has no recording, the page stays turned and the sound ends there.
    if (nextChapter() && mState.currentChapterHasAudio) {
        startAudio(true);
        return;
    }
    mState.player->backgroundPlayerFade();
    updateAudioButtons(true);
}

void ScriptureViewController::playerInterrupted() {
    updateAudioButtons(true);
}

void ScriptureViewController::playerOutputFailed(const std::string& message) {
    // As a press of pause, with the reason; play goes on from here.
    updateAudioButtons(true);
    pauseAudio();
    mState.player->pauseBackground();
    showMessage(message);
}

// --- Clips ---

void ScriptureViewController::playAudioClip(ALCAudioFileInfo& clip) {
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    // The clip's details are shared because a prompt or a download may need them after this method
    // has returned.
    auto info = std::make_shared<services::AudioInfo>(clip, services->texts());
    // Clip mode starts before the chapter is stopped and the player is given the new file, so
    // position and seek reports from the changeover are not taken for the chapter's.
    mState.playingAudioClip = true;
    stopAudioIfChapterHasAudio();
    switch (prepareAudioFile(*info)) {
    // The clip plays to its end, where playerDidFinishPlaying calls endAudioClip to bring the
    // chapter's audio back.
    case services::AudioPreparation::Ready:
        mState.player->play();
        return;
    case services::AudioPreparation::Unavailable:
        // Nothing will play, so nothing would end the clip.
        endAudioClip();
        return;
    case services::AudioPreparation::NeedsDownload:
        break;
    }
    if (scripture().askBeforeAudioDownload()) {
        showDownloadPrompt(false, AudioDownloadKind::AudioClip, info);
    } else {
        downloadAudioClip(info);
    }
}

void ScriptureViewController::endAudioClip() {
    // Several paths can end a clip; when none is active the chapter's audio must not be prepared
    // again, as that would lose its place.
    if (!mState.playingAudioClip) {
        return;
    }
    // The old place is forgotten because the chapter's file is loaded afresh, so the next play
    // starts from its beginning.
    mState.currentTiming.reset();
    mState.queuedTiming.reset();
    // Loads the chapter's own audio again, ready for play; ends clip mode.
    prepareAudio();
}

// --- The position row and the speed ---

void ScriptureViewController::audioSliderTouchUp() {
    // Taken before the pause, so that the end of the seek resumes only what was playing. Letting
    // go at 0.25 of a 240-second file seeks to 60 seconds.
    mState.wasPlaying = isPlaying();
    pauseAudio();
    const int duration = mState.player->getDuration().totalSeconds;
    const double value = mBars.positionSlider != nullptr ? audioSliderValue(*mBars.positionSlider) : 0.0;
    seekAudio(wholeSeconds(value * duration));
    // Cleared last: until the seek has been asked for, a position report must not pull the slider
    // back to the old place.
    mState.audioSliderDragging = false;
}

void ScriptureViewController::audioSpeedReturn() {
    log::write("audio speed return");
    context().mainLoop().postDelayed(std::chrono::milliseconds(500), [alive = std::weak_ptr(mAlive)] {
        const auto screen = alive.lock();
        // Half a second has passed, so the screen may be gone or the library closed; both are
        // checked now, when the work runs.
        if (!screen || !(*screen)->scripture().libraryLoaded()) {
            return;
        }
        ScriptureViewController& self = **screen;
        // The setting is looked up after the delay and not captured before it, so it comes from
        // the settings as they are when the detail screen opens.
        services::Setting* speed = self.scripture().settings().setting(kAudioSpeedSetting);
        if (speed == nullptr) {
            return;
        }
        // The new screen is given its setting through this callback; the cast leaves a screen of
        // another kind untouched.
        self.pushScene(Constants::settingDetailViewControllerId, [speed](screens::Screen& detail) {
            if (auto* settingDetail = dynamic_cast<settings::SettingDetailViewController*>(&detail)) {
                settingDetail->setCellSetting(speed);
            }
        });
    });
}

} // namespace vellumry::reading
