#pragma once

// A walk through every screen the reader reaches from the reading screen of
// the program's window: the slide menu, the pickers, the search, the layout,
// the lists, the text size, the about screen, the settings and each setting's
// detail, with the search's range and results and a list's sort order.
// Each screen, once shown, is handed to a check, then left.
#include <functional>
#include <string>
#include <string_view>

namespace vellumry::screens {
class Navigator;
}
namespace vellumry::reading {
class ScriptureViewController;
}

namespace vellumry::screens::testing {

class ScreenTour {
public:
    // Called with the screen's description while it is shown.
    using Check = std::function<void(const std::string& where)>;

    ScreenTour(Navigator& windowNavigator, reading::ScriptureViewController& readingScreen, Check screenCheck);

    // Visits every screen; the check also sees the reading screen first.
    void visitEveryScreen();

private:
    bool visit(const std::string& where, const std::function<void()>& open, const std::function<void()>& further = {});
    void visitFromTheMenu(const std::string& where, std::string_view entry, const std::function<void()>& further = {});
    void visitFurther(const std::string& where, const std::function<void()>& open);
    void visitTheSearchsOwn();
    void visitTheSortOrder();
    void visitTheSettings();
    void goBackToReading();

    Navigator& navigator;
    reading::ScriptureViewController& reading;
    Check check;
};

} // namespace vellumry::screens::testing
