#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace vellumry::model {
class Book;
}

namespace vellumry::screens {
class Screen;
}

namespace vellumry::reading {

class ReadingBars;
class ReadingBarsDriver;
struct ReadingScreenState;
class ScripturePageViewController;

// What the listening asks of the reading screen around it.
class ListeningHost {
public:
    // The fields the listening shares with the rest of the screen: the
    // place, the player, whether audio is on and the chapter has any.
    virtual ReadingScreenState& readingState() = 0;
    // The audio bars' widgets, which the screen builds.
    virtual ReadingBars& bars() = 0;
    // The book shown, looked up where it stands; none before one is shown.
    virtual model::Book* shownBook() const = 0;
    // The page in place, which the highlight follows; none between pages.
    virtual ScripturePageViewController* currentPage() const = 0;
    // The moves the audio makes across chapters and picture-book pages.
    virtual bool goToChapter(int32_t chapter) = 0;
    virtual bool nextChapter() = 0;
    virtual bool previousChapter() = 0;
    virtual void setChapterNumber(int chapterNumber) = 0;
    // The bars around the audio's, and the navigation bar that follows the
    // audio's state.
    virtual ReadingBarsDriver& barsDriver() = 0;
    // Takes whether to hide.
    virtual void hideImageAudioView(bool hide) = 0;
    // Pushes the registered scene, set up by `setUp` before it shows.
    virtual void pushScene(std::string_view sceneId, const std::function<void(screens::Screen&)>& setUp) = 0;

protected:
    ~ListeningHost() = default;
};

} // namespace vellumry::reading
