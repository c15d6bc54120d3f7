#pragma once

namespace vellumry::screens {
class Screen;
}

namespace vellumry::layouts {

// What an opener gives the layout configuration screen before it shows.
// The reading screen reaches that screen only by its scene id and sets it
// up through this.
class LayoutEditor {
public:
    virtual ~LayoutEditor() = default;

    // The reading screen to refresh after OK (a LayoutReturnTarget).
    virtual void setScriptureView(screens::Screen* readingScreen) = 0;
};

} // namespace vellumry::layouts
