#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QObject;
class QFrame;
class QLabel;
class QSlider;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace vellumry::services {
class ThemeColors;
}

namespace vellumry::reading {

class ReadingSelection;

// The height of a bar as one number, as a layout constraint's constant: the
// bar's view is exactly that high, 0 when it is hidden.
class BarHeight {
public:
    BarHeight() = default;
    explicit BarHeight(QWidget* view) : mView(view) {}

    double constant() const { return mConstant; }
    void setConstant(double constant);

private:
    QPointer<QWidget> mView;
    double mConstant = 0;
};

// The width of the gap on each side of the play button, between the
// previous and rewind buttons and between the forward and next buttons.
class BarSpacing {
public:
    BarSpacing() = default;
    explicit BarSpacing(QWidget* spacer) : mSpacer(spacer) {}

    double constant() const { return mConstant; }
    void setConstant(double constant);

private:
    QPointer<QWidget> mSpacer;
    double mConstant = 0;
};

// The bars around the chapter page of the reading screen, and the numbers
// that place them. Each bar shows at its height or hides at 0; what the
// buttons do is the audio's and the selection's, which bar shows when is the
// reading screen's.
class ReadingBars {
public:
    // Heights of the bars while they show, in points.
    static constexpr double audioButtonsHeight = 30;
    static constexpr double audioDividerHeight = 1;
    static constexpr double positionViewHeight = 30;
    static constexpr double rewindForwardSpacing = 16;
    static constexpr double imageAudioViewHeightShown = 30;
    static constexpr double imageTitleViewHeightShown = 30;
    static constexpr double actionBarHeight = 44;
    static constexpr double colorBarHeight = 44;
    // The side of a colour pen's swatch.
    static constexpr int penImageSize = 36;

    // Each bar, for its view and its height.
    enum class Bar { ImageTitle, ImageAudio, Action, Color, AudioDivider, AudioButtons, Position };
    // The buttons the action bar offers, in their order.
    struct Actions {
        bool play = false;
        bool highlight = false;
        bool note = false;
        bool bookmark = false;
        bool copy = false;
        bool share = false;
        // The note and share buttons named in the interface's own words,
        // where it has them.
        std::optional<QString> noteWords;
        std::optional<QString> shareWords;
    };

    // Makes the bars as children of `parent`: the title strip goes into
    // `aboveLayout`, the others, top to bottom, into `belowLayout`. Every bar
    // starts hidden, 0 high.
    static ReadingBars build(QWidget& parent, QVBoxLayout& aboveLayout, QVBoxLayout& belowLayout);

    // None before the bars are built.
    QWidget* view(Bar bar) const;
    const BarHeight& height(Bar bar) const;

    // Each takes whether to hide. The chapter audio's buttons come and go
    // with their divider.
    void hideAudioButtons(bool hide);
    void hidePositionView(bool hide);
    // The picture book's audio bar also stands at `bottomOffset` again.
    void hideImageAudioView(bool hide, double bottomOffset);
    void hideImageTitleView(bool hide);
    void hideActionBar(bool hide);
    void hideColorBar(bool hide);
    // The picture book's audio bar as it slides: shorter by what is below
    // the edge.
    void setImageAudioViewHeight(double height);

    // The action bar's buttons: play runs `play`, the others the selection's
    // actions.
    void connectActions(QObject& context, const std::function<void()>& play, ReadingSelection& selection);
    void showActions(const Actions& actions);
    // The colour bar: a pen for each of the edition's highlight styles, then
    // the one that clears.
    void addPens(const services::ThemeColors* colors, ReadingSelection& selection);

    // The bottom offset the picture book's audio bar is placed at or
    // sliding to, and where its title strip's top stands; a desktop window
    // has no status bar to keep clear of, so the latter is kept for the
    // audio's layout only.
    double imageAudioViewBottomConstraint() const { return mImageAudioViewBottomConstraint; }
    void setImageAudioViewBottomConstraint(double offset) { mImageAudioViewBottomConstraint = offset; }
    double imageTitleViewTopConstraint() const { return mImageTitleViewTopConstraint; }
    void setImageTitleViewTopConstraint(double top) { mImageTitleViewTopConstraint = top; }

