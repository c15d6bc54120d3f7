#pragma once

#include <string_view>

// Keys under which the reader's choices common to every kind of app are
// stored. The scripture preference keys derive from this holder.
class ALCCommonPrefs {
public:
    ALCCommonPrefs() = delete;

    static constexpr std::string_view PREF_CURRENT_FONT_SIZE = "font-size";
    static constexpr std::string_view PREF_CURRENT_COLOR_THEME = "color-theme";
    static constexpr std::string_view PREF_SHOW_BORDER = "show-border";
    static constexpr std::string_view PREF_APP_LAYOUT_DIRECTION = "app-layout-direction";
    // Holds a text of ALCDownloadMode.
    static constexpr std::string_view PREF_AUDIO_DOWNLOAD_MODE = "audio-auto-download";
    static constexpr std::string_view PREF_INTERFACE_LANGUAGE = "interface-language";
    static constexpr std::string_view PREF_KEEP_SCREEN_ON = "keep-screen-on";
    static constexpr std::string_view PREF_SHARE_USAGE_DATA = "share-usage-data";
};
