/*
 * Checks the style name constants and the test that tells interface styles from text styles. Names
 * declared for scripture apps and common ones are both read through ALSStyleName, so callers need
 * only that one holder.
 */
#include "scripture/config/ALSStyleName.h"

#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

// The list is written out by hand, so a new constant is covered only once it is added here and the
// count below is raised.
TEST(ALSStyleName, namesAreDistinctAndAllButTwoAreInterfaceStyles) {
    const std::vector<std::string_view> names = {
        ALSStyleName::UI_BOOK_SELECTOR,
        ALSStyleName::UI_CHAPTER_SELECTOR,
        ALSStyleName::UI_CHAPTER_BUTTON,
        ALSStyleName::UI_CHAPTER_INTRO_BUTTON,
        ALSStyleName::UI_BOOK_BUTTON_GRID,
        ALSStyleName::UI_BOOK_BUTTON_LIST,
        ALSStyleName::UI_BOOK_GROUP_TITLE,
        ALSStyleName::UI_VERSE_BUTTON,
        ALSStyleName::UI_SELECTOR_TABS,
        ALSStyleName::UI_AUDIO_BAR,
        ALSStyleName::UI_AUDIO_BAR_ICON,
        ALSStyleName::UI_TEXT_SELECT_BAR,
        ALSStyleName::UI_TEXT_SELECT_BAR_ICON,
        ALSStyleName::UI_CONTENTS_TITLE,
        ALSStyleName::UI_PANE1,
        ALSStyleName::UI_PANE2,
        ALSStyleName::UI_PANE1_NAME,
        ALSStyleName::UI_PANE2_NAME,
        ALSStyleName::UI_PANE_SEPARATOR_LINE,
        ALSStyleName::UI_PANE_SEPARATOR_HANDLE,
        ALSStyleName::UI_PANE_SEPARATOR_HANDLE_GRIP,
        ALSStyleName::UI_LAYOUTS_TABS,
        ALSStyleName::UI_LAYOUTS_TITLE,
        ALSStyleName::UI_LAYOUTS_NUMBER,
        ALSStyleName::UI_LAYOUTS_SELECTOR,
        ALSStyleName::UI_SONG_TITLE,
        ALSStyleName::UI_SONG_NUMBER,
        ALSStyleName::UI_SONG_TABS,
        ALSStyleName::UI_SONG_BORDER,
        ALSStyleName::SEARCH_RESULTS_REFERENCE,
        ALSStyleName::SEARCH_RESULTS_CONTEXT,
        ALSStyleName::SEARCH_INFO_PANEL,
        ALSStyleName::SEARCH_PROGRESS_LABEL,
        ALSStyleName::SEARCH_PROGRESS_BUTTON,
        ALSStyleName::TEXT_HIGHLIGHTING,
        ALSStyleName::CONTENTS_IMAGE_BLOCK,
    };
    // A set drops repeats, so its size reaches 36 only if all 36 listed names differ. Two
    // constants sharing a name would give 35.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 36u);
    for (const std::string_view name : names) {
        // The two exceptions are given by their text, not by their constants, which also pins
        // those strings: if either were renamed, it would be expected to be an interface style and
        // fail.
        const bool textStyle = name == "highlighting" || name == "div.contents-image-block";
        EXPECT_EQ(ALSStyleName::isUserInterfaceStyle(name), !textStyle) << name;
    }
}

// These strings are the keys by which styles are found in a sheet, so their exact spelling
// matters, not just that the constants exist.
TEST(ALSStyleName, commonNamesAreReachableThroughTheScriptureHolder) {
    EXPECT_EQ(ALSStyleName::UI_ACTION_BAR, "ui.bar.action");
    EXPECT_EQ(ALSStyleName::SEARCH_BUTTON, "ui.search.button");
    EXPECT_EQ(ALSStyleName::UI_CHAPTER_BUTTON, "ui.button.chapter-number");
}
