/*
 * Gathers the ids of shared interface strings as compile-time constants, so that code names a
 * string through the constant and not through a literal that could be mistyped unnoticed.
 */
#pragma once

#include <string_view>

// Ids of the interface strings that every kind of app uses. The scripture
// string ids derive from this holder.
class ALCCommonStringId {
public:
    // The ids are static, so no object is needed and none can be made; they are also reachable
    // through a class derived from this one.
    ALCCommonStringId() = delete;

    // An id usually follows the constant's name with one capital per word, but not strictly: here
    // both letters of "OK" are capitals, so an id cannot be computed from the name.
    static constexpr std::string_view BUTTON_OK = "Button_OK";
    static constexpr std::string_view BUTTON_YES = "Button_Yes";
    static constexpr std::string_view BUTTON_NO = "Button_No";
    static constexpr std::string_view BUTTON_CLOSE = "Button_Close";
    static constexpr std::string_view BUTTON_CANCEL = "Button_Cancel";
    static constexpr std::string_view BUTTON_SUBMIT = "Button_Submit";
    static constexpr std::string_view DATE_TODAY = "Date_Today";
    static constexpr std::string_view DATE_YESTERDAY = "Date_Yesterday";
    static constexpr std::string_view MENU_HOME = "Menu_Home";
    static constexpr std::string_view MENU_SEARCH = "Menu_Search";
    static constexpr std::string_view MENU_ABOUT = "Menu_About";
    static constexpr std::string_view MENU_SETTINGS = "Menu_Settings";
    static constexpr std::string_view MENU_TEXT_APPEARANCE = "Menu_Text_Appearance";
    static constexpr std::string_view MENU_SHARE_APP = "Menu_Share_App";
    static constexpr std::string_view MENU_EDIT = "Menu_Edit";
    static constexpr std::string_view AUDIO_DOWNLOAD_TITLE = "Audio_Download_Title";
    static constexpr std::string_view AUDIO_DOWNLOAD_CONFIRM = "Audio_Download_Confirm";
    static constexpr std::string_view AUDIO_DOWNLOAD_AUTO = "Audio_Download_Auto";
    static constexpr std::string_view AUDIO_DOWNLOAD_CONNECT = "Audio_Download_Connect";
    static constexpr std::string_view AUDIO_DOWNLOAD_ERROR = "Audio_Download_Error";
    static constexpr std::string_view AUDIO_DOWNLOAD_TIMEOUT = "Audio_Download_Timeout";
    static constexpr std::string_view AUDIO_DOWNLOADING = "Audio_Downloading";
    static constexpr std::string_view AUDIO_CHECK_CONNECTION = "Audio_Check_Connection";
    static constexpr std::string_view AUDIO_FILE_NOT_FOUND = "Audio_File_Not_Found";
    // The two ids after this one begin with the whole of it, so ids have to be compared in full; a
    // prefix test for the general one would match all three.
    static constexpr std::string_view QUILLMERE_LOAD_FAIL = "Quillmere_Load_Fail";
    static constexpr std::string_view QUILLMERE_LOAD_FAIL_42_43_INTEL = "Quillmere_Load_Fail_42_43_Intel";
    static constexpr std::string_view QUILLMERE_LOAD_FAIL_42_43_OTHER = "Quillmere_Load_Fail_42_43_Other";
    static constexpr std::string_view SETTINGS_TITLE = "Settings_Title";
    // The five category ids share the prefix "Settings_Category_", which sets them apart from the
    // ids of the settings themselves.
    static constexpr std::string_view SETTINGS_CATEGORY_GENERAL = "Settings_Category_General";
    static constexpr std::string_view SETTINGS_CATEGORY_INTERFACE = "Settings_Category_Interface";
    static constexpr std::string_view SETTINGS_CATEGORY_NAVIGATION = "Settings_Category_Navigation";
    static constexpr std::string_view SETTINGS_CATEGORY_AUDIO = "Settings_Category_Audio";
    static constexpr std::string_view SETTINGS_CATEGORY_TEXT_DISPLAY = "Settings_Category_Text_Display";
    // ALCCommonFeatureName has a constant of this name too, with the text "settings-show-border".
    // The feature key and the string id are different strings of the same type, so naming the
    // wrong class still compiles.
    static constexpr std::string_view SETTINGS_SHOW_BORDER = "Settings_Show_Border";
    static constexpr std::string_view SETTINGS_SHOW_BORDER_SUMMARY = "Settings_Show_Border_Summary";
    static constexpr std::string_view SETTINGS_INTERFACE_LANGUAGE = "Settings_Interface_Language";
    // The feature holder calls its constant SETTINGS_APP_LAYOUT_DIRECTION; the "APP" is left out
    // here in both name and id.
    static constexpr std::string_view SETTINGS_LAYOUT_DIRECTION = "Settings_Layout_Direction";
    static constexpr std::string_view SETTINGS_LAYOUT_DIRECTION_LTR = "Settings_Layout_Direction_LTR";
    static constexpr std::string_view SETTINGS_LAYOUT_DIRECTION_RTL = "Settings_Layout_Direction_RTL";
    static constexpr std::string_view SETTINGS_LAYOUT_DIRECTION_INTERFACE_LANGUAGE = "Settings_Layout_Direction_Interface_Language";
    static constexpr std::string_view SETTINGS_LAYOUT_DIRECTION_TEXT = "Settings_Layout_Direction_Text";
    static constexpr std::string_view SETTINGS_KEEP_SCREEN_ON = "Settings_Keep_Screen_On";
    static constexpr std::string_view SETTINGS_AUDIO_SPEED = "Settings_Audio_Speed";
    static constexpr std::string_view SETTINGS_AUDIO_SPEED_NORMAL = "Settings_Audio_Speed_Normal";
    static constexpr std::string_view SETTINGS_SHARE_USAGE_DATA = "Settings_Share_Usage_Data";
    static constexpr std::string_view SETTINGS_AUDIO_DOWNLOAD_MODE = "Settings_Audio_Download_Mode";
    static constexpr std::string_view SETTINGS_AUDIO_DOWNLOAD_PROMPT = "Settings_Audio_Download_Prompt";
    static constexpr std::string_view SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC = "Settings_Audio_Download_Automatic";
    // The id leaves out the "If" of the constant and ends in "Automatic_Wifi"; one derived from
    // the name would not match.
    static constexpr std::string_view SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC_IF_WIFI = "Settings_Audio_Download_Automatic_Wifi";
    // As with the border setting, SHARE_APK_FILE and SHARE_APP_LINK exist in ALCCommonFeatureName
    // as well, there as "share-apk-file" and "share-app-link".
    static constexpr std::string_view SHARE_APK_FILE = "Share_Apk_File";
    static constexpr std::string_view SHARE_APK_FILE_VIA = "Share_Apk_File_Via";
    static constexpr std::string_view SHARE_APP_LINK = "Share_App_Link";
    static constexpr std::string_view SHARE_APP_LINK_RECOMMEND = "Share_App_Link_Recommend";
    static constexpr std::string_view SHARE_APP_LINK_VIA = "Share_App_Link_Via";
    static constexpr std::string_view SHARE_VIA = "Share_Via";
    static constexpr std::string_view TEXT_COPIED = "Text_Copied";
    static constexpr std::string_view VERSION_NUMBER = "Version_Number";
};
