#pragma once

#include "app/screens/reading/ScripturePageViewController.h"

#include <QPointF>
#include <QPointer>

#include <optional>
#include <string>

namespace vellumry::services {
class Player;
}

namespace vellumry::platform {
class SettingsStore;
}

namespace vellumry::reading {

class PageViewController;

// The reading screen's own fields, with the values they have when the
// screen is made: only the first-appearance flags start true, no chapter
// switch is under way (-1, as 0 is a book's introduction), and the picture
// book's audio bar is shown at 0 and hidden 40 points below the edge.
// Everything else starts empty, false or zero.
struct ReadingScreenState {
    // The stored choices and the run's audio player; both outlive the state.
    ReadingScreenState(platform::SettingsStore& storedChoices, services::Player& audioPlayer)
        : prefs(&storedChoices), player(&audioPlayer) {}

    bool firstAppearance = true;
    platform::SettingsStore* prefs;
    services::Player* player;
    bool needPageViewInitialization = true;
    bool setInitialChapter = true;
    int switchingToChapterNumber = -1;
    double audioViewVisibleConstraintValue = 0.0;
    double audioViewHiddenConstraintValue = -40.0;

    bool pointOutstanding = false;
    bool currentChapterHasAudio = false;
    bool audioOn = false;
    bool fullscreen = false;
    bool isLoading = false;
    bool displayingContents = false;
    bool forceReload = false;
    bool fontSizeChanged = false;
    bool highlightVerse = false;

    double scrollOffsetLoad = 0;
    int bookNumber = 0;
    int chapterNumber = 0;
    QPointF point;

    std::string contentsScreen;
    std::string mVerseNumber;
    std::string currentElementId;

    // A book by where it stands: its collection's id and its number there.
    // The reading screen looks the book up each time, so a reloaded edition
    // leaves it nothing stale to follow.
    struct BookPlace {
        std::string collectionId;
        int bookNumber = 0;
    };
    // The book shown (none before the first) and its twin in pane 2's
    // collection (none outside the two-pane layout).
    std::optional<BookPlace> shownBook;
    std::optional<BookPlace> pane2Book;
    PageViewController* pageViewController = nullptr;
    // The pager owns the pages; this goes with them.
    QPointer<ScripturePageViewController> currentPageView;
};

} // namespace vellumry::reading
