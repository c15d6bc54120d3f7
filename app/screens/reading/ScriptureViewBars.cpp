// The reading screen's bars around the page, built; which shows when is its
// ReadingBarsDriver's.

#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

#include <QVBoxLayout>

namespace vellumry::reading {

// Needs the vertical layout that viewDidLoad creates, with the pager already in it; without one it
// returns early and mBars is never built.
void ScriptureViewController::buildBars() {
    auto* screenLayout = qobject_cast<QVBoxLayout*>(layout());
    if (screenLayout == nullptr) {
        return;
    }
    auto* above = new QVBoxLayout;
    auto* below = new QVBoxLayout;
    for (QVBoxLayout* bars : {above, below}) {
        bars->setContentsMargins(0, 0, 0, 0);
        bars->setSpacing(0);
    }
    screenLayout->setSpacing(0);
    // Index 0 puts these bars ahead of the pager, which is already in the layout, while addLayout
    // appends the others after it.
    screenLayout->insertLayout(0, above);
    screenLayout->addLayout(below);
    mBars = ReadingBars::build(*this, *above, *below);
    mBars.setImageAudioViewBottomConstraint(mState.audioViewVisibleConstraintValue);

    services::EditionServices* services = scripture().services();
    // With no edition services the pens are still added, but with a null colour source.
    mBars.addPens(services != nullptr ? &services->colors() : nullptr, mSelection);
    mBars.connectActions(
        *this, [this] { mListening.actionPlayPressed(); }, mSelection);
}

} // namespace vellumry::reading
