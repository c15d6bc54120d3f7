#pragma once

#include <cstdint>
#include <optional>
#include <string>

class ALCAudioFileInfo;
class ALSReference;

namespace vellumry::model {
class Book;
}

namespace vellumry::screens {
class Screen;
}

namespace vellumry::reading {

struct ReadingScreenState;

// What a chapter page asks of the reading screen that shows it, handed to
// the page by the screen's paging.
class ScriptureView {
public:
    virtual ~ScriptureView() = default;

    // The reading screen's fields the page reads (displayingContents,
    // isLoading, switchingToChapterNumber) and the one it writes back.
    virtual ReadingScreenState& readingState() = 0;
    // The seconds for which a picture-book page of that chapter is shown.
    virtual double storyBookPageDuration(int32_t chapter) = 0;
    // Makes the timing with that label the current one, when the book's
    // audio has timings.
    virtual void setCurrentTiming(const std::string& label, model::Book& book) = 0;
    // Stops the chapter audio, when it plays.
    virtual void turnAudioOff() = 0;
    // Shows the book, chapter and verse of the reference, colouring the
    // verse on arrival when asked; a book that cannot be opened leaves the
    // page where it is and the reader is told why.
    virtual void goToReference(const ALSReference& reference, bool highlightVerse) = 0;
    // A link led to the reference, whose text the link's collection cannot
    // show: the reader is told why (the edition lacks the book or the
    // chapter, or cannot read the book) and stays where they are. A place
    // the current collection shows after all is gone to, as goToReference
    // goes.
    virtual void goToLinkedPlace(const ALSReference& /*reference*/) {}
    // The reader tapped the page's text.
    virtual void handlePageTap() {}
    // Shows that chapter of the current book; false, changing nothing, when
    // the book has no such chapter.
    virtual bool goToChapter(int32_t /*chapter*/) { return false; }
    // Puts the current chapter's page in place again.
    virtual void showCurrentChapter() {}
    // The page now shows another contents screen: the bars follow it.
    virtual void updateNavigationItems() {}
    // Plays the chapter audio from the verse with that id.
    virtual void playFromVerse(const std::string& /*verseId*/) {}
    // The reader tapped a picture-book page's picture.
    virtual void revealImageAudioBar() {}
    // Plays a short clip of the edition, such as a word's pronunciation.
    virtual void playAudioClip(ALCAudioFileInfo& /*clip*/) {}
    // The bars under the page, as a selection comes and goes: true hides.
    // Showing the action bar hides the colour bar; hiding it brings the
    // audio bar back while audio is on.
    virtual void setActionBarHidden(bool /*hidden*/) {}
    virtual void setColorBarHidden(bool /*hidden*/) {}
    virtual void setAudioBarHidden(bool /*hidden*/) {}
    // The page's selection has changed: the bars that act on it follow.
    virtual void followSelection() {}
    // Opens the note editor for the note whose link the page kept
    // (savedNoteAnnotation).
    virtual void showSavedNoteEditor() {}
    // The page in place again, from fresh text, without moving the reader.
    virtual void reloadCurrentPageHtml() {}
    // The pane came to rest with that verse at its top (none: at the
    // chapter's top, above its first verse).
    virtual void paneRestsAtVerse(bool /*pane1*/, std::optional<int32_t> /*verse*/) {}
    // The reading screen itself, which screens opened from the page (the
    // layout choice) return to; none outside one.
    virtual screens::Screen* readingScreen() { return nullptr; }
};

} // namespace vellumry::reading
