#pragma once

#include "app/screens/framework/DeviceTraits.h"

#include <QSize>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

class ALCWritingSystem;

namespace vellumry::model {
class Book;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::screens {
class CommonViewController;
class Screen;
} // namespace vellumry::screens

namespace vellumry::reading {

class ReadingBars;
struct ReadingScreenState;

// What the screen-wide modes ask of the reading screen around them.
class ReadingScreenModesHost {
public:
    // The book shown; none before the first.
    virtual model::Book* shownBook() const = 0;
    // A picture book shown with the window lying on its side.
    virtual bool isPictureBookLandscape() const = 0;
    // Each takes whether to hide.
    virtual void hideAudioBar(bool hide) = 0;
    virtual void hideImageAudioView(bool hide) = 0;
    // The navigation bar and the action bar follow the screen's state again.
    virtual void updateBars() = 0;

protected:
    ~ReadingScreenModesHost() = default;
};

// The reading screen's screen-wide modes: full screen, the orientation a
// book asks for and a change of the window's shape, the page's scroll
// position as a fraction of its height, how popovers fit the window, and
// the direction of the whole interface.
class ReadingScreenModes {
public:
    // Everything given outlives the modes.
    ReadingScreenModes(screens::CommonViewController& screen, ReadingScreenModesHost& host, ReadingScreenState& state,
                       ReadingBars& bars, services::AppContext& context);

    // --- Full screen ---
    // The navigation bar, and the audio bar with it, come or go.
    void toggleFullScreen();
    bool prefersStatusBarHidden() const;
    void setNeedsStatusBarAppearanceUpdate();

    // --- Orientation ---
    // The orientations the current book allows.
    enum class OrientationMask { All, Portrait, Landscape };
    OrientationMask supportedInterfaceOrientations() const;
    static bool shouldAutorotate() { return true; }
    // Takes the book's orientation lock; a rotation it asks for is logged,
    // as a desktop window cannot be turned.
    void applyOrientationLock(const model::Book& book);
    // The lock last taken ("" for none).
    const std::string& orientationLock() const { return mOrientationLock; }
    void setOrientationLock(std::string lock) { mOrientationLock = std::move(lock); }
    // The window changed size; a window turned on its side is the desktop's
    // rotation, once the screen is built.
    void windowResized(QSize size, bool viewLoaded);
    // The window changed shape: the picture book's bars follow the new
    // orientation (the page keeps its place itself).
    void viewWillTransitionToSize(QSize size);

    // --- Popovers ---
    // How a popover this screen presents fits the window: a desktop window
    // shows every popover as a layer, so the style is only what the screen
    // asks for; the presented screen learns whether it is compact.
    enum class PresentationStyle { FullScreen, CurrentContext, None };
    static PresentationStyle adaptivePresentationStyle(screens::Screen& presented, const screens::DeviceTraits& traits);
    // The window's traits: the navigator's, else the window's size's.
    screens::DeviceTraits currentTraits() const;

    // --- The interface direction ---
    // Applies the reader's "app-layout-direction"; a real change of direction
    // builds the window's main screen anew (later, on the main loop).
    void applyAppLayoutDirection();
    void setInterfaceDirection(bool rightToLeft);
    static bool isRightToLeft(const ALCWritingSystem* writingSystem);
    // The whole interface lays out right to left (the application's
    // direction, which setInterfaceDirection sets).
    static bool interfaceIsRightToLeft();

private:
    // A rotation the desktop cannot make: logged and left undone.
    void forceOrientation(std::string_view orientation);

    screens::CommonViewController& mScreen;
    ReadingScreenModesHost& mHost;
    ReadingScreenState& mState;
    ReadingBars& mBars;
    services::AppContext& mContext;
    std::string mOrientationLock;
    std::optional<screens::DeviceOrientation> mLastOrientation;
};

} // namespace vellumry::reading
