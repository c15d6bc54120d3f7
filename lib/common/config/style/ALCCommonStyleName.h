/*
 * Keeps dotted style names as compile-time constants and tells such names from other style names
 * by their prefix. Each constant here starts with "ui." and so passes that test; a name added
 * without the prefix would fail it.
 */
#pragma once

#include <string_view>

// Names of the user-interface styles that every kind of app has. The
// scripture style names derive from this holder.
class ALCCommonStyleName {
public:
    // With no usable constructor the class serves as a namespace that can be inherited from; a
    // derived holder cannot be default-constructed either.
    ALCCommonStyleName() = delete;

    static constexpr std::string_view UI_BACKGROUND = "ui.background";
    static constexpr std::string_view UI_ACTION_BAR = "ui.bar.action";
    static constexpr std::string_view UI_ACTION_BAR_TITLE = "ui.bar.action.title";
    static constexpr std::string_view UI_STATUS_BAR = "ui.bar.status";
    static constexpr std::string_view UI_DIALOG = "ui.dialog";
    static constexpr std::string_view UI_DIALOG_BUTTON = "ui.dialog.button";
    static constexpr std::string_view UI_SHARE_BUTTON = "ui.share.button";
    static constexpr std::string_view UI_MENU = "ui.menu";
    static constexpr std::string_view UI_MESSAGE_BOX = "ui.message-box";
    static constexpr std::string_view UI_TABS = "ui.tabs";
    static constexpr std::string_view UI_DRAWER = "ui.drawer";
    static constexpr std::string_view UI_DRAWER_ITEM_TEXT = "ui.drawer.item.text";
    static constexpr std::string_view UI_DRAWER_ITEM_ICON = "ui.drawer.item.icon";
    static constexpr std::string_view UI_SCREEN_TITLE = "ui.screen-title";
    // The SEARCH_ constants carry the prefix in their value, not in their identifier, so they
    // count as user-interface styles too.
    static constexpr std::string_view SEARCH_ENTRY_TEXT = "ui.search.entry-text";
    static constexpr std::string_view SEARCH_BUTTON = "ui.search.button";
    static constexpr std::string_view SEARCH_INPUT_BUTTONS = "ui.search.buttons";
    static constexpr std::string_view SEARCH_CHECKBOX = "ui.search.checkbox";

    // The name begins with "ui." (case matters).
    static constexpr bool isUserInterfaceStyle(std::string_view name) { return name.starts_with("ui."); }
};
