#pragma once

#include <optional>
#include <string>
#include <vector>

class ALSContentsDisplayWriter;
class ALSContentsScreen;

namespace vellumry::services {

class Scripture;

// The contents menu's navigation: which contents screen is shown, the back
// stack of the screens the reader came through, and the page of a screen
// as its display writer writes it. It shows nothing itself; the reading
// screen puts the pages it answers on screen. Screens are looked up in the
// loaded library's contents at each call, never copied.
class Contents {
public:
    // Made once the library is loaded; the model object outlives it.
    // `contentsMenuEnabled` is the run's switch that can hide the menu.
    Contents(Scripture& scripture, bool contentsMenuEnabled = true);

    Contents(const Contents&) = delete;
    Contents& operator=(const Contents&) = delete;

    // Makes the screen of that id (letter case ignored) current, the one
    // current before going on the back stack, and answers its page. An id
    // that names no screen changes nothing and answers "".
    std::string showScreen(const std::string& screenId);
    // Back one level: the screen on top of the back stack becomes current
    // and its page is answered; "" with an empty stack, changing nothing.
    std::string showPreviousScreen();
    // The current screen's page again while the back stack is not empty;
    // "" otherwise.
    std::string showCurrentScreen();
    bool hasPreviousScreens() const { return !mPreviousScreens.empty(); }
    // The edition has a contents screen with items and the menu is enabled.
    bool hasContentsScreen() const;
    // The back stack emptied and the first screen shown; "" when the
    // contents has no screen.
    std::string showFirstScreen();
    // The menu's title, or "".
    std::string title() const;
    // The screen shown last; nullptr before any.
    const ALSContentsScreen* getContentsScreen() const { return mContentsScreen; }
    // A contents screen exists and the menu asks to be shown at each launch.
    bool launchContentsAlways() const;

    const std::optional<std::string>& currentScreenId() const { return mCurrentScreenId; }
    const std::vector<std::string>& previousScreens() const { return mPreviousScreens; }

private:
    // Looks the current id up and writes its page; "" when no screen has it.
    std::string currentScreenHtml();

    Scripture& mScripture;
    bool mContentsMenuEnabled;
    std::optional<std::string> mCurrentScreenId;
    // Oldest first.
    std::vector<std::string> mPreviousScreens;
    ALSContentsDisplayWriter* mContentsDisplayWriter = nullptr; // the factory's
    const ALSContentsScreen* mContentsScreen = nullptr;
};

} // namespace vellumry::services
