#pragma once

#include "app/screens/framework/Screen.h"
#include "app/screens/framework/Segue.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace vellumry::screens::testing {

// A screen that writes each hook it receives into a shared log as
// "<name> <hook>", handles the unwind actions it is given, and runs an
// optional preparation for its segues.
class ToyScreen final : public Screen {
    Q_OBJECT
public:
    ToyScreen(std::string name, std::vector<std::string>& log);

    std::set<std::string, std::less<>> unwindActions;
    std::function<void(Segue&)> onPrepare;
    bool allowSegues = true;
    // What the last unwind into this screen carried.
    std::string lastUnwindAction;
    Screen* lastUnwindSource = nullptr;
    std::vector<Screen*> popoversClosedByReader;

    bool shouldPerformSegue(std::string_view identifier) override;
    void prepare(Segue& segue) override;
    bool canPerformUnwind(std::string_view action) const override;
    void performUnwind(std::string_view action, const Segue& segue) override;
    void popoverDismissedByReader(Screen& presented) override;

protected:
    void willAppear() override { write("willAppear"); }
    void didAppear() override { write("didAppear"); }
    void willDisappear() override { write("willDisappear"); }
    void didDisappear() override { write("didDisappear"); }

private:
    void write(const std::string& hook) { mLog.push_back(mName + " " + hook); }

    std::string mName;
    std::vector<std::string>& mLog;
};

} // namespace vellumry::screens::testing