    // The picture book's title strip and audio bar.
    QLabel* imageTitleText() const { return mImageTitleText; }
    QFrame* imageAudioView() const { return mImageAudioView; }
    QToolButton* imageAudioPlay() const { return mImageAudioPlay; }
    QToolButton* imageAudioPause() const { return mImageAudioPause; }
    QSlider* imageAudioPositionSlider() const { return mImageAudioPositionSlider; }
    QLabel* imageAudioProgressText() const { return mImageAudioProgressText; }
    // The selection's bars.
    QToolBar* taskActionBar() const { return mTaskActionBar; }
    QAction* actionPlayButton() const { return mActionPlayButton; }
    QToolBar* colorBar() const { return mColorBar; }
    // The chapter audio: a divider, the row of buttons, the position row.
    QFrame* audioDividerLine() const { return mAudioDividerLine; }
    QWidget* vwAudioButton() const { return mVwAudioButton; }
    QToolButton* btnPrev() const { return mBtnPrev; }
    QToolButton* btnRewind() const { return mBtnRewind; }
    QToolButton* btnPlay() const { return mBtnPlay; }
    QToolButton* btnPause() const { return mBtnPause; }
    QToolButton* btnForward() const { return mBtnForward; }
    QToolButton* btnNext() const { return mBtnNext; }
    QToolButton* btnMore() const { return mBtnMore; }
    QWidget* positionView() const { return mPositionView; }
    QLabel* posPlayedText() const { return mPosPlayedText; }
    QSlider* positionSlider() const { return mPositionSlider; }
    QLabel* posAudioLengthText() const { return mPosAudioLengthText; }

private:
    QFrame* mImageTitleView = nullptr;
    QLabel* mImageTitleText = nullptr;
    BarHeight mImageTitleViewHeightConstraint;
    double mImageTitleViewTopConstraint = 0;

    QFrame* mImageAudioView = nullptr;
    QToolButton* mImageAudioPlay = nullptr;
    QToolButton* mImageAudioPause = nullptr;
    QSlider* mImageAudioPositionSlider = nullptr;
    QLabel* mImageAudioProgressText = nullptr;
    BarHeight mImageAudioViewHeight;
    double mImageAudioViewBottomConstraint = 0;

    QToolBar* mTaskActionBar = nullptr;
    QAction* mActionPlayButton = nullptr;
    QAction* mActionHighlightButton = nullptr;
    QAction* mActionNoteButton = nullptr;
    QAction* mActionBookmarkButton = nullptr;
    QAction* mActionCopyButton = nullptr;
    QAction* mActionShareButton = nullptr;
    // Kept with the bar's items but never placed in it.
    QAction* mActionCreateImageButton = nullptr;
    // Flexible spaces after each button but the last.
    std::vector<QAction*> mActionFlex;
    BarHeight mActionHeightConstraint;

    QToolBar* mColorBar = nullptr;
    BarHeight mColorBarHeightConstraint;

    QFrame* mAudioDividerLine = nullptr;
    BarHeight mAudioDividerHeightConstraint;
    QWidget* mVwAudioButton = nullptr;
    QToolButton* mBtnPrev = nullptr;
    QToolButton* mBtnRewind = nullptr;
    QToolButton* mBtnPlay = nullptr;
    QToolButton* mBtnPause = nullptr;
    QToolButton* mBtnForward = nullptr;
    QToolButton* mBtnNext = nullptr;
    QToolButton* mBtnMore = nullptr;
    BarHeight mBtnViewHeightConstraint;
    BarSpacing mBtnPrevHorizontalConstraint;
    BarSpacing mBtnNextHorizontalConstraint;
    QWidget* mPositionView = nullptr;
    QLabel* mPosPlayedText = nullptr;
    QSlider* mPositionSlider = nullptr;
    QLabel* mPosAudioLengthText = nullptr;
    BarHeight mPosViewHeightConstraint;
};

} // namespace vellumry::reading
