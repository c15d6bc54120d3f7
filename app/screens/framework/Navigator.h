#pragma once

#include "app/screens/framework/NavigationRecord.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/framework/WindowTraits.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QStackedWidget;

namespace vellumry::screens {

class PopoverOverlay;
class Screen;

// Shows the screens of one window: the root screen, screens pushed on
// navigation controllers, screens presented over the whole window (modal)
// or as popovers anchored at a rectangle, and the segues and unwinds that
// lead between them. Modal screens are pages of the host stacked widget over
// the root; popovers are layers over the host. Overlays (alerts, the slide
// menu, the song list, the share dialog) are shown through it too. Every
// step is recorded.
class Navigator final : public QObject {
    Q_OBJECT
public:
    // Neither is owned; both outlive the navigator. The host's window gives
    // the device traits.
    Navigator(QStackedWidget& host, const SceneRegistry& registry, QObject* parent = nullptr);
    ~Navigator() override;
    Q_DISABLE_COPY_MOVE(Navigator)

    WindowTraits& traits() { return mTraits; }
    const SceneRegistry& registry() const { return mRegistry; }

    // Replaces the whole window: every presentation is dismissed and the old
    // root goes.
    void setRoot(std::unique_ptr<Screen> root);
    Screen* root() const { return mRoot; }

    // A screen of the registry; nullptr (and a failure recorded) when the
    // scene is unknown.
    std::unique_ptr<Screen> instantiate(std::string_view sceneId);

    // --- Steps taken in code ---
    // Onto the navigation controller `from` stands in (or is); false, and
    // nothing shown, without one.
    bool push(std::unique_ptr<Screen> screen, Screen& from);
    // Takes the top screen off the navigation controller `from` stands in.
    bool pop(Screen& from);
    void presentModal(std::unique_ptr<Screen> screen, Screen& presenter);
    void presentPopover(std::unique_ptr<Screen> screen, Screen& presenter, const PopoverAnchor& anchor);
    // Dismisses what `screen` presented, with everything presented above it.
    // A screen that presented nothing is itself dismissed when a
    // presentation brought it in (as the presented screen, or as the first
    // screen of the navigation controller presented); a screen pushed onto
    // a navigation controller, an embedded one or the root is not. False
    // when there is nothing to dismiss.
    bool dismiss(Screen& screen);

    // --- Segues ---
    // Looks the identifier up in the segue table, asks the sender, makes
    // the destination, lets the sender prepare it and shows it; an unwind
    // segue returns as `unwind` does. False when nothing was shown.
    bool performSegue(std::string_view identifier, Screen& sender);
    // Returns to the nearest screen behind `source` (down its navigation
    // stack, then to the screen that presented it, and so on) that handles
    // the action: the action runs, then everything above that screen goes.
    bool unwind(std::string_view action, Screen& source);

    // --- Overlays ---
    // Shows what stands over a screen without being a screen of the
    // navigator's: an alert, the slide menu, the song list in place of the
    // page area, the share dialog. `show` puts it on the window as its owner lays it out; the
    // overlay is recorded under `name`, and its dismissal is recorded once
    // it is hidden or gone, however that comes about. Showing an overlay
    // that is already shown runs `show` again and records nothing. The
    // detail (an alert's text) goes into the record.
    void presentOverlay(QWidget& overlay, std::string_view name, const std::function<void()>& show,
                        std::string detail = {});
    // The overlays shown, oldest first.
    std::vector<QWidget*> overlays() const;

    // --- What the window shows ---
    // The screen on top: the visible screen of the last presentation, or of
    // the root.
    Screen* topScreen() const;
    std::size_t presentationCount() const { return mPresentations.size(); }
    // The popover layer that holds `screen`; nullptr when it is not in a
    // popover.
    PopoverOverlay* popoverHolding(const Screen& screen) const;

    const std::vector<NavigationRecord>& records() const { return mRecords; }
    // Whether a segue of that identifier was performed.
    bool performed(std::string_view segueIdentifier) const;
    void clearRecords() { mRecords.clear(); }

private:
    struct ShownOverlay {
        QPointer<QWidget> widget;
        // Kept to know the overlay by while it is destroyed.
        const QObject* key;
        std::string name;
    };

    struct Presentation {
        SegueKind kind; // Modal or Popover
        Screen* presented;
        QPointer<Screen> presenter;
        PopoverOverlay* overlay; // popovers only
        // Where the keyboard focus was before; it goes back there.
        QPointer<QWidget> focusBefore;
    };

    bool pushScreen(std::unique_ptr<Screen> screen, Screen& from, std::string_view identifier);
    void presentModalScreen(std::unique_ptr<Screen> screen, Screen& presenter, std::string_view identifier);
    void presentPopoverScreen(std::unique_ptr<Screen> screen, Screen& presenter, const PopoverAnchor& anchor,
                              std::string_view identifier);
    bool unwindTo(std::string_view action, Screen& source, std::string_view identifier);

    // -1 for the root's level, the presentation's index, or nothing when
    // the screen is not on the window.
    std::optional<int> levelOf(const Screen& screen) const;
    // The index of the presentation that brought `screen` in: as its
    // presented screen or as the first screen of the navigation controller
    // presented.
    std::optional<std::size_t> presentationBringing(const Screen& screen) const;
    std::vector<Screen*> unwindCandidates(Screen& source) const;
    // The screen of the page under presentation `index`: the last modal
    // screen before it, or the root.
    Screen* pageScreenBelow(std::size_t index) const;
    void dismissFrom(std::size_t index);
    void dismissLast();
    void closePopoverByReader(const Screen& presented);
    // A modal page hides the popovers under it.
    void refreshOverlays();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The overlay has been hidden or is going: its dismissal is recorded.
    void overlayGone(const QObject* overlay);
    void record(NavigationRecord::Kind kind, std::string_view identifier, const Screen* screen,
                std::string detail = {});

    QStackedWidget& mHost;
    const SceneRegistry& mRegistry;
    WindowTraits mTraits;
    Screen* mRoot = nullptr;
    std::vector<Presentation> mPresentations;
    std::vector<ShownOverlay> mOverlays;
    std::vector<NavigationRecord> mRecords;
};

// What the records call an alert.
inline constexpr std::string_view kAlertOverlay = "Alert";

// The navigator that shows the widget's screen, or the nearest screen around
// it (a page standing in a pager is not the navigator's own); nullptr off
// every navigator's window.
Navigator* navigatorAround(QWidget& widget);

// Shows the overlay through the navigator around `presenter`; a screen on no
// navigator's window only runs `show`.
void presentOverlay(Screen& presenter, QWidget& overlay, std::string_view name, const std::function<void()>& show,
                    std::string detail = {});

} // namespace vellumry::screens
