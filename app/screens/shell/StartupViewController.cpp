/*
 * Shows the title and the busy indicator, and starts the sequence from a task on the loop rather
 * than directly from `didAppear`. The sequence then decides when to load and when to present.
 */
#include "app/screens/shell/StartupViewController.h"

#include "app/platform/MainLoop.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <utility>

namespace vellumry::shell {

StartupViewController::StartupViewController(platform::MainLoop& loop, StartupSequence::Steps steps,
                                             const std::optional<std::string>& showSplashScreen, QWidget* parent)
    : screens::Screen(parent), mLoop(loop), mSequence(loop, std::move(steps)) {
    auto* title = new QLabel(QStringLiteral("Vellumry"), this);
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    title->setFont(font);

    // A range of nothing makes the bar an endless busy indicator.
    mActivityIndicator = new QProgressBar(this);
    mActivityIndicator->setRange(0, 0);
    mActivityIndicator->setTextVisible(false);
    mActivityIndicator->setMaximumWidth(160);
    // A missing value is not equal to "N", so the indicator stays hidden then too. The choice is
    // kept in a member because a widget's `isVisible` is false until the window around it is
    // shown.
    mActivityIndicatorShown = showSplashScreen == "N";
    mActivityIndicator->setVisible(mActivityIndicatorShown);

    auto* layout = new QVBoxLayout(this);
    // The stretches above and below share the spare height, which keeps the title and the bar in
    // the middle.
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(mActivityIndicator, 0, Qt::AlignHCenter);
    layout->addStretch();
}

bool StartupViewController::activityIndicatorVisible() const {
    return mActivityIndicatorShown;
}

void StartupViewController::didAppear() {
    // Once the window has painted the launch picture: the loading then
    // blocks the loop behind it.
    mLoop.post([screen = QPointer<StartupViewController>(this)] {
        // The screen may be destroyed before the loop comes to this task; the guarded pointer is
        // null then.
        if (screen) {
            screen->mSequence.viewDidAppear();
        }
    });
}

} // namespace vellumry::shell
