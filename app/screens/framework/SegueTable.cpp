/*
 * Holds the segues as a table built at compile time and finds them by identifier. A row that shows
 * a screen gives the kind of transition, the scene to make and whether a navigation controller
 * wraps it; an unwind row gives an action instead. Several identifiers may lead to one scene, as
 * the two text size segues do, so a scene does not tell which segue was used.
 */
#include "app/screens/framework/SegueTable.h"

#include "app/model/Constants.h"
#include "app/screens/framework/SceneIds.h"

#include <algorithm>
#include <array>

namespace vellumry::screens {

namespace {

using model::Constants;

// Names for the wrapping flag, so that a row does not end in a bare true or false.
constexpr bool InNavigation = true;
constexpr bool Bare = false;

// An unwind returns to a screen that already exists, so its scene stays empty and nothing is
// wrapped. The action is the text a screen's canPerformUnwind and performUnwind compare with, and
// its trailing colon is part of it: "selectBook:" does not equal "selectBook".
constexpr SegueEntry unwind(std::string_view identifier, std::string_view action) {
    return {identifier, SegueKind::Unwind, {}, Bare, action};
}

// The segues of the storyboards: from the reading screen, the chapter page,
// the search entry screen, the annotation list, the settings and the layout
// configuration screen, and the returns to them.
constexpr std::array segues{
    // From the reading screen.
    SegueEntry{Constants::selectBookSegue, SegueKind::Popover, SceneIds::bookCollectionViewController, InNavigation},
    SegueEntry{Constants::selectChapterSegue, SegueKind::Popover, SceneIds::chapterCollectionViewController,
               InNavigation},
    SegueEntry{Constants::about2Segue, SegueKind::Popover, SceneIds::aboutViewController, InNavigation},
    SegueEntry{Constants::textSizeSegue, SegueKind::Popover, SceneIds::textSizeViewController, Bare},
    SegueEntry{Constants::textSize2Segue, SegueKind::Popover, SceneIds::textSizeViewController, Bare},
    SegueEntry{Constants::audioSpeedStatusSegue, SegueKind::Popover, SceneIds::audioSpeedViewController, Bare},
    SegueEntry{Constants::settingsSegue, SegueKind::Push, SceneIds::settingsViewController, Bare},
    SegueEntry{Constants::downloadProgressSegue, SegueKind::Popover, SceneIds::downloadProgressViewController, Bare},
    // From the settings and the layout configuration screens.
    SegueEntry{Constants::settingDetailSegue, SegueKind::Push, Constants::settingDetailViewControllerId, Bare},
    // From the chapter page.
    SegueEntry{Constants::annotationSegue, SegueKind::Popover, SceneIds::annotationViewController, InNavigation},
    SegueEntry{Constants::annotationPane2Segue, SegueKind::Popover, SceneIds::annotationViewController, InNavigation},
    SegueEntry{Constants::imageAnnotationSegue, SegueKind::Popover, SceneIds::imageAnnotationViewController,
               InNavigation},
    // From the search entry screen and the annotation list.
    SegueEntry{Constants::searchResultsSegue, SegueKind::Push, SceneIds::searchResultsViewController, Bare},
    SegueEntry{Constants::searchRangeSegue, SegueKind::Popover, SceneIds::searchRangeViewController, Bare},
    SegueEntry{Constants::sortOrderSegue, SegueKind::Popover, SceneIds::annotationSortOrderViewController, Bare},
    SegueEntry{Constants::editNoteFromListSegue, SegueKind::Push, Constants::editNoteControllerId, Bare},
    // Returns.
    unwind(UnwindSegueIds::unwindBook, "selectBook:"),
    unwind(UnwindSegueIds::unwindChapter, "selectChapter:"),
    unwind(UnwindSegueIds::unwindBookAndChapter, "selectBookAndChapter:"),
    unwind(UnwindSegueIds::unwindIntroduction, "selectIntroduction:"),
    unwind(UnwindSegueIds::unwindBookAndIntroduction, "selectBookAndIntroduction:"),
    unwind(UnwindSegueIds::unwindVerse, "verseSelected:"),
    unwind(UnwindSegueIds::unwindSortOrder, "sortOrderSelected:"),
    unwind(Constants::selectSearchResultSegue, "searchResultSelected:"),
    unwind(Constants::historyReferenceReturnSegue, "historyGoToReference:"),
    unwind(Constants::referenceReturnSegue, "annotationGoToReference:"),
    unwind(Constants::editNoteFromAnnotationViewSegue, "editNoteSelected:"),
    unwind(Constants::audioLabelPressed, "audioSpeedStatusSelected:"),
};

} // namespace

// The span views the table itself, in the order written above; it stays valid for the whole run
// and copies nothing.
std::span<const SegueEntry> segueEntries() {
    return segues;
}

// Scans from the top for an exact, case-sensitive match, so with a repeated identifier the first
// row would win. "unwindBook" gives the row of kind Unwind with the action "selectBook:"; an
// unknown identifier gives null, which the caller has to test. The pointer leads into the static
// table and must not be deleted.
const SegueEntry* findSegue(std::string_view identifier) {
    const auto found = std::ranges::find(segues, identifier, &SegueEntry::identifier);
    return found == segues.end() ? nullptr : &*found;
}

std::string_view segueKindName(SegueKind kind) {
    // Without a default case a compiler can warn when a new kind has no name here; the return
    // after the switch covers a value outside the enumeration.
    switch (kind) {
    case SegueKind::Push:
        return "push";
    case SegueKind::Popover:
        return "popover";
    case SegueKind::Modal:
        return "modal";
    case SegueKind::Unwind:
        return "unwind";
    }
    return "unknown";
}

} // namespace vellumry::screens
