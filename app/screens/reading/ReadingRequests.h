/*
 * Declares the one object that stands for the reading screen towards its pages and parts, through
 * five interfaces. It owns none of the parts and keeps no state of its own beyond references to
 * them. Control often runs in a circle: a page reports a tap here, the call goes to the modes, and
 * the modes come back through their host interface for the bars. Where several interfaces declare
 * a function with the same signature, a single override here answers them all, so changing one
 * affects each of those callers.
 */
#pragma once

#include "app/screens/reading/ListeningHost.h"
#include "app/screens/reading/ReadingBarsDriver.h"
#include "app/screens/reading/ReadingScreenModes.h"
#include "app/screens/reading/ReadingSelection.h"
#include "app/screens/reading/ScriptureView.h"

namespace vellumry::screens {
class CommonViewController;
}

namespace vellumry::reading {

class ReadingBars;
class ReadingListening;
class ReadingPaging;
class ReadingPlace;
class SongListOverlay;

// What the reading screen's pages and its parts (the selection, the
// listening, the bars, the screen's modes) ask of it, each answered by the
// part that holds the answer.
class ReadingRequests final : public ScriptureView,
                              public ListeningHost,
                              public ReadingSelectionHost,
                              public ReadingBarsHost,
                              public ReadingScreenModesHost {
public:
    // The screen and its parts, all of which outlive this.
    struct Parts {
        // References, so a Parts cannot be made with one left out, and copying it copies no part.
        screens::CommonViewController& screen;
        ReadingScreenState& state;
        ReadingPlace& place;
        ReadingPaging& paging;
        ReadingListening& listening;
        ReadingSelection& selection;
        ReadingBars& bars;
        ReadingBarsDriver& barsDriver;
        ReadingScreenModes& modes;
        SongListOverlay& songList;
    };
    // Takes Parts by value but binds its members to the objects referred to, so the struct itself
    // may be a temporary. No part is called during construction.
    explicit ReadingRequests(Parts parts);

    // --- The place ---
    ReadingScreenState& readingState() override { return mState; }
    // Null before the first book. The pointer is to a mutable book although the method is const.
    model::Book* shownBook() const override;
    ScripturePageViewController* currentPage() const override;
    services::Contents* contents() const override;
    bool goToChapter(int32_t chapter) override;
    bool nextChapter() override;
    bool previousChapter() override;
    void setChapterNumber(int chapterNumber) override;
    void goToReference(const ALSReference& reference, bool highlightVerse) override;
    void goToLinkedPlace(const ALSReference& reference) override;
    void showCurrentChapter() override;
    void updateNavigationItems() override;
    void rebuildCurrentChapter() override;
    void reloadCurrentPageHtml() override;
    void paneRestsAtVerse(bool pane1, std::optional<int32_t> verse) override;
    screens::Screen* readingScreen() override;
    void pushScene(std::string_view sceneId, const std::function<void(screens::Screen&)>& setUp) override;
    void pushNoteEditor(const std::function<void(annotations::NoteEditor&)>& setUp) override;

    // --- The bars ---
    ReadingBars& bars() override { return mBars; }
    // Hands out the driver itself, so callers can reach it without the checks that
    // setActionBarHidden and setAudioBarHidden make.
    ReadingBarsDriver& barsDriver() override { return mBarsDriver; }
    // The reader tapped the page: full screen on or off, outside the
    // contents screens.
    void handlePageTap() override;
    void showNavigationBar() override;
    void updateBars() override;
    void setActionBarHidden(bool hidden) override;
    void setColorBarHidden(bool hidden) override;
    void setAudioBarHidden(bool hidden) override;
    void followSelection() override;
    void hideAudioBar(bool hide) override;
    void hideImageAudioView(bool hide) override;
    // True has to imply that shownBook() is not null: ReadingScreenModes dereferences the book
    // straight after a true answer, in toggleFullScreen and viewWillTransitionToSize.
    bool isPictureBookLandscape() const override;
    bool hasSelection() const override;
    void showSavedNoteEditor() override;
    bool songListShows() const override;

    // --- Listening ---
    double storyBookPageDuration(int32_t chapter) override;
    void setCurrentTiming(const std::string& label, model::Book& book) override;
    void turnAudioOff() override;
    void playFromVerse(const std::string& verseId) override;
    void playAudioClip(ALCAudioFileInfo& clip) override;
    void revealImageAudioBar() override;

private:
    // Being references, these members cannot be bound to other objects later, and the class has no
    // copy or move assignment as a result.
    screens::CommonViewController& mScreen;
    ReadingScreenState& mState;
    ReadingPlace& mPlace;
    ReadingPaging& mPaging;
    ReadingListening& mListening;
    ReadingSelection& mSelection;
    ReadingBars& mBars;
    ReadingBarsDriver& mBarsDriver;
    ReadingScreenModes& mModes;
    SongListOverlay& mSongList;
};

} // namespace vellumry::reading
