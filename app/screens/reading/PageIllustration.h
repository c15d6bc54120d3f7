#pragma once

#include "app/screens/reading/IllustrationArea.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

#include <memory>
#include <optional>

class ALSTiming;
class QLabel;
class QWidget;

namespace vellumry::model {
class Book;
} // namespace vellumry::model

namespace vellumry::platform {
class Animator;
} // namespace vellumry::platform

namespace vellumry::reading {

class KenBurnsTransition;
class ScripturePageViewController;

// The picture-book page's illustration above the text: a still picture
// stretched over its area, or one that moves, with the subtitle of the
// audio over it; the area's height follows the page's shape.
class PageIllustration final {
public:
    // The page outlives its illustration; the animator outlives the page.
    PageIllustration(ScripturePageViewController& page, platform::Animator& animator);
    ~PageIllustration();

    // The area with its subtitle, made a child of the page.
    IllustrationArea* build();
    // Puts the chapter's picture into the area, still or moving.
    void setUp();
    IllustrationArea* topScrollView() const { return mTopScrollView; }
    QLabel* topImageView() const { return mTopImageView; }
    QLabel* subTitleTextView() const { return mSubTitleTextView; }
    KenBurnsTransition* imageMotion() const { return mImageMotion.get(); }
    // Starts the picture's motion (resuming a paused one) once the page has
    // appeared; before that, on appearance.
    void startImageMotion();
    // The motion stops before the views it works on go.
    void stopImageMotion();
    // A tap on the picture brings the picture book's audio bar back.
    void singleTapImage();
    void showSubtitle(const ALSTiming& timing);
    // The subtitle's size over the illustration, as last laid out.
    int subTitleWidthConstraint() const { return mSubTitleWidthConstraint; }
    int subTitleHeightConstraint() const { return mSubTitleHeightConstraint; }
    // The page has come on screen with a moving picture: the area takes its
    // height.
    bool viewAppeared() const { return mViewAppeared; }
    void pageAppeared(bool animated);
    void pageDisappeared() { mViewAppeared = false; }
    // The layout pass's step for a chapter with a picture: the picture
    // placed (a moving one started or shown) and the area's height.
    double laidOutImageHeight();
    void setAreaHeight(double height);
    // The area's height for a picture of that size.
    double topImageHeight(QSizeF imageSize);
    void layoutTopImage();
    // A new size: upright, the subtitle goes; the still picture follows.
    void sizeChanged(QSize size);

private:
    std::optional<QImage> illustrationImage(model::Book& book, int chapter) const;
    bool chapterHasImage() const;

    ScripturePageViewController& mPage;
    platform::Animator& mAnimator;
    IllustrationArea* mTopScrollView = nullptr;
    QLabel* mTopImageView = nullptr;
    QLabel* mSubTitleTextView = nullptr;
    std::unique_ptr<KenBurnsTransition> mImageMotion;
    // The illustration's size when it moves.
    std::optional<QSizeF> mMotionImageSize;
    bool mViewAppeared = false;
    bool mMotionStartPending = false;
    int mSubTitleWidthConstraint = 0;
    int mSubTitleHeightConstraint = 0;
};

} // namespace vellumry::reading
