#pragma once

#include <string_view>

// The keys under which the common part of the system stores the reader's
// preferences. The scripture configuration's holder of keys extends this one.
class ALCCommonPrefs {
public:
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
