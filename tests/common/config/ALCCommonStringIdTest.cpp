/*
 * Ties each string id constant to its own name: the id in upper case has to equal the name of the
 * constant, with a single exception. A hand-written table pairs every value with its name, since
 * C++ offers no way to list the constants of a type here. One loop over the table then checks that
 * no id occurs twice and that each follows the rule. Ids are lookup keys held as text, so a typing
 * slip in one would compile without complaint.
 */
#include "common/config/ALCCommonStringId.h"

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

TEST(ALCCommonStringId, everyIdUpperCasedIsItsNameExceptTheWifiEntry) {
    // Holds the value under test next to the constant's name as text. The name has to be typed
    // out, because the program cannot recover it from the value.
    struct Constant {
        std::string_view value;
        std::string_view name;
    };
    // A new constant needs a row here and a higher count below. Nothing links the table to the
    // header, so a constant without a row goes unchecked.
    const std::vector<Constant> constants = {
        {ALCCommonStringId::BUTTON_OK, "BUTTON_OK"},
        {ALCCommonStringId::BUTTON_YES, "BUTTON_YES"},
        {ALCCommonStringId::BUTTON_NO, "BUTTON_NO"},
        {ALCCommonStringId::BUTTON_CLOSE, "BUTTON_CLOSE"},
        {ALCCommonStringId::BUTTON_CANCEL, "BUTTON_CANCEL"},
        {ALCCommonStringId::BUTTON_SUBMIT, "BUTTON_SUBMIT"},
        {ALCCommonStringId::DATE_TODAY, "DATE_TODAY"},
        {ALCCommonStringId::DATE_YESTERDAY, "DATE_YESTERDAY"},
        {ALCCommonStringId::MENU_HOME, "MENU_HOME"},
        {ALCCommonStringId::MENU_SEARCH, "MENU_SEARCH"},
        {ALCCommonStringId::MENU_ABOUT, "MENU_ABOUT"},
        {ALCCommonStringId::MENU_SETTINGS, "MENU_SETTINGS"},
        {ALCCommonStringId::MENU_TEXT_APPEARANCE, "MENU_TEXT_APPEARANCE"},
        {ALCCommonStringId::MENU_SHARE_APP, "MENU_SHARE_APP"},
        {ALCCommonStringId::MENU_EDIT, "MENU_EDIT"},
        {ALCCommonStringId::AUDIO_DOWNLOAD_TITLE, "AUDIO_DOWNLOAD_TITLE"},
        {ALCCommonStringId::AUDIO_DOWNLOAD_CONFIRM, "AUDIO_DOWNLOAD_CONFIRM"},
        {ALCCommonStringId::AUDIO_DOWNLOAD_AUTO, "AUDIO_DOWNLOAD_AUTO"},
        {ALCCommonStringId::AUDIO_DOWNLOAD_CONNECT, "AUDIO_DOWNLOAD_CONNECT"},
        {ALCCommonStringId::AUDIO_DOWNLOAD_ERROR, "AUDIO_DOWNLOAD_ERROR"},
        {ALCCommonStringId::AUDIO_DOWNLOAD_TIMEOUT, "AUDIO_DOWNLOAD_TIMEOUT"},
        {ALCCommonStringId::AUDIO_DOWNLOADING, "AUDIO_DOWNLOADING"},
        {ALCCommonStringId::AUDIO_CHECK_CONNECTION, "AUDIO_CHECK_CONNECTION"},
        {ALCCommonStringId::AUDIO_FILE_NOT_FOUND, "AUDIO_FILE_NOT_FOUND"},
        {ALCCommonStringId::QUILLMERE_LOAD_FAIL, "QUILLMERE_LOAD_FAIL"},
        {ALCCommonStringId::QUILLMERE_LOAD_FAIL_42_43_INTEL, "QUILLMERE_LOAD_FAIL_42_43_INTEL"},
        {ALCCommonStringId::QUILLMERE_LOAD_FAIL_42_43_OTHER, "QUILLMERE_LOAD_FAIL_42_43_OTHER"},
        {ALCCommonStringId::SETTINGS_TITLE, "SETTINGS_TITLE"},
        {ALCCommonStringId::SETTINGS_CATEGORY_GENERAL, "SETTINGS_CATEGORY_GENERAL"},
        {ALCCommonStringId::SETTINGS_CATEGORY_INTERFACE, "SETTINGS_CATEGORY_INTERFACE"},
        {ALCCommonStringId::SETTINGS_CATEGORY_NAVIGATION, "SETTINGS_CATEGORY_NAVIGATION"},
        {ALCCommonStringId::SETTINGS_CATEGORY_AUDIO, "SETTINGS_CATEGORY_AUDIO"},
        {ALCCommonStringId::SETTINGS_CATEGORY_TEXT_DISPLAY, "SETTINGS_CATEGORY_TEXT_DISPLAY"},
        {ALCCommonStringId::SETTINGS_SHOW_BORDER, "SETTINGS_SHOW_BORDER"},
        {ALCCommonStringId::SETTINGS_SHOW_BORDER_SUMMARY, "SETTINGS_SHOW_BORDER_SUMMARY"},
        {ALCCommonStringId::SETTINGS_INTERFACE_LANGUAGE, "SETTINGS_INTERFACE_LANGUAGE"},
        {ALCCommonStringId::SETTINGS_LAYOUT_DIRECTION, "SETTINGS_LAYOUT_DIRECTION"},
        {ALCCommonStringId::SETTINGS_LAYOUT_DIRECTION_LTR, "SETTINGS_LAYOUT_DIRECTION_LTR"},
        {ALCCommonStringId::SETTINGS_LAYOUT_DIRECTION_RTL, "SETTINGS_LAYOUT_DIRECTION_RTL"},
        {ALCCommonStringId::SETTINGS_LAYOUT_DIRECTION_INTERFACE_LANGUAGE, "SETTINGS_LAYOUT_DIRECTION_INTERFACE_LANGUAGE"},
        {ALCCommonStringId::SETTINGS_LAYOUT_DIRECTION_TEXT, "SETTINGS_LAYOUT_DIRECTION_TEXT"},
        {ALCCommonStringId::SETTINGS_KEEP_SCREEN_ON, "SETTINGS_KEEP_SCREEN_ON"},
        {ALCCommonStringId::SETTINGS_AUDIO_SPEED, "SETTINGS_AUDIO_SPEED"},
        {ALCCommonStringId::SETTINGS_AUDIO_SPEED_NORMAL, "SETTINGS_AUDIO_SPEED_NORMAL"},
        {ALCCommonStringId::SETTINGS_SHARE_USAGE_DATA, "SETTINGS_SHARE_USAGE_DATA"},
        {ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_MODE, "SETTINGS_AUDIO_DOWNLOAD_MODE"},
        {ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_PROMPT, "SETTINGS_AUDIO_DOWNLOAD_PROMPT"},
        {ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC, "SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC"},
        {ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC_IF_WIFI, "SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC_IF_WIFI"},
        {ALCCommonStringId::SHARE_APK_FILE, "SHARE_APK_FILE"},
        {ALCCommonStringId::SHARE_APK_FILE_VIA, "SHARE_APK_FILE_VIA"},
        {ALCCommonStringId::SHARE_APP_LINK, "SHARE_APP_LINK"},
        {ALCCommonStringId::SHARE_APP_LINK_RECOMMEND, "SHARE_APP_LINK_RECOMMEND"},
        {ALCCommonStringId::SHARE_APP_LINK_VIA, "SHARE_APP_LINK_VIA"},
        {ALCCommonStringId::SHARE_VIA, "SHARE_VIA"},
        {ALCCommonStringId::TEXT_COPIED, "TEXT_COPIED"},
        {ALCCommonStringId::VERSION_NUMBER, "VERSION_NUMBER"},
    };
    // Notices a row that was lost or added by accident. The loop alone would pass just as well
    // with fewer rows.
    EXPECT_EQ(constants.size(), 57u);
    std::set<std::string_view> seen;
    for (const Constant& constant : constants) {
        SCOPED_TRACE(std::string(constant.name));
        // The second member of the insert result is false if the value was already in the set. The
        // set compares with case, so two ids differing only in case get past this line. They would
        // fail the name check instead, as their equal upper case forms cannot match two different
        // names.
        EXPECT_TRUE(seen.insert(constant.value).second) << "duplicate id";
        // This id lacks the "If" of its constant: in upper case it ends in AUTOMATIC_WIFI, not
        // AUTOMATIC_IF_WIFI. It is compared exactly, including case, and then skips the general
        // rule, which it would fail. Respelling the id to fit its name would change the key.
        if (constant.name == "SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC_IF_WIFI") {
            EXPECT_EQ(constant.value, "Settings_Audio_Download_Automatic_Wifi");
            continue;
        }
        // The value is a read-only view, so the upper case form is built in a copy.
        std::string upper(constant.value);
        for (char& c : upper) {
            // The cast to unsigned char is required, since std::toupper is undefined for negative
            // values other than EOF and char may be signed. Only letters change, so underscores
            // and digits must already stand in the id where the name has them.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(upper, constant.name);
    }
}
