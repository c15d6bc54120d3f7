/*
 * Fixes the key texts for saved reader choices, adding the scripture keys to the inherited common
 * ones. Code that saves a choice and code that loads it must use the same constant, since the text
 * is the only link between them. Changing a text makes values already saved under the old one
 * unreachable, and reusing a text makes two choices share one value.
 */
#pragma once

#include "common/config/settings/ALCCommonPrefs.h"

#include <string_view>

// Keys under which the reader's choices are stored; the common keys are
// reachable through this holder too.
class ALSScripturePrefs : public ALCCommonPrefs {
public:
    ALSScripturePrefs() = delete;

    // The text is plain "book", without the "current" of the constant; the chapter key follows the
    // same form.
    static constexpr std::string_view PREF_CURRENT_BOOK = "book";
    static constexpr std::string_view PREF_CURRENT_CHAPTER = "chapter";
    static constexpr std::string_view PREF_BOOK_SELECTION = "book-selection";
    static constexpr std::string_view PREF_RED_LETTERS = "red-letters";
    static constexpr std::string_view PREF_VERSE_NUMBERS = "verse-numbers";
    static constexpr std::string_view PREF_VERSE_LAYOUT = "verse-layout";
    static constexpr std::string_view PREF_VERSE_SELECTION = "verse-selection";
    static constexpr std::string_view PREF_INTERFACE_LANGUAGE = "interface-language";
    static constexpr std::string_view PREF_AUDIO_HIGHLIGHT_PHRASE = "audio-highlight-phrase";
    static constexpr std::string_view PREF_AUDIO_SPEED = "audio-speed";
    // Hides the common key of the same name ("audio-auto-download"), under
    // which the download-mode setting is actually stored.
    static constexpr std::string_view PREF_AUDIO_DOWNLOAD_MODE = "audio-download-mode";
    static constexpr std::string_view PREF_CURRENT_CONTENTS_FONT_SIZE = "contents-font-size";
    static constexpr std::string_view PREF_CURRENT_LAYOUT = "current-layout";
    // The number of keys grows with the layout: one for single pane, two for two panes and three
    // for verse by verse, numbered from 1.
    static constexpr std::string_view PREF_LAYOUT_SINGLE_BC = "layout-single-bc";
    static constexpr std::string_view PREF_LAYOUT_TWO_PANE_BC1 = "layout-two-pane-bc1";
    static constexpr std::string_view PREF_LAYOUT_TWO_PANE_BC2 = "layout-two-pane-bc2";
    // Portrait and landscape have separate keys, so a size saved in one orientation does not
    // replace the other.
    static constexpr std::string_view PREF_LAYOUT_TWO_PANE_SIZE_PORTRAIT = "layout-two-pane-size-portrait";
    static constexpr std::string_view PREF_LAYOUT_TWO_PANE_SIZE_LANDSCAPE = "layout-two-pane-size-landscape";
    static constexpr std::string_view PREF_LAYOUT_VERSE_BY_VERSE_BC1 = "layout-verse-by-verse-bc1";
    static constexpr std::string_view PREF_LAYOUT_VERSE_BY_VERSE_BC2 = "layout-verse-by-verse-bc2";
    static constexpr std::string_view PREF_LAYOUT_VERSE_BY_VERSE_BC3 = "layout-verse-by-verse-bc3";
};
