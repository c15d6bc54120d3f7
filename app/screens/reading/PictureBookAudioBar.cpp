// The reading screen's picture-book audio: the compact bar over the
// illustration that slides in and out, its slider and progress over the
// whole book, and the length of each page's picture motion.

#include "app/screens/reading/PictureBookAudioBar.h"

#include "app/model/Book.h"
#include "app/platform/Animator.h"
#include "app/platform/MainLoop.h"
#include "app/screens/reading/AudioTime.h"
#include "app/screens/reading/KenBurnsTransition.h"
#include "app/screens/reading/ListeningHost.h"
#include "app/screens/reading/ReadingBars.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/AppContext.h"
#include "app/services/AudioInfo.h"
#include "app/services/Player.h"
#include "scripture/audio/ALSTimings.h"

#include <QFrame>
#include <QLabel>
#include <QSlider>

#include <algorithm>

namespace vellumry::reading {

namespace {

constexpr std::chrono::milliseconds kSlideDuration(1000);
constexpr std::chrono::milliseconds kHideAfterPlay(3000);
constexpr std::chrono::milliseconds kHideAfterReveal(4000);
constexpr double kDefaultPageSeconds = 5.0;
constexpr double kTitleHiddenOffset = -40.0;

} // namespace

PictureBookAudioBar::PictureBookAudioBar(ReadingListening& listening, ListeningHost& host,
                                         services::AppContext& context, platform::Animator& animator)
    : mListening(listening), mHost(host), mContext(context), mAnimator(animator) {}

PictureBookAudioBar::~PictureBookAudioBar() {
    if (mAnimation != 0) {
        mAnimator.stop(mAnimation);
    }
}

void PictureBookAudioBar::startPictureMotion() {
    if (ScripturePageViewController* page = mHost.readingState().currentPageView) {
        page->illustration().startImageMotion();
    }
}

void PictureBookAudioBar::pausePictureMotion() {
    ScripturePageViewController* page = mHost.readingState().currentPageView;
    if (page != nullptr && page->illustration().imageMotion() != nullptr) {
        page->illustration().imageMotion()->pause();
    }
}

double PictureBookAudioBar::pageDuration(int32_t chapter) const {
    model::Book* book = mHost.shownBook();
    const services::AudioInfo* info = currentAudioInfo(book);
    if (info == nullptr) {
        return kDefaultPageSeconds;
    }
    if (book != nullptr && book->media().isSingleAudioFileStoryBook()) {
        if (!info->hasTimings()) {
            return kDefaultPageSeconds;
        }
        const std::int64_t milliseconds = info->timings().getDurationForStoryBookPage(chapter);
        return milliseconds > 0 ? static_cast<double>(milliseconds) / 1000.0 : kDefaultPageSeconds;
    }
    return info->totalDuration();
}

// --- The bar's buttons and slider ---

void PictureBookAudioBar::playPressed() {
    mHost.readingState().audioOn = true;
    mListening.timings().setWasPlaying(true);
    if (mHost.shownBook() != nullptr && mHost.shownBook()->media().hasAudio()) {
        mListening.startAudio(true);
    }
    mContext.mainLoop().postDelayed(kHideAfterPlay, [alive = std::weak_ptr(mAlive)] {
        if (const auto bar = alive.lock()) {
            (*bar)->hideIfPlaying();
        }
    });
}

void PictureBookAudioBar::pausePressed() {
    const ReadingScreenState& state = mHost.readingState();
    ReadingBars& bars = mHost.bars();
    mListening.updateAudioButtons();
    mListening.pauseAudio();
    state.player->pauseBackground();
    if (mAnimation != 0) {
        mAnimator.stop(mAnimation);
    }
    bars.setImageTitleViewTopConstraint(0.0);
    bars.setImageAudioViewBottomConstraint(state.audioViewVisibleConstraintValue);
    setShownOffset(state.audioViewVisibleConstraintValue);
}

void PictureBookAudioBar::sliderTouchUp() {
    const ReadingScreenState& state = mHost.readingState();
    QSlider* slider = mHost.bars().imageAudioPositionSlider();
    model::Book* book = mHost.shownBook();
    mListening.timings().setWasPlaying(mListening.isPlaying());
    const std::int64_t total = book != nullptr ? book->media().totalAudioDuration().totalSeconds : 0;
    const double value = slider != nullptr ? audioSliderValue(*slider) : 0.0;
    const auto seconds = static_cast<std::int64_t>(value * static_cast<double>(total));
    const int page = book != nullptr ? book->media().pageNumber(seconds) : state.chapterNumber;
    mListening.setSliderDragging(false);
    if (page == state.chapterNumber || book == nullptr || !book->isValidChapter(page)) {
        return;
    }
    mListening.pauseAudio();
    state.player->pauseBackground();
    mHost.setChapterNumber(page);
}

void PictureBookAudioBar::updatePosition(int seconds) {
    ReadingBars& bars = mHost.bars();
    model::Book* book = mHost.shownBook();
    if (book == nullptr || bars.imageAudioView() == nullptr) {
        return;
    }
    const std::int64_t total = book->media().totalAudioDuration().totalSeconds;
    std::int64_t position = seconds;
    if (!book->media().isSingleAudioFileStoryBook()) {
        position += book->media().audioPagePosition(mHost.readingState().chapterNumber).totalSeconds;
    }
    setAudioSliderValue(*bars.imageAudioPositionSlider(),
                        sliderFraction(static_cast<double>(position), static_cast<double>(total)));
    const auto whole = static_cast<int>(position);
    bars.imageAudioProgressText()->setText(audioProgressText(formatTime(whole / 60, whole % 60)));
}

QString PictureBookAudioBar::audioProgressText(const std::optional<QString>& played) const {
    const QLabel* playedText = mHost.bars().posPlayedText();
    const QString shown = played ? *played : (playedText != nullptr ? playedText->text() : QString());
    model::Book* book = mHost.shownBook();
    const model::BookMedia::MinutesSeconds total =
        book != nullptr ? book->media().totalAudioDuration() : model::BookMedia::MinutesSeconds{};
    return shown + QStringLiteral(" / ") + formatTime(static_cast<int>(total.minutes), static_cast<int>(total.seconds));
}

// --- Sliding in and out ---

double PictureBookAudioBar::bottomOffset() const {
    return mHost.bars().imageAudioViewBottomConstraint();
}

void PictureBookAudioBar::reveal() {
    const ReadingScreenState& state = mHost.readingState();
    const ReadingBars& bars = mHost.bars();
    if (bars.imageAudioView() == nullptr ||
        bars.imageAudioViewBottomConstraint() == state.audioViewVisibleConstraintValue) {
        return;
    }
    slide(state.audioViewVisibleConstraintValue, state.fullscreen ? std::optional<double>(0.0) : std::nullopt);
    mContext.mainLoop().postDelayed(kHideAfterReveal, [alive = std::weak_ptr(mAlive)] {
        if (const auto bar = alive.lock()) {
            (*bar)->hideIfPlaying();
        }
    });
}

void PictureBookAudioBar::hideIfPlaying() {
    // A paused or stopped book keeps its bar.
    if (!mListening.isPlaying()) {
        return;
    }
    const ReadingScreenState& state = mHost.readingState();
    slide(state.audioViewHiddenConstraintValue,
          state.fullscreen ? std::optional<double>(kTitleHiddenOffset) : std::nullopt);
}

void PictureBookAudioBar::setShownOffset(double offset) {
    ReadingBars& bars = mHost.bars();
    mShownOffset = offset;
    // In the layout under the page, the bar slides below its edge by giving
    // up height.
    if (bars.imageAudioView() != nullptr && !bars.imageAudioView()->isHidden()) {
        bars.setImageAudioViewHeight(std::max(0.0, ReadingBars::imageAudioViewHeightShown + offset));
    }
}

void PictureBookAudioBar::slide(double bottomOffset, std::optional<double> titleOffset) {
    ReadingBars& bars = mHost.bars();
    if (bars.imageAudioView() == nullptr) {
        return;
    }
    if (mAnimation != 0) {
        mAnimator.stop(mAnimation);
    }
    // The bar's place changes now; the slide shows the way there.
    const double from = mShownOffset;
    bars.setImageAudioViewBottomConstraint(bottomOffset);
    const double titleFrom = bars.imageTitleViewTopConstraint();
    const QPointer<QFrame> shownBar = bars.imageAudioView();
    // A stopped slide reports its end later: only the running one clears
    // the bar's note of it.
    const auto id = std::make_shared<platform::Animator::AnimationId>(0);
    *id = mAnimation = mAnimator.animate(
        kSlideDuration, platform::Easing::EaseInOut,
        [this, shownBar, from, bottomOffset, titleFrom, titleOffset](double progress) {
            // The animator outlives the screen only through `shownBar`.
            if (!shownBar) {
                return;
            }
            setShownOffset(from + (bottomOffset - from) * progress);
            if (titleOffset) {
                mHost.bars().setImageTitleViewTopConstraint(titleFrom + (*titleOffset - titleFrom) * progress);
            }
        },
        [this, shownBar, id](bool /*finished*/) {
            if (shownBar && mAnimation == *id) {
                mAnimation = 0;
            }
        });
}

} // namespace vellumry::reading
