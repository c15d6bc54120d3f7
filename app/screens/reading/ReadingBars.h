#pragma once

#include <QPointer>

#include <vector>

class QAction;
class QFrame;
class QLabel;
class QSlider;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace vellumry::reading {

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
// that place them. What the buttons do is the audio's and the selection's;
// which bar shows when is the reading screen's.
struct ReadingBars {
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

    // The picture book's title strip, above the page.
    QFrame* imageTitleView = nullptr;
    QLabel* imageTitleText = nullptr;
    BarHeight imageTitleViewHeightConstraint;
    // Where the strip's top stands; a desktop window has no status bar to
    // keep clear of, so the number is kept for the audio's layout only.
    double imageTitleViewTopConstraint = 0;

    // The picture book's audio bar, below the page.
    QFrame* imageAudioView = nullptr;
    QToolButton* imageAudioPlay = nullptr;
    QToolButton* imageAudioPause = nullptr;
    QSlider* imageAudioPositionSlider = nullptr;
    QLabel* imageAudioProgressText = nullptr;
    BarHeight imageAudioViewHeight;
    double imageAudioViewBottomConstraint = 0;

    // The bar offered while verses are selected.
    QToolBar* taskActionBar = nullptr;
    QAction* actionPlayButton = nullptr;
    QAction* actionHighlightButton = nullptr;
    QAction* actionNoteButton = nullptr;
    QAction* actionBookmarkButton = nullptr;
    QAction* actionCopyButton = nullptr;
    QAction* actionShareButton = nullptr;
    // Kept with the bar's items but never placed in it.
    QAction* actionCreateImageButton = nullptr;
    // Flexible spaces between the buttons, actionFlex1 to actionFlex6.
    std::vector<QAction*> actionFlex;
    BarHeight actionHeightConstraint;

    // The highlight pens.
    QToolBar* colorBar = nullptr;
    BarHeight colorBarHeightConstraint;

    // The chapter audio: a divider, the row of buttons, the position row.
    QFrame* audioDividerLine = nullptr;
    BarHeight audioDividerHeightConstraint;
    QWidget* vwAudioButton = nullptr;
    QToolButton* btnPrev = nullptr;
    QToolButton* btnRewind = nullptr;
    QToolButton* btnPlay = nullptr;
    QToolButton* btnPause = nullptr;
    QToolButton* btnForward = nullptr;
    QToolButton* btnNext = nullptr;
    QToolButton* btnMore = nullptr;
    BarHeight btnViewHeightConstraint;
    BarSpacing btnPrevHorizontalConstraint;
    BarSpacing btnNextHorizontalConstraint;
    QWidget* positionView = nullptr;
    QLabel* posPlayedText = nullptr;
    QSlider* positionSlider = nullptr;
    QLabel* posAudioLengthText = nullptr;
    BarHeight posViewHeightConstraint;

    // Makes the bars as children of `parent`: the title strip goes into
    // `aboveLayout`, the others, top to bottom, into `belowLayout`. Every bar
    // starts hidden, 0 high.
    static ReadingBars build(QWidget& parent, QVBoxLayout& aboveLayout, QVBoxLayout& belowLayout);

    // Names a glyph button for the reader: what a screen reader says and
    // what its tooltip shows.
    static void describe(QWidget& button, const QString& words);

    // A flexible space for a toolbar: it takes the room left over.
    static QAction* makeFlexibleSpace(QWidget& parent);
};

} // namespace vellumry::reading
