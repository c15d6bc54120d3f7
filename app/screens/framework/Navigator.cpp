/*
 * Keeps a root screen and a list of presentations in step with the pages and layers of one stacked
 * host widget. Steps taken in code and segues meet in the same push and present functions, which
 * change the list first and write their record last. Presentations leave from the back only,
 * through dismissLast, so the indices of those that stay do not move. A level is such an index,
 * with -1 for the root, and both unwinding and popover lookup rest on it. Overlays are kept in a
 * list apart and leave it when they hide or are destroyed.
 */
#include "app/screens/framework/Navigator.h"

#include "app/screens/common/FocusHandOver.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/PopoverOverlay.h"
#include "app/screens/framework/Screen.h"

#include <QEvent>
#include <QStackedWidget>

#include <algorithm>

namespace vellumry::screens {

namespace {

using Kind = NavigationRecord::Kind;

// The scene a step shows: that of the screen inside a navigation controller
// made for a segue, or the screen's own.
std::string shownSceneId(const Screen* screen) {
    // Refused steps and some failed ones have no screen to name; their scene id stays empty.
    if (!screen) {
        return {};
    }
    return visibleControllerOrSelf(*screen).sceneId();
}

// `from` itself when it is a navigation controller, else the one it stands in.
NavigationController* navigationOf(Screen& from) {
    if (auto* navigation = qobject_cast<NavigationController*>(&from)) {
        return navigation;
    }
    return from.navigationController();
}

} // namespace

// The window is looked up once, here, so the host should already stand in it: a widget without a
// parent counts as its own window.
Navigator::Navigator(QStackedWidget& host, const SceneRegistry& registry, QObject* parent)
    : QObject(parent), mHost(host), mRegistry(registry), mTraits(*host.window()) {}

Navigator::~Navigator() {
    for (const ShownOverlay& shown : mOverlays) {
        if (shown.widget) {
            shown.widget->removeEventFilter(this);
            disconnect(shown.widget, nullptr, this, nullptr);
        }
    }
    // The host keeps the screens; they must not reach a navigator that is gone.
    if (mRoot) {
        mRoot->setNavigator(nullptr);
    }
    for (const Presentation& presentation : mPresentations) {
        presentation.presented->setNavigator(nullptr);
    }
}

// `root` must not be null, as it is used right after its release. Ownership passes to the host
// through insertWidget.
void Navigator::setRoot(std::unique_ptr<Screen> root) {
    // Done while the old root is still mRoot: dismissing the lowest modal screen brings back the
    // page under it, and that has to be the old root, not the new one.
    if (!mPresentations.empty()) {
        dismissFrom(0);
    }
    Screen* old = mRoot;
    mRoot = root.release();
    mRoot->setNavigator(this);
    if (old) {
        old->notifyWillDisappear();
    }
    mRoot->notifyWillAppear();
    mHost.insertWidget(0, mRoot);
    // The new page is current before the old one is removed, so the stack does not have to choose
    // a page itself.
    mHost.setCurrentWidget(mRoot);
    if (old) {
        mHost.removeWidget(old);
        old->notifyDidDisappear();
        old->setNavigator(nullptr);
        // removeWidget leaves the old root a child of the host, so it would stay alive without
        // this. The deletion is deferred so that a call made from one of its own slots can still
        // return.
        old->deleteLater();
    }
    mRoot->notifyDidAppear();
    record(Kind::Root, {}, mRoot);
}

std::unique_ptr<Screen> Navigator::instantiate(std::string_view sceneId) {
    SceneResult result = mRegistry.instantiate(sceneId);
    if (!result) {
        mRecords.push_back({Kind::Failed, {}, std::string(sceneId), result.error});
    }
    // A member of a local is not moved implicitly on return, and a unique_ptr cannot be copied.
    return std::move(result.screen);
}

bool Navigator::push(std::unique_ptr<Screen> screen, Screen& from) {
    return pushScreen(std::move(screen), from, {});
}

bool Navigator::pop(Screen& from) {
    NavigationController* navigation = navigationOf(from);
    // The first screen of a stack cannot be popped: with one screen left this returns false and
    // records nothing.
    if (!navigation || navigation->screens().size() < 2) {
        return false;
    }
    // Read before the pop, as the screen may be gone after it.
    const std::string popped = navigation->visibleScreen()->sceneId();
    navigation->pop();
    mRecords.push_back({Kind::Pop, {}, popped});
    return true;
}

void Navigator::presentModal(std::unique_ptr<Screen> screen, Screen& presenter) {
    presentModalScreen(std::move(screen), presenter, {});
}

void Navigator::presentPopover(std::unique_ptr<Screen> screen, Screen& presenter, const PopoverAnchor& anchor) {
    presentPopoverScreen(std::move(screen), presenter, anchor, {});
}

bool Navigator::pushScreen(std::unique_ptr<Screen> screen, Screen& from, std::string_view identifier) {
    NavigationController* navigation = navigationOf(from);
    // On this path the screen is destroyed on return, still held by its unique_ptr; the record
    // takes its scene id first.
    if (!navigation) {
        record(Kind::Failed, identifier, screen.get(), "No navigation controller to push onto.");
        return false;
    }
    const Screen* pushed = screen.get();
    navigation->push(std::move(screen));
    record(Kind::Push, identifier, pushed);
    return true;
}

void Navigator::presentModalScreen(std::unique_ptr<Screen> screen, Screen& presenter, std::string_view identifier) {
    // Looked up before the new entry is added. With a modal screen A and a popover over it, the
    // size is 2 and the result is A, since popovers are not pages. A root must have been set, or
    // there is no page to cover.
    Screen* covered = pageScreenBelow(mPresentations.size());
    Screen* presented = screen.release();
    presented->setNavigator(this);
    // Taken before the page and its popovers hide, so that Qt does not pass
    // it on as a Tab press.
    QPointer<QWidget> focusBefore = takeFocusFrom(mHost);
    // Listed before the notifications run, so a screen that calls topScreen() from one of them
    // already gets the new screen.
    mPresentations.push_back({SegueKind::Modal, presented, &presenter, nullptr, focusBefore});
    covered->notifyWillDisappear();
    presented->notifyWillAppear();
    mHost.addWidget(presented);
    mHost.setCurrentWidget(presented);
    // The new modal entry is the last one now, so the popovers listed before it are hidden here.
    refreshOverlays();
    // The focus the covered page had goes to the new screen.
    if (focusBefore && !focusInside(*presented)) {
        giveFocusBack(&focusTargetIn(*presented));
    }
    covered->notifyDidDisappear();
    presented->notifyDidAppear();
    record(Kind::Modal, identifier, presented);
}

void Navigator::presentPopoverScreen(std::unique_ptr<Screen> screen, Screen& presenter, const PopoverAnchor& anchor,
                                     std::string_view identifier) {
    // Without a view the presenter is the anchor, and an empty rectangle stands for the whole
    // view.
    const QWidget* view = anchor.view ? anchor.view.data() : &presenter;
    const QRect rect = anchor.rect.isEmpty() ? view->rect() : anchor.rect;
    // Going through global coordinates works for a view at any depth. Only the corner is mapped:
    // for a view at (100, 50) in the host, a rectangle at (10, 20) sized 30 by 40 lands at (110,
    // 70) with the same size.
    const QRect inHost(mHost.mapFromGlobal(view->mapToGlobal(rect.topLeft())), rect.size());

    Screen* presented = screen.release();
    presented->setNavigator(this);
    // Comes before the overlay is built, because its constructor already lays the panel out from
    // the screen's size.
    presenter.adaptPopover(*presented);
    auto* overlay = new PopoverOverlay(mHost, *presented, inHost, anchor.arrow);
    // The focus is noted before overlay->setFocus() below moves it, so that dismissLast can give
    // it back.
    mPresentations.push_back({SegueKind::Popover, presented, &presenter, overlay, focusInside(mHost)});
    // The lambda keeps the screen and not its index; closePopoverByReader looks the entry up when
    // the request comes.
    connect(overlay, &PopoverOverlay::closeRequested, this, [this, presented] { closePopoverByReader(*presented); });
    // The page below stays in view, so unlike under a modal screen it is not told that it
    // disappears.
    presented->notifyWillAppear();
    overlay->show();
    overlay->raise();
    // Escape reaches the overlay's keyPressEvent only if the focus is on it or on something inside
    // it.
    overlay->setFocus();
    presented->notifyDidAppear();
    record(Kind::Popover, identifier, presented);
}

bool Navigator::dismiss(Screen& screen) {
    // Takes the earliest presentation made by this screen. If it presented entries 1 and 3,
    // everything from 1 upwards goes.
    const auto presentedBy = std::ranges::find_if(
        mPresentations, [&screen](const Presentation& presentation) { return presentation.presenter == &screen; });
    if (presentedBy != mPresentations.end()) {
        dismissFrom(static_cast<std::size_t>(presentedBy - mPresentations.begin()));
        return true;
    }
    // Reached only when the screen presented nothing. A modal screen with its own popover open
    // therefore closes the popover on the first call and itself on the second.
    if (const std::optional<std::size_t> brought = presentationBringing(screen)) {
        dismissFrom(*brought);
        return true;
    }
    return false;
}

// Removes the entries from `index` to the end, last first; an index at or past the end removes
// nothing. The size is read again on each round because screens are notified in between.
void Navigator::dismissFrom(std::size_t index) {
    while (mPresentations.size() > index) {
        dismissLast();
    }
}

void Navigator::dismissLast() {
    // A copy, since the entry is popped halfway through while its fields are needed to the end.
    // The list must not be empty.
    const Presentation leaving = mPresentations.back();
    // Only a modal screen uncovers a page. Passing the size less one starts the search below the
    // leaving entry: with modal screens A and B listed, B leaving gives index 1 and so A.
    Screen* uncovered = leaving.kind == SegueKind::Modal ? pageScreenBelow(mPresentations.size() - 1) : nullptr;
    // Taken before anything hides, so that Qt does not pass it on as a Tab
    // press; given back once the screens below show again.
    const QWidget* leavingWidget = leaving.overlay ? static_cast<QWidget*>(leaving.overlay) : leaving.presented;
    const bool heldFocus = takeFocusFrom(*leavingWidget) != nullptr;
    leaving.presented->notifyWillDisappear();
    if (uncovered) {
        uncovered->notifyWillAppear();
    }
    // Popped before refreshOverlays and topScreen run, so that neither counts the leaving screen
    // any more.
    mPresentations.pop_back();
    if (leaving.overlay) {
        leaving.overlay->hide();
        // The screen is a child of the overlay's panel and goes with it. Deferring the deletion
        // keeps it valid for the calls at the end of this function.
        leaving.overlay->deleteLater();
    } else {
        mHost.removeWidget(leaving.presented);
        leaving.presented->hide();
        leaving.presented->deleteLater();
        if (uncovered) {
            mHost.setCurrentWidget(uncovered);
        }
    }
    refreshOverlays();
    // The screen now on top is passed along only if the leaving one held the focus.
    giveFocusBack(leaving.focusBefore, heldFocus ? topScreen() : nullptr);
    leaving.presented->notifyDidDisappear();
    if (uncovered) {
        uncovered->notifyDidAppear();
    }
    leaving.presented->setNavigator(nullptr);
    record(Kind::Dismiss, {}, leaving.presented);
}

void Navigator::closePopoverByReader(const Screen& presented) {
    // Looked up again because the popover may have been dismissed since; a late request then finds
    // nothing and ends here.
    const auto found = std::ranges::find(mPresentations, &presented, &Presentation::presented);
    if (found == mPresentations.end()) {
        return;
    }
    // Both are taken out before dismissFrom, which invalidates `found`. The screen itself outlives
    // that call, as its deletion is deferred.
    Screen& shown = *found->presented;
    const QPointer<Screen> presenter = found->presenter;
    dismissFrom(static_cast<std::size_t>(found - mPresentations.begin()));
    if (presenter) {
        presenter->popoverDismissedByReader(shown);
    }
}

bool Navigator::performSegue(std::string_view identifier, Screen& sender) {
    const SegueEntry* entry = findSegue(identifier);
    if (!entry) {
        record(Kind::Failed, identifier, nullptr, "No segue is known by this identifier.");
        return false;
    }
    // Asked before the destination is made, so a refused segue builds no screen.
    if (!sender.shouldPerformSegue(identifier)) {
        record(Kind::Refused, identifier, nullptr);
        return false;
    }
    if (entry->kind == SegueKind::Unwind) {
        return unwindTo(entry->unwindAction, sender, identifier);
    }
    SceneResult made = mRegistry.instantiate(entry->destination);
    if (!made) {
        mRecords.push_back({Kind::Failed, std::string(identifier), std::string(entry->destination), made.error});
        return false;
    }
    std::unique_ptr<Screen> destination = std::move(made.screen);
    // Wrapped before the Segue is built, so the sender prepares the navigation controller and not
    // the bare screen inside it.
    if (entry->inNavigationController) {
        destination = std::make_unique<NavigationController>(std::move(destination));
    }
    // The sender is the default anchor, and with no rectangle a popover points at its whole area.
    // The anchor is read only after prepare has run.
    Segue segue{std::string(identifier), entry->kind, &sender, destination.get(), {&sender, {}, PopoverArrow::Any}};
    sender.prepare(segue);
    switch (entry->kind) {
    case SegueKind::Push:
        // As a storyboard's show segue: without a navigation controller the
        // destination is presented instead.
        if (navigationOf(sender)) {
            return pushScreen(std::move(destination), sender, identifier);
        }
        presentModalScreen(std::move(destination), sender, identifier);
        return true;
    case SegueKind::Popover:
        presentPopoverScreen(std::move(destination), sender, segue.anchor, identifier);
        return true;
    case SegueKind::Modal:
        presentModalScreen(std::move(destination), sender, identifier);
        return true;
    // Unwind segues have already returned above.
    case SegueKind::Unwind:
        break;
    }
    return false;
}

bool Navigator::unwind(std::string_view action, Screen& source) {
    // Passing the action as the identifier too makes unwindTo leave the record's detail empty.
    return unwindTo(action, source, action);
}

bool Navigator::unwindTo(std::string_view action, Screen& source, std::string_view identifier) {
    const std::vector<Screen*> candidates = unwindCandidates(source);
    const auto found = std::ranges::find_if(
        candidates, [action](const Screen* candidate) { return candidate->canPerformUnwind(action); });
    if (found == candidates.end()) {
        record(Kind::Failed, identifier, nullptr, "No screen behind the sender handles " + std::string(action));
        return false;
    }
    Screen& target = **found;
    Segue segue{std::string(identifier), SegueKind::Unwind, &source, &target, {}};
    source.prepare(segue);
    // Runs while the source is still on the window, so the action can read from it before it goes.
    target.performUnwind(action, segue);
    // Recorded before anything is dismissed: an unwind to the root from two stacked modal screens
    // reads Unwind, Dismiss, Dismiss.
    record(Kind::Unwind, identifier, &target, identifier == action ? std::string() : std::string(action));
    // The action may have changed the window; return to the target if it is
    // still there.
    if (const std::optional<int> level = levelOf(target)) {
        // Level -1 gives 0 and clears every presentation; level 0 keeps the first one, which holds
        // the target.
        dismissFrom(static_cast<std::size_t>(*level + 1));
        if (NavigationController* navigation = target.navigationController()) {
            navigation->popTo(target);
        }
    }
    return true;
}

// Nearest first. If the root's stack is A, B and B presented a controller with C, D, then
// unwinding from D tries C, then B, then A.
std::vector<Screen*> Navigator::unwindCandidates(Screen& source) const {
    std::vector<Screen*> candidates;
    // The screens under `screen` on its navigation stack, nearest first.
    const auto addScreensBelow = [&candidates](const Screen& screen) {
        if (const NavigationController* navigation = screen.navigationController()) {
            const std::vector<Screen*>& stack = navigation->screens();
            const auto at = std::ranges::find(stack, &screen);
            // A reverse iterator points at the element before its base, so the walk starts just
            // under the screen: for C in A, B, C it gives B, then A. If the screen is not in the
            // stack, the whole stack is listed.
            for (auto below = std::make_reverse_iterator(at); below != stack.rend(); ++below) {
                candidates.push_back(*below);
            }
        }
    };
    const Screen* current = &source;
    while (true) {
        addScreensBelow(*current);
        const std::optional<int> level = levelOf(*current);
        // Nobody presented the root, and a screen off the window has no presenter to follow.
        if (!level || *level < 0) {
            break;
        }
        // Reads as null once the presenter has been destroyed, which ends the chain.
        Screen* presenter = mPresentations[static_cast<std::size_t>(*level)].presenter;
        if (!presenter) {
            break;
        }
        candidates.push_back(presenter);
        // When a controller presented, its screens come right after it, the visible one first.
        if (const auto* navigation = qobject_cast<const NavigationController*>(presenter)) {
            const std::vector<Screen*>& stack = navigation->screens();
            candidates.insert(candidates.end(), stack.rbegin(), stack.rend());
        }
        current = presenter;
    }
    return candidates;
}

std::optional<int> Navigator::levelOf(const Screen& screen) const {
    const auto holds = [&screen](const Screen* shown) {
        if (shown == &screen) {
            return true;
        }
        const auto* navigation = qobject_cast<const NavigationController*>(shown);
        return navigation && navigation->contains(screen);
    };
    // Testing before the decrement lets the unsigned index run from the last entry down to 0
    // without wrapping, and does nothing on an empty list.
    for (std::size_t index = mPresentations.size(); index-- > 0;) {
        if (holds(mPresentations[index].presented)) {
            return static_cast<int>(index);
        }
    }
    if (mRoot && holds(mRoot)) {
        return -1;
    }
    return std::nullopt;
}

std::optional<std::size_t> Navigator::presentationBringing(const Screen& screen) const {
    for (std::size_t index = 0; index < mPresentations.size(); ++index) {
        const Screen* presented = mPresentations[index].presented;
        const auto* navigation = qobject_cast<const NavigationController*>(presented);
        if (presented == &screen ||
            (navigation && !navigation->screens().empty() && navigation->screens().front() == &screen)) {
            return index;
        }
    }
    return std::nullopt;
}

Screen* Navigator::pageScreenBelow(std::size_t index) const {
    // Looks strictly below `index`, capped at the size. With modal, popover, modal listed, index 2
    // skips the popover at 1 and gives the screen at 0; index 0 gives the root.
    for (std::size_t below = std::min(index, mPresentations.size()); below-- > 0;) {
        if (mPresentations[below].kind == SegueKind::Modal) {
            return mPresentations[below].presented;
        }
    }
    return mRoot;
}

void Navigator::refreshOverlays() {
    bool coveredByModal = false;
    // Walks from the top down. With popover, modal, popover listed, the last stays visible and the
    // first is hidden; once the modal entry is popped, the next call shows the first again.
    for (auto presentation = mPresentations.rbegin(); presentation != mPresentations.rend(); ++presentation) {
        if (presentation->overlay) {
            presentation->overlay->setVisible(!coveredByModal);
        } else {
            coveredByModal = true;
        }
    }
}

Screen* Navigator::topScreen() const {
    Screen* top = mPresentations.empty() ? mRoot : mPresentations.back().presented;
    // Null until a root has been set.
    return top ? &visibleControllerOrSelf(*top) : nullptr;
}

PopoverOverlay* Navigator::popoverHolding(const Screen& screen) const {
    const std::optional<int> level = levelOf(screen);
    if (!level || *level < 0) {
        return nullptr;
    }
    // A modal presentation holds no overlay, so a screen in one gives nullptr as well.
    return mPresentations[static_cast<std::size_t>(*level)].overlay;
}

// Covers only the steps since the last clearRecords. One success is enough, even among refusals of
// the same segue.
bool Navigator::performed(std::string_view segueIdentifier) const {
    return std::ranges::any_of(mRecords, [segueIdentifier](const NavigationRecord& step) {
        return step.identifier == segueIdentifier && step.kind != Kind::Failed && step.kind != Kind::Refused;
    });
}

Navigator* navigatorAround(QWidget& widget) {
    for (QWidget* at = &widget; at != nullptr; at = at->parentWidget()) {
        // A screen without a navigator does not end the search; it goes on to the widgets around
        // it.
        if (auto* screen = dynamic_cast<Screen*>(at); screen != nullptr && screen->navigator() != nullptr) {
            return screen->navigator();
        }
    }
    return nullptr;
}

void presentOverlay(Screen& presenter, QWidget& overlay, std::string_view name, const std::function<void()>& show,
                    std::string detail) {
    if (Navigator* navigator = navigatorAround(presenter)) {
        navigator->presentOverlay(overlay, name, show, std::move(detail));
    } else if (show) {
        show();
    }
}

void Navigator::presentOverlay(QWidget& overlay, std::string_view name, const std::function<void()>& show,
                               std::string detail) {
    // Taken before `show` runs, so it tells whether the overlay was on record when the call came.
    const bool alreadyShown =
        std::ranges::any_of(mOverlays, [&overlay](const ShownOverlay& shown) { return shown.widget == &overlay; });
    if (show) {
        show();
    }
    // isHidden() tells the overlay's own state, so one shown inside a window not yet visible still
    // counts. If `show` left it hidden, nothing is recorded.
    if (alreadyShown || overlay.isHidden()) {
        return;
    }
    mOverlays.push_back({&overlay, &overlay, std::string(name)});
    overlay.installEventFilter(this);
    // Covers an overlay destroyed without a Hide event first. Its guarded pointer is already
    // cleared when this signal comes, hence the lookup by the plain `key`.
    connect(&overlay, &QObject::destroyed, this, [this](QObject* gone) { overlayGone(gone); });
    mRecords.push_back({Kind::Overlay, {}, std::string(name), std::move(detail)});
}

std::vector<QWidget*> Navigator::overlays() const {
    std::vector<QWidget*> shown;
    for (const ShownOverlay& overlay : mOverlays) {
        if (overlay.widget) {
            shown.push_back(overlay.widget);
        }
    }
    return shown;
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    // Hidden by its owner, not merely with a parent that hides.
    if (event->type() == QEvent::Hide) {
        // A parent that hides sends Hide to its children too, but their isHidden() stays false, so
        // the overlay stays listed.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && widget->isHidden()) {
            overlayGone(watched);
        }
    }
    return QObject::eventFilter(watched, event);
}

void Navigator::overlayGone(const QObject* overlay) {
    // Hiding and destruction can both lead here; the second finds no entry, so a dismissal is
    // recorded once.
    const auto found = std::ranges::find(mOverlays, overlay, &ShownOverlay::key);
    if (found == mOverlays.end()) {
        return;
    }
    const std::string name = found->name;
    // Null when called from `destroyed`. Otherwise the overlay lives on, and dropping the filter
    // and connection lets a later presentOverlay start afresh.
    if (found->widget) {
        found->widget->removeEventFilter(this);
        disconnect(found->widget, nullptr, this, nullptr);
    }
    mOverlays.erase(found);
    mRecords.push_back({Kind::Dismiss, {}, name});
}

void Navigator::record(Kind kind, std::string_view identifier, const Screen* screen, std::string detail) {
    mRecords.push_back({kind, std::string(identifier), shownSceneId(screen), std::move(detail)});
}

} // namespace vellumry::screens
