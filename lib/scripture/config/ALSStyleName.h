/*
 * Holds the keys that tie drawing code to rows of the style table, extending the inherited common
 * style names. A constant and its table row must change together, because the text is all that
 * connects them. Dots divide a name into parts and hyphens join words within a part, so
 * "ui.pane1.name" and "ui.pane-separator-line" are built differently. The order of words often
 * differs from the constant's, so copy the text rather than deriving it.
 */
#pragma once

#include "common/config/style/ALCCommonStyleName.h"

#include <string_view>

// Names of the styles that the screens and page writers look up; each is a
// row of the default style table. The common names and
// isUserInterfaceStyle are reachable through this holder too.
class ALSStyleName : public ALCCommonStyleName {
public:
    // Deleted as well: the style names are static and need no object.
    ALSStyleName() = delete;

    // The kind of element comes before its subject in the text: UI_BOOK_SELECTOR is
    // "ui.selector.book", not "ui.book.selector".
    static constexpr std::string_view UI_BOOK_SELECTOR = "ui.selector.book";
    static constexpr std::string_view UI_CHAPTER_SELECTOR = "ui.selector.chapter";
    static constexpr std::string_view UI_CHAPTER_BUTTON = "ui.button.chapter-number";
    static constexpr std::string_view UI_CHAPTER_INTRO_BUTTON = "ui.button.chapter-intro";
    static constexpr std::string_view UI_BOOK_BUTTON_GRID = "ui.button.book-grid";
    static constexpr std::string_view UI_BOOK_BUTTON_LIST = "ui.button.book-list";
    static constexpr std::string_view UI_BOOK_GROUP_TITLE = "ui.text.book-group-title";
    static constexpr std::string_view UI_VERSE_BUTTON = "ui.button.verse-number";
    static constexpr std::string_view UI_SELECTOR_TABS = "ui.selector.tabs";
    // The bar and its icon are separate styles; "ui.bar.audio.icon" merely begins with the bar's
    // name. The text-select pair is built the same way.
    static constexpr std::string_view UI_AUDIO_BAR = "ui.bar.audio";
    static constexpr std::string_view UI_AUDIO_BAR_ICON = "ui.bar.audio.icon";
    static constexpr std::string_view UI_TEXT_SELECT_BAR = "ui.bar.text-select";
    static constexpr std::string_view UI_TEXT_SELECT_BAR_ICON = "ui.bar.text-select.icon";
    static constexpr std::string_view UI_CONTENTS_TITLE = "ui.contents-title";
    static constexpr std::string_view UI_PANE1 = "ui.pane1";
    static constexpr std::string_view UI_PANE2 = "ui.pane2";
    static constexpr std::string_view UI_PANE1_NAME = "ui.pane1.name";
    static constexpr std::string_view UI_PANE2_NAME = "ui.pane2.name";
    static constexpr std::string_view UI_PANE_SEPARATOR_LINE = "ui.pane-separator-line";
    static constexpr std::string_view UI_PANE_SEPARATOR_HANDLE = "ui.pane-separator-handle";
    static constexpr std::string_view UI_PANE_SEPARATOR_HANDLE_GRIP = "ui.pane-separator-handle-grip";
    static constexpr std::string_view UI_LAYOUTS_TABS = "ui.layouts.tabs";
    static constexpr std::string_view UI_LAYOUTS_TITLE = "ui.layouts.title";
    static constexpr std::string_view UI_LAYOUTS_NUMBER = "ui.layouts.number";
    static constexpr std::string_view UI_LAYOUTS_SELECTOR = "ui.layouts.selector";
    static constexpr std::string_view UI_SONG_TITLE = "ui.song.title";
    static constexpr std::string_view UI_SONG_NUMBER = "ui.song.number";
    static constexpr std::string_view UI_SONG_TABS = "ui.song.tabs";
    static constexpr std::string_view UI_SONG_BORDER = "ui.song.border";
    // From here the search constants drop the UI_ prefix, but their texts still begin with "ui.".
    static constexpr std::string_view SEARCH_RESULTS_REFERENCE = "ui.search.results-reference";
    static constexpr std::string_view SEARCH_RESULTS_CONTEXT = "ui.search.results-context";
    static constexpr std::string_view SEARCH_INFO_PANEL = "ui.search.info-panel";
    static constexpr std::string_view SEARCH_PROGRESS_LABEL = "ui.search.progress-label";
    static constexpr std::string_view SEARCH_PROGRESS_BUTTON = "ui.search.progress-button";
    // This name and the next have no "ui." at the front, unlike the others declared in this class.
    static constexpr std::string_view TEXT_HIGHLIGHTING = "highlighting";
    static constexpr std::string_view CONTENTS_IMAGE_BLOCK = "div.contents-image-block";
};
