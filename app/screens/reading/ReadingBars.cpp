#include "app/screens/reading/ReadingBars.h"

#include "app/screens/common/ButtonNames.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <cmath>

namespace vellumry::reading {

namespace {

// Constants are points; a widget is sized in whole pixels.
int pixels(double constant) {
    return static_cast<int>(std::trunc(constant));
}

// A glyph button, named for what it does; the keyboard reaches it with Tab,
// a click leaves the focus where it was.
QToolButton* makeAudioButton(QWidget& parent, const QString& text, const QString& name, const QString& words) {
    auto* button = new QToolButton(&parent);
    button->setText(text);
    button->setObjectName(name);
    ReadingBars::describe(*button, words);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QAction* makeAction(QWidget& parent, const QString& text, const QString& name, const QString& words) {
    auto* action = new QAction(text, &parent);
    action->setObjectName(name);
    action->setToolTip(words);
    return action;
}

QToolBar* makeToolBar(QWidget& parent, const QString& name) {
    auto* bar = new QToolBar(&parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return bar;
}

} // namespace

void BarHeight::setConstant(double constant) {
    mConstant = constant;
    if (mView) {
        mView->setFixedHeight(pixels(constant));
    }
}

void BarSpacing::setConstant(double constant) {
    mConstant = constant;
    if (mSpacer) {
        mSpacer->setFixedWidth(pixels(constant));
    }
}

void ReadingBars::describe(QWidget& button, const QString& words) {
    screens::nameInWords(button, words);
}

QAction* ReadingBars::makeFlexibleSpace(QWidget& parent) {
    auto* action = new QWidgetAction(&parent);
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The action owns the spacer, and lends it to the bar it is placed in.
    action->setDefaultWidget(spacer);
    return action;
}

ReadingBars ReadingBars::build(QWidget& parent, QVBoxLayout& aboveLayout, QVBoxLayout& belowLayout) {
    ReadingBars bars;

    bars.imageTitleView = new QFrame(&parent);
    bars.imageTitleView->setObjectName(QStringLiteral("imageTitleView"));
    bars.imageTitleText = new QLabel(bars.imageTitleView);
    bars.imageTitleText->setAlignment(Qt::AlignCenter);
    auto* titleLayout = new QHBoxLayout(bars.imageTitleView);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addWidget(bars.imageTitleText);
    bars.imageTitleViewHeightConstraint = BarHeight(bars.imageTitleView);
    aboveLayout.addWidget(bars.imageTitleView);

    bars.imageAudioView = new QFrame(&parent);
    bars.imageAudioView->setObjectName(QStringLiteral("imageAudioView"));
    auto* imageAudioLayout = new QHBoxLayout(bars.imageAudioView);
    imageAudioLayout->setContentsMargins(8, 0, 8, 0);
    bars.imageAudioPlay = makeAudioButton(*bars.imageAudioView, QStringLiteral("\u25B6"),
                                          QStringLiteral("imageAudioPlay"), QObject::tr("Play"));
    bars.imageAudioPause = makeAudioButton(*bars.imageAudioView, QStringLiteral("\u275A\u275A"),
                                           QStringLiteral("imageAudioPause"), QObject::tr("Pause"));
    bars.imageAudioPositionSlider = new QSlider(Qt::Horizontal, bars.imageAudioView);
    bars.imageAudioProgressText = new QLabel(bars.imageAudioView);
    imageAudioLayout->addWidget(bars.imageAudioPlay);
    imageAudioLayout->addWidget(bars.imageAudioPause);
    imageAudioLayout->addWidget(bars.imageAudioPositionSlider, 1);
    imageAudioLayout->addWidget(bars.imageAudioProgressText);
    bars.imageAudioViewHeight = BarHeight(bars.imageAudioView);
    belowLayout.addWidget(bars.imageAudioView);

    bars.taskActionBar = makeToolBar(parent, QStringLiteral("taskActionBar"));
    bars.actionPlayButton = makeAction(*bars.taskActionBar, QStringLiteral("\u25B6"),
                                       QStringLiteral("actionPlayButton"), QObject::tr("Play from here"));
    bars.actionHighlightButton = makeAction(*bars.taskActionBar, QStringLiteral("\u270E"),
                                            QStringLiteral("actionHighlightButton"), QObject::tr("Highlight"));
    bars.actionNoteButton = makeAction(*bars.taskActionBar, QStringLiteral("\u2709"),
                                       QStringLiteral("actionNoteButton"), QObject::tr("Add Note"));
    bars.actionBookmarkButton = makeAction(*bars.taskActionBar, QStringLiteral("\u2691"),
                                           QStringLiteral("actionBookmarkButton"), QObject::tr("Bookmark"));
    bars.actionCopyButton = makeAction(*bars.taskActionBar, QStringLiteral("\u2750"),
                                       QStringLiteral("actionCopyButton"), QObject::tr("Copy"));
    bars.actionShareButton = makeAction(*bars.taskActionBar, QStringLiteral("\u21AA"),
                                        QStringLiteral("actionShareButton"), QObject::tr("Share"));
    bars.actionCreateImageButton = makeAction(*bars.taskActionBar, QStringLiteral("\u25A3"),
                                              QStringLiteral("actionCreateImageButton"), QObject::tr("Create image"));
    for (int i = 0; i < 6; ++i) {
        bars.actionFlex.push_back(makeFlexibleSpace(*bars.taskActionBar));
    }
    bars.actionHeightConstraint = BarHeight(bars.taskActionBar);
    belowLayout.addWidget(bars.taskActionBar);

    bars.colorBar = makeToolBar(parent, QStringLiteral("colorBar"));
    bars.colorBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bars.colorBar->setIconSize(QSize(penImageSize, penImageSize));
    bars.colorBarHeightConstraint = BarHeight(bars.colorBar);
    belowLayout.addWidget(bars.colorBar);

    bars.audioDividerLine = new QFrame(&parent);
    bars.audioDividerLine->setObjectName(QStringLiteral("audioDividerLine"));
    bars.audioDividerLine->setAutoFillBackground(true);
    bars.audioDividerHeightConstraint = BarHeight(bars.audioDividerLine);
    belowLayout.addWidget(bars.audioDividerLine);

    bars.vwAudioButton = new QWidget(&parent);
    bars.vwAudioButton->setObjectName(QStringLiteral("vwAudioButton"));
    bars.vwAudioButton->setAutoFillBackground(true);
    auto* buttons = new QHBoxLayout(bars.vwAudioButton);
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->setSpacing(0);
    QWidget& row = *bars.vwAudioButton;
    bars.btnPrev = makeAudioButton(row, QStringLiteral("\u25AE\u25C0"), QStringLiteral("btnPrev"),
                                   QObject::tr("Previous chapter"));
    bars.btnRewind =
        makeAudioButton(row, QStringLiteral("\u25C0\u25C0"), QStringLiteral("btnRewind"), QObject::tr("Rewind"));
    bars.btnPlay = makeAudioButton(row, QStringLiteral("\u25B6"), QStringLiteral("btnPlay"), QObject::tr("Play"));
    bars.btnPause =
        makeAudioButton(row, QStringLiteral("\u275A\u275A"), QStringLiteral("btnPause"), QObject::tr("Pause"));
    bars.btnForward =
        makeAudioButton(row, QStringLiteral("\u25B6\u25B6"), QStringLiteral("btnForward"), QObject::tr("Fast forward"));
    bars.btnNext =
        makeAudioButton(row, QStringLiteral("\u25B6\u25AE"), QStringLiteral("btnNext"), QObject::tr("Next chapter"));
    bars.btnMore = makeAudioButton(row, QStringLiteral("\u2026"), QStringLiteral("btnMore"), QObject::tr("More"));
    auto* prevSpacing = new QWidget(&row);
    auto* nextSpacing = new QWidget(&row);
    buttons->addStretch(1);
    buttons->addWidget(bars.btnPrev);
    buttons->addWidget(prevSpacing);
    buttons->addWidget(bars.btnRewind);
    buttons->addWidget(bars.btnPlay);
    buttons->addWidget(bars.btnPause);
    buttons->addWidget(bars.btnForward);
    buttons->addWidget(nextSpacing);
    buttons->addWidget(bars.btnNext);
    buttons->addStretch(1);
    buttons->addWidget(bars.btnMore);
    bars.btnViewHeightConstraint = BarHeight(bars.vwAudioButton);
    bars.btnPrevHorizontalConstraint = BarSpacing(prevSpacing);
    bars.btnNextHorizontalConstraint = BarSpacing(nextSpacing);
    bars.btnPrevHorizontalConstraint.setConstant(rewindForwardSpacing);
    bars.btnNextHorizontalConstraint.setConstant(rewindForwardSpacing);
    belowLayout.addWidget(bars.vwAudioButton);

    bars.positionView = new QWidget(&parent);
    bars.positionView->setObjectName(QStringLiteral("positionView"));
    bars.positionView->setAutoFillBackground(true);
    auto* position = new QHBoxLayout(bars.positionView);
    position->setContentsMargins(8, 0, 8, 0);
    bars.posPlayedText = new QLabel(bars.positionView);
    bars.positionSlider = new QSlider(Qt::Horizontal, bars.positionView);
    bars.posAudioLengthText = new QLabel(bars.positionView);
    position->addWidget(bars.posPlayedText);
    position->addWidget(bars.positionSlider, 1);
    position->addWidget(bars.posAudioLengthText);
    bars.posViewHeightConstraint = BarHeight(bars.positionView);
    belowLayout.addWidget(bars.positionView);

    for (QWidget* bar : {static_cast<QWidget*>(bars.imageTitleView), static_cast<QWidget*>(bars.imageAudioView),
                         static_cast<QWidget*>(bars.taskActionBar), static_cast<QWidget*>(bars.colorBar),
                         static_cast<QWidget*>(bars.audioDividerLine), bars.vwAudioButton, bars.positionView}) {
        bar->hide();
    }
    for (BarHeight* height : {&bars.imageTitleViewHeightConstraint, &bars.imageAudioViewHeight,
                              &bars.actionHeightConstraint, &bars.colorBarHeightConstraint,
                              &bars.audioDividerHeightConstraint, &bars.btnViewHeightConstraint,
                              &bars.posViewHeightConstraint}) {
        height->setConstant(0);
    }
    return bars;
}

} // namespace vellumry::reading
