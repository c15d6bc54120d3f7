// The reading screen's picture-book audio: the compact bar over the
// illustration that slides in and out, its slider and progress over the
// whole book, and the length of each page's picture motion.

#include "app/model/Book.h"
#include "app/platform/Animator.h"
#include "app/platform/MainLoop.h"
#include "app/screens/reading/AudioTime.h"
#include "app/screens/reading/KenBurnsTransition.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/AudioInfo.h"
#include "app/services/Player.h"
#include "scripture/audio/ALSTimings.h"

#include <QLabel>
#include <QSlider>

#include <algorithm>

#include <memory>

namespace vellumry::reading {

namespace {

constexpr std::chrono::milliseconds kSlideDuration(1000);
constexpr std::chrono::milliseconds kHideAfterPlay(3000);
constexpr std::chrono::milliseconds kHideAfterReveal(4000);
constexpr double kDefaultPageSeconds = 5.0;
constexpr double kTitleHiddenOffset = -40.0;

} // namespace

void ScriptureViewController::startImageMotion() {
    if (ScripturePageViewController* page = mState.currentPageView) {
        page->startImageMotion();
    }
}

void ScriptureViewController::pauseImageMotion() {
    ScripturePageViewController* page = mState.currentPageView;
    if (page != nullptr && page->imageMotion() != nullptr) {
        page->imageMotion()->pause();
    }
}

double ScriptureViewController::storyBookPageDuration(int32_t chapter) {
    const services::AudioInfo* info = currentAudioInfo();
    if (info == nullptr) {
        return kDefaultPageSeconds;
    }
    if (shownBook() != nullptr && shownBook()->media().isSingleAudioFileStoryBook()) {
        if (!info->hasTimings()) {
            return kDefaultPageSeconds;
        }
        const std::int64_t milliseconds = info->timings().getDurationForStoryBookPage(chapter);
        return milliseconds > 0 ? static_cast<double>(milliseconds) / 1000.0 : kDefaultPageSeconds;
    }
    return info->totalDuration();
}

// --- The bar's buttons and slider ---

void ScriptureViewController::imageAudioPlayPressed() {
    mState.audioOn = true;
    mState.wasPlaying = true;
    if (shownBook() != nullptr && shownBook()->media().hasAudio()) {
        startAudio(true);
    }
    context().mainLoop().postDelayed(kHideAfterPlay, [alive = std::weak_ptr(mAlive)] {
        if (const auto screen = alive.lock()) {
            (*screen)->hideImageAudioViewIfPlaying();
        }
    });
}

void ScriptureViewController::imageAudioPausePressed() {
    updateAudioButtons(true);
    pauseAudio();
    mState.player->pauseBackground();
    if (mImageBarAnimation != 0) {
        mPorts.animator.stop(mImageBarAnimation);
    }
    mBars.imageTitleViewTopConstraint = 0.0;
    mBars.imageAudioViewBottomConstraint = mState.audioViewVisibleConstraintValue;
    setImageAudioShownOffset(mState.audioViewVisibleConstraintValue);
}

void ScriptureViewController::imageAudioSliderTouchUp() {
    model::Book* book = shownBook();
    mState.wasPlaying = isPlaying();
    const std::int64_t total = book != nullptr ? book->media().totalAudioDuration().totalSeconds : 0;
    const double value =
        mBars.imageAudioPositionSlider != nullptr ? audioSliderValue(*mBars.imageAudioPositionSlider) : 0.0;
    const auto seconds = static_cast<std::int64_t>(value * static_cast<double>(total));
    const int page = book != nullptr ? book->media().pageNumber(seconds) : mState.chapterNumber;
    mState.audioSliderDragging = false;
    if (page == mState.chapterNumber || book == nullptr || !book->isValidChapter(page)) {
        return;
    }
    pauseAudio();
    mState.player->pauseBackground();
    setChapterNumber(page);
}

void ScriptureViewController::updatePictureBookPosition(int seconds) {
    model::Book* book = shownBook();
    if (book == nullptr || mBars.imageAudioView == nullptr) {
        return;
    }
    const std::int64_t total = book->media().totalAudioDuration().totalSeconds;
    std::int64_t position = seconds;
    if (!book->media().isSingleAudioFileStoryBook()) {
        position += book->media().audioPagePosition(mState.chapterNumber).totalSeconds;
    }
    setAudioSliderValue(*mBars.imageAudioPositionSlider,
                        sliderFraction(static_cast<double>(position), static_cast<double>(total)));
    const auto whole = static_cast<int>(position);
    mBars.imageAudioProgressText->setText(audioProgressText(formatTime(whole / 60, whole % 60)));
}

QString ScriptureViewController::audioProgressText(const std::optional<QString>& played) const {
    const QString shown = played ? *played : (mBars.posPlayedText != nullptr ? mBars.posPlayedText->text() : QString());
    const model::BookMedia::MinutesSeconds total =
        shownBook() != nullptr ? shownBook()->media().totalAudioDuration() : model::BookMedia::MinutesSeconds{};
    return shown + QStringLiteral(" / ") +
           formatTime(static_cast<int>(total.minutes), static_cast<int>(total.seconds));
}

// --- Sliding in and out ---

void ScriptureViewController::revealImageAudioBar() {
    if (mBars.imageAudioView == nullptr ||
        mBars.imageAudioViewBottomConstraint == mState.audioViewVisibleConstraintValue) {
        return;
    }
    slideImageAudioBar(mState.audioViewVisibleConstraintValue,
                       mState.fullscreen ? std::optional<double>(0.0) : std::nullopt);
    context().mainLoop().postDelayed(kHideAfterReveal, [alive = std::weak_ptr(mAlive)] {
        if (const auto screen = alive.lock()) {
            (*screen)->hideImageAudioViewIfPlaying();
        }
    });
}

void ScriptureViewController::hideImageAudioViewIfPlaying() {
    // A paused or stopped book keeps its bar.
    if (!isPlaying()) {
        return;
    }
    slideImageAudioBar(mState.audioViewHiddenConstraintValue,
                       mState.fullscreen ? std::optional<double>(kTitleHiddenOffset) : std::nullopt);
}

void ScriptureViewController::setImageAudioShownOffset(double offset) {
    mImageAudioShownOffset = offset;
    // In the layout under the page, the bar slides below its edge by giving
    // up height.
    if (mBars.imageAudioView != nullptr && !mBars.imageAudioView->isHidden()) {
        mBars.imageAudioViewHeight.setConstant(std::max(0.0, ReadingBars::imageAudioViewHeightShown + offset));
    }
}

void ScriptureViewController::slideImageAudioBar(double bottomOffset, std::optional<double> titleOffset) {
    if (mBars.imageAudioView == nullptr) {
        return;
    }
    if (mImageBarAnimation != 0) {
        mPorts.animator.stop(mImageBarAnimation);
    }
    // The bar's place changes now; the slide shows the way there.
    const double from = mImageAudioShownOffset;
    mBars.imageAudioViewBottomConstraint = bottomOffset;
    const double titleFrom = mBars.imageTitleViewTopConstraint;
    const QPointer<QFrame> bar = mBars.imageAudioView;
    // A stopped slide reports its end later: only the running one clears
    // the screen's note of it.
    const auto id = std::make_shared<platform::Animator::AnimationId>(0);
    *id = mImageBarAnimation = mPorts.animator.animate(
        kSlideDuration, platform::Easing::EaseInOut,
        [this, bar, from, bottomOffset, titleFrom, titleOffset](double progress) {
            // The animator outlives the screen only through `bar`.
            if (!bar) {
                return;
            }
            setImageAudioShownOffset(from + (bottomOffset - from) * progress);
            if (titleOffset) {
                mBars.imageTitleViewTopConstraint = titleFrom + (*titleOffset - titleFrom) * progress;
            }
        },
        [this, bar, id](bool /*finished*/) {
            if (bar && mImageBarAnimation == *id) {
                mImageBarAnimation = 0;
            }
        });
}

} // namespace vellumry::reading
