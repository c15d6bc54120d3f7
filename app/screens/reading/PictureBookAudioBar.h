#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace vellumry::platform {
class Animator;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::reading {

class ListeningHost;
class ReadingListening;

// The picture book's audio: the compact bar over the illustration that
// slides in and out, its slider and progress over the whole book, the
// length of each page's picture motion, and that motion's start and pause.
class PictureBookAudioBar {
public:
    // The listening, the host, the context and the animator outlive the bar.
    PictureBookAudioBar(ReadingListening& listening, ListeningHost& host, services::AppContext& context,
                        platform::Animator& animator);
    ~PictureBookAudioBar();
    PictureBookAudioBar(const PictureBookAudioBar&) = delete;
    PictureBookAudioBar& operator=(const PictureBookAudioBar&) = delete;

    // The bar's buttons and slider.
    void playPressed();
    void pausePressed();
    void sliderTouchUp();
    // The played position of the page's audio, in seconds.
    void updatePosition(int seconds);
    // "1:20 / 3:45": the played text (the position row's when none is
    // given), " / " and the book's whole audio length.
    QString audioProgressText(const std::optional<QString>& played = std::nullopt) const;
    // The seconds for which a page of that chapter is shown.
    double pageDuration(int32_t chapter) const;

    // A tap on a picture: slides the bar in, and out again 4 s later while
    // the audio plays.
    void reveal();
    void hideIfPlaying();
    // The bottom offset the bar is placed at or sliding to, and the one it
    // stands at now.
    double bottomOffset() const;
    double shownOffset() const { return mShownOffset; }
    void setShownOffset(double offset);
    // The bar stands at that offset at once, without a slide.
    void placeAt(double offset) { mShownOffset = offset; }

    // The page in place starts or pauses its picture's motion.
    void startPictureMotion();
    void pausePictureMotion();

private:
    void slide(double bottomOffset, std::optional<double> titleOffset);

    ReadingListening& mListening;
    ListeningHost& mHost;
    services::AppContext& mContext;
    platform::Animator& mAnimator;
    // Where the bar stands now, on its way to the bars'
    // imageAudioViewBottomConstraint: 0 in full, below the edge (negative)
    // as it slides away.
    double mShownOffset = 0.0;
    std::uint64_t mAnimation = 0;
    // Delayed work finds the bar gone.
    std::shared_ptr<PictureBookAudioBar*> mAlive = std::make_shared<PictureBookAudioBar*>(this);
};

} // namespace vellumry::reading
