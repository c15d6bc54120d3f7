#pragma once

#include <string>

namespace vellumry::navigation {

// What the slide menu asks of the screen that shows it: the menu navigates
// nowhere itself, it only reports.
class SlideMenuDelegate {
public:
    virtual ~SlideMenuDelegate() = default;

    // The reader swiped the menu away or tapped beside it.
    virtual void closeSlideMenu() = 0;
    // The reader tapped a row; the title and separator rows give "".
    virtual void slideMenuItemSelected(const std::string& actionId) = 0;
    // Whether the settings screen would have something to show.
    virtual bool hasSettingsToShow() = 0;
};

} // namespace vellumry::navigation
