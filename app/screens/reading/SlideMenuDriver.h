#pragma once

#include "app/screens/navigation/SlideMenuDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class QWidget;

namespace vellumry::platform {
class Animator;
class UrlOpener;
} // namespace vellumry::platform

namespace vellumry::services {
class Contents;
}

namespace vellumry::screens {
class CommonViewController;
}

namespace vellumry::navigation {
class SlideMenuViewController;
}

namespace vellumry::reading {

class HorizontalSwipe;
class ReadingListening;
class ReadingPlace;
class ScripturePageViewController;

// What the slide menu asks of the reading screen around it.
class SlideMenuHost {
public:
    // A chosen entry takes the reader out of full screen.
    virtual void leaveFullScreen() = 0;
    // The page in place; none between pages.
    virtual ScripturePageViewController* currentPage() const = 0;

protected:
    ~SlideMenuHost() = default;
};

// The reading screen's main menu: sliding it in and out, what each of its
// entries does, and the home button. The menu lives in the window while it
// shows; this deletes it.
class SlideMenuDriver final : public QObject, public navigation::SlideMenuDelegate {
    Q_OBJECT
public:
    // All but the address opener outlive the driver. The menu pauses the
    // audio as it comes; the home button goes to the place's contents
    // screens or a song book's list.
    SlideMenuDriver(screens::CommonViewController& screen, SlideMenuHost& host, ReadingPlace& place,
                    ReadingListening& audio, platform::Animator& animator, platform::UrlOpener* urlOpener);
    ~SlideMenuDriver() override;
    Q_DISABLE_COPY_MOVE(SlideMenuDriver)

    // Makes the menu over the screen's contents, hidden, and the keys that
    // open it (F9) and the search (Ctrl+F).
    void build(services::Contents* contents);
    navigation::SlideMenuViewController* slideMenu() const;
    // Whether the menu is in or on its way in.
    bool isVisible() const { return mVisible; }
    // The menu button and F9: pauses the audio, slides the menu in.
    void showSlideMenu();

    // navigation::SlideMenuDelegate
    void closeSlideMenu() override;
    void slideMenuItemSelected(const std::string& actionId) override;
    bool hasSettingsToShow() override;

    // A song book's index while a song book shows, else the contents.
    void homeButtonPressed();
    bool currentBookIsSongBook() const;
    // The share sheet; where it sends mail is the url opener's.
    void shareApp();
    // The text shareApp offers and its subject.
    std::pair<QString, QString> shareAppText() const;
    void showSearch();
    void showAnnotationList(std::string_view annotationType);
    void showBookmarkList();
    void showNoteList();
    void showHighlightList();
    void showHistory();
    void showLayoutConfiguration();

private:
    void moveSlideMenu(int fromX, int toX, bool removeWhenDone);

    screens::CommonViewController& mScreen;
    SlideMenuHost& mHost;
    ReadingPlace& mPlace;
    ReadingListening& mAudio;
    platform::Animator& mAnimator;
    platform::UrlOpener* mUrlOpener;
    QPointer<navigation::SlideMenuViewController> mSlideMenu;
    // Where the keyboard focus was when the menu came.
    QPointer<QWidget> mFocusBeforeSlideMenu;
    std::unique_ptr<HorizontalSwipe> mSlideMenuSwipe;
    std::uint64_t mSlideMenuAnimation = 0;
    bool mVisible = false;
};

} // namespace vellumry::reading
