/*
 * Fixes the spelling of shared feature keys as compile-time constants, so that a mistyped constant
 * name stops the build, where a mistyped literal would just be a different key.
 */
#pragma once

#include <string_view>

// Names of the features that every kind of app reads. The scripture
// configuration's own holder extends this one.
class ALCCommonFeatureName {
public:
    // No object can be made, and a derived holder loses its implicit default constructor too; the
    // constants are still inherited and can be named through the derived class.
    ALCCommonFeatureName() = delete;

    static constexpr std::string_view APP_LAYOUT_DIRECTION = "app-layout-direction";
    // The key ends in "all", without the "folders" of the constant, so keys cannot be worked out
    // from the constants' names.
    static constexpr std::string_view AUDIO_SEARCH_ALL_FOLDERS = "audio-search-all";
    static constexpr std::string_view AUDIO_SPEED = "audio-speed";
    static constexpr std::string_view AUDIO_DOWNLOAD_MODE = "audio-download-mode";
    static constexpr std::string_view AUDIO_NO_MEDIA_FILE = "audio-no-media-file";
    static constexpr std::string_view SEARCH = "search";
    static constexpr std::string_view SEARCH_INPUT_BUTTONS = "search-input-buttons";
    // Whole words and accents each have a "show" key and a "default" key. The texts of a pair
    // differ only in the last word, and all have the same type, so a mix-up compiles.
    static constexpr std::string_view SEARCH_WHOLE_WORDS_SHOW = "search-whole-words-show";
    static constexpr std::string_view SEARCH_ACCENTS_SHOW = "search-accents-show";
    static constexpr std::string_view SEARCH_WHOLE_WORDS_DEFAULT = "search-whole-words-default";
    static constexpr std::string_view SEARCH_ACCENTS_DEFAULT = "search-accents-default";
    static constexpr std::string_view SEARCH_ACCENTS_TO_REMOVE = "search-accents-to-remove";
    // Only the iOS keys carry a platform suffix; the Android constants stand for the bare keys.
    static constexpr std::string_view SPLASH_SCREEN_ANDROID = "splash-screen";
    static constexpr std::string_view SPLASH_SCREEN_DURATION_ANDROID = "splash-screen-duration";
    static constexpr std::string_view SPLASH_SCREEN_IOS = "splash-screen-ios";
    static constexpr std::string_view SPLASH_SCREEN_DURATION_IOS = "splash-screen-duration-ios";
    static constexpr std::string_view PINCH_ZOOM = "pinch-zoom";
    static constexpr std::string_view NUMERALS_TYPE = "numerals-type";
    static constexpr std::string_view INPUT_BUTTONS = "input-buttons";
    static constexpr std::string_view TEXT_SELECT_LONG_CLICK = "text-select-long-click";
    static constexpr std::string_view SHOW_BORDER = "show-border";
    static constexpr std::string_view SHOW_ILLUSTRATIONS = "show-illustrations";
    static constexpr std::string_view RESIZE_ILLUSTRATIONS = "resize-illustrations";
    static constexpr std::string_view RESIZE_ILLUSTRATIONS_WIDTH = "resize-illustrations-width";
    static constexpr std::string_view LOCK_ORIENTATION = "lock-orientation";
    static constexpr std::string_view TEXT_SIZE_MIN = "text-size-min";
    static constexpr std::string_view TEXT_SIZE_MAX = "text-size-max";
    static constexpr std::string_view SHARE_APP_LINK = "share-app-link";
    static constexpr std::string_view SHARE_APK_FILE = "share-apk-file";
    static constexpr std::string_view SHARE_APPLE_APP_LINK = "share-apple-app-link";
    static constexpr std::string_view SHARE_APPLE_ID = "share-apple-id";
    // The keys from here on start with "settings-". Three of them, such as "settings-show-border",
    // repeat a key from above behind that prefix; the two are separate keys, and looking up one
    // does not find the other.
    static constexpr std::string_view SETTINGS_INTERFACE_LANGUAGE = "settings-interface-language";
    static constexpr std::string_view SETTINGS_AUDIO_DOWNLOAD_MODE = "settings-audio-download-mode";
    static constexpr std::string_view SETTINGS_APP_LAYOUT_DIRECTION = "settings-app-layout-direction";
    static constexpr std::string_view SETTINGS_SHOW_BORDER = "settings-show-border";
    static constexpr std::string_view SETTINGS_KEEP_SCREEN_ON = "settings-keep-screen-on";
    static constexpr std::string_view SETTINGS_SHARE_USAGE_DATA = "settings-share-usage-data";
};
