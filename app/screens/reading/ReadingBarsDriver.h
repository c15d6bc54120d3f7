#pragma once

#include <string_view>
#include <vector>

class QToolButton;

namespace vellumry::model {
class Book;
}

namespace vellumry::services {
class Contents;
}

namespace vellumry::screens {
class CommonViewController;
}

namespace vellumry::reading {

class ReadingBars;
class ReadingScreenModes;
struct ReadingScreenState;

// What the bars ask of the reading screen around them.
class ReadingBarsHost {
public:
    // The book shown; none before the first.
    virtual model::Book* shownBook() const = 0;
    // The edition's contents screens; none without a loaded library.
    virtual services::Contents* contents() const = 0;
    // Whether the page in place has verses selected.
    virtual bool hasSelection() const = 0;
    virtual bool songListShows() const = 0;
    // The picture book's audio bar; takes whether to hide.
    virtual void hideImageAudioView(bool hide) = 0;

protected:
    ~ReadingBarsHost() = default;
};

// Which of the bars around the reading screen's page show when: the
// navigation bar's items by the screen's state, the chapter audio bar (or
// the picture book's in landscape), and the action bar in place of the
// colour bar while verses are selected.
class ReadingBarsDriver {
public:
    // The navigation bar's buttons, made by the screen in the order they
    // stand.
    struct NavigationButtons {
        QToolButton* home = nullptr;
        QToolButton* menu = nullptr;
        QToolButton* contentsTitle = nullptr;
        QToolButton* book = nullptr;
        QToolButton* chapter = nullptr;
        QToolButton* audio = nullptr;
        QToolButton* audioOff = nullptr;
        QToolButton* previous = nullptr;
        QToolButton* next = nullptr;
    };
    // The navigation bar's buttons for a state (Constants::audioState...),
    // left side and right side in the order they stand.
    struct NavigationItems {
        std::vector<QToolButton*> left;
        std::vector<QToolButton*> right;
    };

    // Everything given outlives the driver.
    ReadingBarsDriver(screens::CommonViewController& screen, ReadingBarsHost& host, ReadingScreenState& state,
                      ReadingBars& bars, ReadingScreenModes& modes);

    // Takes the buttons and shows those of a chapter without audio.
    void setNavigationButtons(const NavigationButtons& buttons);
    NavigationItems navigationItems(std::string_view audioState) const;
    // The buttons the navigation bar shows now, in their order.
    NavigationItems shownNavigationItems() const;
    QToolButton* homeButton() const { return mButtons.home; }
    QToolButton* menuButton() const { return mButtons.menu; }
    QToolButton* audioButton() const { return mButtons.audio; }
    QToolButton* audioOffButton() const { return mButtons.audioOff; }
    QToolButton* contentsTitleButton() const { return mButtons.contentsTitle; }
    QToolButton* bookButton() const { return mButtons.book; }
    QToolButton* chapterButton() const { return mButtons.chapter; }

    // The navigation bar and the audio bar follow the screen's state.
    void updateNavigationBar();
    // The action bar holds the buttons of the features on.
    void updateActionBar();
    // Both of the above.
    void updateBars();
    // Each takes whether to hide. Hiding the action bar brings the audio bar
    // back while the audio is on; showing it hides the colour bar.
    void hideAudioBar(bool hide);
    void hideActionBar(bool hide);
    // The bars that act on the page's selection come and go with it: the
    // action bar shows while verses are selected (unless the colour bar acts
    // on them), and neither shows once none are.
    void followSelection();
    // A picture book shown with the window lying on its side.
    bool isPictureBookLandscape() const;

private:
    void showItems(const NavigationItems& items);

    screens::CommonViewController& mScreen;
    ReadingBarsHost& mHost;
    ReadingScreenState& mState;
    ReadingBars& mBars;
    ReadingScreenModes& mModes;
    NavigationButtons mButtons;
};

} // namespace vellumry::reading
