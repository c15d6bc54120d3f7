#include "app/screens/reading/ReadingBars.h"

#include "app/screens/common/ButtonNames.h"
#include "app/screens/reading/ReadingSelection.h"
#include "app/services/ColorHelpers.h"
#include "app/services/ImageHelpers.h"
#include "app/services/ThemeColors.h"
#include "common/config/style/ALCStyle.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <cmath>
#include <utility>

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
    screens::nameInWords(*button, words);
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

// A flexible space for a toolbar: it takes the room left over.
QAction* makeFlexibleSpace(QWidget& parent) {
    auto* action = new QWidgetAction(&parent);
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The action owns the spacer, and lends it to the bar it is placed in.
    action->setDefaultWidget(spacer);
    return action;
}

// A toolbar's button for the action, named by the action's tooltip and
// reached with Tab (a toolbar's own buttons take no focus).
void describeBarButton(QToolBar& bar, QAction& action) {
    if (QWidget* button = bar.widgetForAction(&action); button != nullptr && !action.toolTip().isEmpty()) {
        screens::nameInWords(*button, action.toolTip());
        button->setFocusPolicy(Qt::TabFocus);
    }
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

ReadingBars ReadingBars::build(QWidget& parent, QVBoxLayout& aboveLayout, QVBoxLayout& belowLayout) {
    ReadingBars bars;

    bars.mImageTitleView = new QFrame(&parent);
    bars.mImageTitleView->setObjectName(QStringLiteral("imageTitleView"));
    bars.mImageTitleText = new QLabel(bars.mImageTitleView);
    bars.mImageTitleText->setAlignment(Qt::AlignCenter);
    auto* titleLayout = new QHBoxLayout(bars.mImageTitleView);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addWidget(bars.mImageTitleText);
    bars.mImageTitleViewHeightConstraint = BarHeight(bars.mImageTitleView);
    aboveLayout.addWidget(bars.mImageTitleView);

    bars.mImageAudioView = new QFrame(&parent);
    bars.mImageAudioView->setObjectName(QStringLiteral("imageAudioView"));
    auto* imageAudioLayout = new QHBoxLayout(bars.mImageAudioView);
    imageAudioLayout->setContentsMargins(8, 0, 8, 0);
    bars.mImageAudioPlay = makeAudioButton(*bars.mImageAudioView, QStringLiteral("\u25B6"),
                                           QStringLiteral("imageAudioPlay"), QObject::tr("Play"));
    bars.mImageAudioPause = makeAudioButton(*bars.mImageAudioView, QStringLiteral("\u275A\u275A"),
                                            QStringLiteral("imageAudioPause"), QObject::tr("Pause"));
    bars.mImageAudioPositionSlider = new QSlider(Qt::Horizontal, bars.mImageAudioView);
    bars.mImageAudioProgressText = new QLabel(bars.mImageAudioView);
    imageAudioLayout->addWidget(bars.mImageAudioPlay);
    imageAudioLayout->addWidget(bars.mImageAudioPause);
    imageAudioLayout->addWidget(bars.mImageAudioPositionSlider, 1);
    imageAudioLayout->addWidget(bars.mImageAudioProgressText);
    bars.mImageAudioViewHeight = BarHeight(bars.mImageAudioView);
    belowLayout.addWidget(bars.mImageAudioView);

    bars.mTaskActionBar = makeToolBar(parent, QStringLiteral("taskActionBar"));
    bars.mActionPlayButton = makeAction(*bars.mTaskActionBar, QStringLiteral("\u25B6"),
                                        QStringLiteral("actionPlayButton"), QObject::tr("Play from here"));
    bars.mActionHighlightButton = makeAction(*bars.mTaskActionBar, QStringLiteral("\u270E"),
                                             QStringLiteral("actionHighlightButton"), QObject::tr("Highlight"));
    bars.mActionNoteButton = makeAction(*bars.mTaskActionBar, QStringLiteral("\u2709"),
                                        QStringLiteral("actionNoteButton"), QObject::tr("Add Note"));
    bars.mActionBookmarkButton = makeAction(*bars.mTaskActionBar, QStringLiteral("\u2691"),
                                            QStringLiteral("actionBookmarkButton"), QObject::tr("Bookmark"));
    bars.mActionCopyButton = makeAction(*bars.mTaskActionBar, QStringLiteral("\u2750"),
                                        QStringLiteral("actionCopyButton"), QObject::tr("Copy"));
    bars.mActionShareButton = makeAction(*bars.mTaskActionBar, QStringLiteral("\u21AA"),
                                         QStringLiteral("actionShareButton"), QObject::tr("Share"));
    bars.mActionCreateImageButton = makeAction(*bars.mTaskActionBar, QStringLiteral("\u25A3"),
                                               QStringLiteral("actionCreateImageButton"), QObject::tr("Create image"));
    for (int i = 0; i < 6; ++i) {
        bars.mActionFlex.push_back(makeFlexibleSpace(*bars.mTaskActionBar));
    }
    bars.mActionHeightConstraint = BarHeight(bars.mTaskActionBar);
    belowLayout.addWidget(bars.mTaskActionBar);

    bars.mColorBar = makeToolBar(parent, QStringLiteral("colorBar"));
    bars.mColorBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bars.mColorBar->setIconSize(QSize(penImageSize, penImageSize));
    bars.mColorBarHeightConstraint = BarHeight(bars.mColorBar);
    belowLayout.addWidget(bars.mColorBar);

    bars.mAudioDividerLine = new QFrame(&parent);
    bars.mAudioDividerLine->setObjectName(QStringLiteral("audioDividerLine"));
    bars.mAudioDividerLine->setAutoFillBackground(true);
    bars.mAudioDividerHeightConstraint = BarHeight(bars.mAudioDividerLine);
    belowLayout.addWidget(bars.mAudioDividerLine);

    bars.mVwAudioButton = new QWidget(&parent);
    bars.mVwAudioButton->setObjectName(QStringLiteral("vwAudioButton"));
    bars.mVwAudioButton->setAutoFillBackground(true);
    auto* buttons = new QHBoxLayout(bars.mVwAudioButton);
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->setSpacing(0);
    QWidget& row = *bars.mVwAudioButton;
    bars.mBtnPrev = makeAudioButton(row, QStringLiteral("\u25AE\u25C0"), QStringLiteral("btnPrev"),
                                    QObject::tr("Previous chapter"));
    bars.mBtnRewind =
        makeAudioButton(row, QStringLiteral("\u25C0\u25C0"), QStringLiteral("btnRewind"), QObject::tr("Rewind"));
    bars.mBtnPlay = makeAudioButton(row, QStringLiteral("\u25B6"), QStringLiteral("btnPlay"), QObject::tr("Play"));
    bars.mBtnPause =
        makeAudioButton(row, QStringLiteral("\u275A\u275A"), QStringLiteral("btnPause"), QObject::tr("Pause"));
    bars.mBtnForward =
        makeAudioButton(row, QStringLiteral("\u25B6\u25B6"), QStringLiteral("btnForward"), QObject::tr("Fast forward"));
    bars.mBtnNext =
        makeAudioButton(row, QStringLiteral("\u25B6\u25AE"), QStringLiteral("btnNext"), QObject::tr("Next chapter"));
    bars.mBtnMore = makeAudioButton(row, QStringLiteral("\u2026"), QStringLiteral("btnMore"), QObject::tr("More"));
    auto* prevSpacing = new QWidget(&row);
    auto* nextSpacing = new QWidget(&row);
    buttons->addStretch(1);
    buttons->addWidget(bars.mBtnPrev);
    buttons->addWidget(prevSpacing);
    buttons->addWidget(bars.mBtnRewind);
    buttons->addWidget(bars.mBtnPlay);
    buttons->addWidget(bars.mBtnPause);
    buttons->addWidget(bars.mBtnForward);
    buttons->addWidget(nextSpacing);
    buttons->addWidget(bars.mBtnNext);
    buttons->addStretch(1);
    buttons->addWidget(bars.mBtnMore);
    bars.mBtnViewHeightConstraint = BarHeight(bars.mVwAudioButton);
    bars.mBtnPrevHorizontalConstraint = BarSpacing(prevSpacing);
    bars.mBtnNextHorizontalConstraint = BarSpacing(nextSpacing);
    bars.mBtnPrevHorizontalConstraint.setConstant(rewindForwardSpacing);
    bars.mBtnNextHorizontalConstraint.setConstant(rewindForwardSpacing);
    belowLayout.addWidget(bars.mVwAudioButton);

    bars.mPositionView = new QWidget(&parent);
    bars.mPositionView->setObjectName(QStringLiteral("positionView"));
    bars.mPositionView->setAutoFillBackground(true);
    auto* position = new QHBoxLayout(bars.mPositionView);
    position->setContentsMargins(8, 0, 8, 0);
    bars.mPosPlayedText = new QLabel(bars.mPositionView);
    bars.mPositionSlider = new QSlider(Qt::Horizontal, bars.mPositionView);
    bars.mPosAudioLengthText = new QLabel(bars.mPositionView);
    position->addWidget(bars.mPosPlayedText);
    position->addWidget(bars.mPositionSlider, 1);
    position->addWidget(bars.mPosAudioLengthText);
    bars.mPosViewHeightConstraint = BarHeight(bars.mPositionView);
    belowLayout.addWidget(bars.mPositionView);

    for (QWidget* bar : {static_cast<QWidget*>(bars.mImageTitleView), static_cast<QWidget*>(bars.mImageAudioView),
                         static_cast<QWidget*>(bars.mTaskActionBar), static_cast<QWidget*>(bars.mColorBar),
                         static_cast<QWidget*>(bars.mAudioDividerLine), bars.mVwAudioButton, bars.mPositionView}) {
        bar->hide();
    }
    for (BarHeight* height :
         {&bars.mImageTitleViewHeightConstraint, &bars.mImageAudioViewHeight, &bars.mActionHeightConstraint,
          &bars.mColorBarHeightConstraint, &bars.mAudioDividerHeightConstraint, &bars.mBtnViewHeightConstraint,
          &bars.mPosViewHeightConstraint}) {
        height->setConstant(0);
    }
    return bars;
}

QWidget* ReadingBars::view(Bar bar) const {
    switch (bar) {
    case Bar::ImageTitle:
        return mImageTitleView;
    case Bar::ImageAudio:
        return mImageAudioView;
    case Bar::Action:
        return mTaskActionBar;
    case Bar::Color:
        return mColorBar;
    case Bar::AudioDivider:
        return mAudioDividerLine;
    case Bar::AudioButtons:
        return mVwAudioButton;
    case Bar::Position:
        return mPositionView;
    }
    return nullptr;
}

const BarHeight& ReadingBars::height(Bar bar) const {
    switch (bar) {
    case Bar::ImageTitle:
        return mImageTitleViewHeightConstraint;
    case Bar::ImageAudio:
        return mImageAudioViewHeight;
    case Bar::Action:
        return mActionHeightConstraint;
    case Bar::Color:
        return mColorBarHeightConstraint;
    case Bar::AudioDivider:
        return mAudioDividerHeightConstraint;
    case Bar::AudioButtons:
        return mBtnViewHeightConstraint;
    case Bar::Position:
        break;
    }
    return mPosViewHeightConstraint;
}

void ReadingBars::hideAudioButtons(bool hide) {
    mAudioDividerLine->setHidden(hide);
    mVwAudioButton->setHidden(hide);
    mBtnViewHeightConstraint.setConstant(hide ? 0 : audioButtonsHeight);
    mAudioDividerHeightConstraint.setConstant(hide ? 0 : audioDividerHeight);
}

void ReadingBars::hidePositionView(bool hide) {
    mPositionView->setHidden(hide);
    mPosViewHeightConstraint.setConstant(hide ? 0 : positionViewHeight);
}

void ReadingBars::hideImageAudioView(bool hide, double bottomOffset) {
    mImageAudioViewBottomConstraint = bottomOffset;
    mImageAudioViewHeight.setConstant(hide ? 0 : imageAudioViewHeightShown);
    mImageAudioView->setHidden(hide);
}

void ReadingBars::hideImageTitleView(bool hide) {
    mImageTitleViewTopConstraint = 0;
    mImageTitleViewHeightConstraint.setConstant(hide ? 0 : imageTitleViewHeightShown);
    mImageTitleView->setHidden(hide);
}

void ReadingBars::hideActionBar(bool hide) {
    mTaskActionBar->setHidden(hide);
    mActionHeightConstraint.setConstant(hide ? 0 : actionBarHeight);
}

void ReadingBars::hideColorBar(bool hide) {
    mColorBar->setHidden(hide);
    mColorBarHeightConstraint.setConstant(hide ? 0 : colorBarHeight);
}

void ReadingBars::setImageAudioViewHeight(double height) {
    mImageAudioViewHeight.setConstant(height);
}

void ReadingBars::connectActions(QObject& context, const std::function<void()>& play, ReadingSelection& selection) {
    QObject::connect(mActionPlayButton, &QAction::triggered, &context, play);
    const std::pair<QAction*, void (ReadingSelection::*)()> actions[] = {
        {mActionHighlightButton, &ReadingSelection::actionHighlightPressed},
        {mActionNoteButton, &ReadingSelection::actionNotePressed},
        {mActionBookmarkButton, &ReadingSelection::actionBookmarkPressed},
        {mActionCopyButton, &ReadingSelection::actionCopyPressed},
        {mActionShareButton, &ReadingSelection::actionSharePressed},
    };
    for (const auto& [action, pressed] : actions) {
        QObject::connect(action, &QAction::triggered, &selection, pressed);
    }
}

void ReadingBars::showActions(const Actions& actions) {
    std::vector<QAction*> items;
    const auto append = [&items](QAction* button, QAction* space) {
        items.push_back(button);
        if (space != nullptr) {
            items.push_back(space);
        }
    };
    if (actions.play) {
        append(mActionPlayButton, mActionFlex[0]);
    }
    if (actions.highlight) {
        append(mActionHighlightButton, mActionFlex[1]);
    }
    if (actions.note) {
        append(mActionNoteButton, mActionFlex[2]);
    }
    if (actions.bookmark) {
        append(mActionBookmarkButton, mActionFlex[3]);
    }
    if (actions.copy) {
        append(mActionCopyButton, mActionFlex[4]);
    }
    if (actions.share) {
        append(mActionShareButton, nullptr);
    }
    if (actions.noteWords) {
        mActionNoteButton->setToolTip(*actions.noteWords);
    }
    if (actions.shareWords) {
        mActionShareButton->setToolTip(*actions.shareWords);
    }
    mTaskActionBar->clear();
    for (QAction* item : items) {
        mTaskActionBar->addAction(item);
        describeBarButton(*mTaskActionBar, *item);
    }
}

void ReadingBars::addPens(const services::ThemeColors* colors, ReadingSelection& selection) {
    QToolBar& bar = *mColorBar;
    const int side = penImageSize;
    if (colors != nullptr) {
        const std::vector<const ALCStyle*> pens = colors->themes().highlightPenStyles();
        for (std::size_t i = 0; i < pens.size(); ++i) {
            if (i > 0) {
                bar.addAction(makeFlexibleSpace(bar));
            }
            const std::string value = colors->styleColorValue(pens[i]->getName(), "background-color");
            const QColor color = services::colorFromHex(value, 1.0F);
            auto* pen =
                new QAction(QIcon(QPixmap::fromImage(services::imageWithColor(color, side, side))), QString(), &bar);
            const QString identifier = QString::number(i + 1);
            pen->setObjectName(identifier);
            pen->setData(identifier);
            bar.addAction(pen);
            QObject::connect(pen, &QAction::triggered, &selection,
                             [&selection, pen = identifier.toStdString()] { selection.colorButtonPressed(pen); });
            pen->setToolTip(QObject::tr("Highlight colour %1").arg(identifier));
            describeBarButton(bar, *pen);
            if (QWidget* button = bar.widgetForAction(pen)) {
                button->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
            }
        }
    }
    bar.addAction(makeFlexibleSpace(bar));
    auto* clear =
        new QAction(QIcon(QPixmap::fromImage(services::imageWithColor(Qt::white, side, side))), QString(), &bar);
    clear->setObjectName(QStringLiteral("clearHighlighting"));
    clear->setToolTip(QObject::tr("Clear highlighting"));
    QObject::connect(clear, &QAction::triggered, &selection, &ReadingSelection::clearHighlightingPressed);
    bar.addAction(clear);
    describeBarButton(bar, *clear);
    hideColorBar(true);
}

} // namespace vellumry::reading
