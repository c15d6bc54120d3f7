#include "ToyScreen.h"

namespace vellumry::screens::testing {

ToyScreen::ToyScreen(std::string name, std::vector<std::string>& log) : mName(std::move(name)), mLog(log) {
    setMinimumSize(120, 80);
}

bool ToyScreen::shouldPerformSegue(std::string_view identifier) {
    write("should " + std::string(identifier));
    return allowSegues;
}

void ToyScreen::prepare(Segue& segue) {
    write("prepare " + segue.identifier);
    if (onPrepare) {
        onPrepare(segue);
    }
}

bool ToyScreen::canPerformUnwind(std::string_view action) const {
    return unwindActions.contains(action);
}

void ToyScreen::performUnwind(std::string_view action, const Segue& segue) {
    write("unwind " + std::string(action));
    lastUnwindAction = action;
    lastUnwindSource = segue.source;
}

void ToyScreen::popoverDismissedByReader(Screen& presented) {
    popoversClosedByReader.push_back(&presented);
}

} // namespace vellumry::screens::testing
