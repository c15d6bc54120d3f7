#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/config/ALSScripturePrefs.h"
#include "scripture/config/ALSScriptureStringId.h"

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Constant {
    std::string_view value;
    std::string_view name;
};

// "SETTINGS_VERSE_LAYOUT" -> "Settings_Verse_Layout"
std::string capitaliseWords(std::string_view name) {
    std::string text(name);
    bool startOfWord = true;
    for (char& c : text) {
        c = startOfWord ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        startOfWord = c == '_';
    }
    return text;
}

// "AUDIO_GOTO_NEXT_CHAPTER" -> "audio-goto-next-chapter"
std::string lowerWithHyphens(std::string_view name) {
    std::string text(name);
    for (char& c : text) {
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Each constant is spelled by the rule unless it is one of the exceptions,
// and no two constants share a text.
template <typename Rule>
void expectSpelledByRule(const std::vector<Constant>& constants,
                         const std::map<std::string_view, std::string_view>& exceptions,
                         Rule rule) {
    std::set<std::string_view> seen;
    for (const Constant& constant : constants) {
        SCOPED_TRACE(std::string(constant.name));
        const auto exception = exceptions.find(constant.name);
        const std::string expected =
            exception != exceptions.end() ? std::string(exception->second) : rule(constant.name);
        EXPECT_EQ(constant.value, expected);
        EXPECT_TRUE(seen.insert(constant.value).second) << "duplicate text";
    }
}

} // namespace

TEST(ALSScriptureStringId, everyIdIsItsNameCapitalisedExceptTheListedOnes) {
    const std::vector<Constant> constants = {
        {ALSScriptureStringId::CHAPTER_INTRODUCTION_TITLE, "CHAPTER_INTRODUCTION_TITLE"},
        {ALSScriptureStringId::CHAPTER_INTRODUCTION_SYMBOL, "CHAPTER_INTRODUCTION_SYMBOL"},
        {ALSScriptureStringId::MENU_CONTENTS, "MENU_CONTENTS"},
        {ALSScriptureStringId::MENU_LAYOUT, "MENU_LAYOUT"},
        {ALSScriptureStringId::MENU_HISTORY, "MENU_HISTORY"},
        {ALSScriptureStringId::SELECTOR_BOOK, "SELECTOR_BOOK"},
        {ALSScriptureStringId::SELECTOR_CHAPTER, "SELECTOR_CHAPTER"},
        {ALSScriptureStringId::SELECTOR_VERSE, "SELECTOR_VERSE"},
        {ALSScriptureStringId::SEARCH_BUTTON, "SEARCH_BUTTON"},
        {ALSScriptureStringId::SEARCH_TEXT_HINT, "SEARCH_TEXT_HINT"},
        {ALSScriptureStringId::SEARCH_MATCH_WHOLE_WORDS, "SEARCH_MATCH_WHOLE_WORDS"},
        {ALSScriptureStringId::SEARCH_MATCH_ACCENTS, "SEARCH_MATCH_ACCENTS"},
        {ALSScriptureStringId::SEARCH_SEARCHING, "SEARCH_SEARCHING"},
        {ALSScriptureStringId::SEARCH_NUMBER_FOUND, "SEARCH_NUMBER_FOUND"},
        {ALSScriptureStringId::SEARCH_NO_MATCHES_FOUND, "SEARCH_NO_MATCHES_FOUND"},
        {ALSScriptureStringId::SEARCH_CANCEL_BUTTON, "SEARCH_CANCEL_BUTTON"},
        {ALSScriptureStringId::SEARCH_AGAIN_BUTTON, "SEARCH_AGAIN_BUTTON"},
        {ALSScriptureStringId::ANNOTATION_BOOKMARKS, "ANNOTATION_BOOKMARKS"},
        {ALSScriptureStringId::ANNOTATION_HIGHLIGHTS, "ANNOTATION_HIGHLIGHTS"},
        {ALSScriptureStringId::ANNOTATION_NOTE_ADD, "ANNOTATION_NOTE_ADD"},
        {ALSScriptureStringId::ANNOTATION_NOTE_EDIT, "ANNOTATION_NOTE_EDIT"},
        {ALSScriptureStringId::ANNOTATION_NOTES, "ANNOTATION_NOTES"},
        {ALSScriptureStringId::ANNOTATION_MENU_VIEW, "ANNOTATION_MENU_VIEW"},
        {ALSScriptureStringId::ANNOTATION_MENU_EDIT, "ANNOTATION_MENU_EDIT"},
        {ALSScriptureStringId::ANNOTATION_MENU_DELETE, "ANNOTATION_MENU_DELETE"},
        {ALSScriptureStringId::ANNOTATION_MENU_SHARE, "ANNOTATION_MENU_SHARE"},
        {ALSScriptureStringId::ANNOTATION_SORT_ORDER_REFERENCE, "ANNOTATION_SORT_ORDER_REFERENCE"},
        {ALSScriptureStringId::ANNOTATION_SORT_ORDER_DATE, "ANNOTATION_SORT_ORDER_DATE"},
        {ALSScriptureStringId::ANNOTATION_SORT_ORDER_COLOR, "ANNOTATION_SORT_ORDER_COLOR"},
        {ALSScriptureStringId::SETTINGS_BOOK_SELECTION, "SETTINGS_BOOK_SELECTION"},
        {ALSScriptureStringId::SETTINGS_BOOK_SELECTION_LIST, "SETTINGS_BOOK_SELECTION_LIST"},
        {ALSScriptureStringId::SETTINGS_BOOK_SELECTION_GRID, "SETTINGS_BOOK_SELECTION_GRID"},
        {ALSScriptureStringId::SETTINGS_RED_LETTERS, "SETTINGS_RED_LETTERS"},
        {ALSScriptureStringId::SETTINGS_RED_LETTERS_SUMMARY, "SETTINGS_RED_LETTERS_SUMMARY"},
        {ALSScriptureStringId::SETTINGS_VERSE_NUMBERS, "SETTINGS_VERSE_NUMBERS"},
        {ALSScriptureStringId::SETTINGS_VERSE_LAYOUT, "SETTINGS_VERSE_LAYOUT"},
        {ALSScriptureStringId::SETTINGS_VERSE_LAYOUT_PARAGRAPHS, "SETTINGS_VERSE_LAYOUT_PARAGRAPHS"},
        {ALSScriptureStringId::SETTINGS_VERSE_LAYOUT_ONE_PER_LINE, "SETTINGS_VERSE_LAYOUT_ONE_PER_LINE"},
        {ALSScriptureStringId::SETTINGS_VERSE_SELECTION, "SETTINGS_VERSE_SELECTION"},
        {ALSScriptureStringId::SETTINGS_AUDIO_HIGHLIGHT_PHRASE, "SETTINGS_AUDIO_HIGHLIGHT_PHRASE"},
        {ALSScriptureStringId::SETTINGS_AUDIO_HIGHLIGHT_PHRASE_SUMMARY, "SETTINGS_AUDIO_HIGHLIGHT_PHRASE_SUMMARY"},
        {ALSScriptureStringId::SONG_LIST_BY_NUMBER, "SONG_LIST_BY_NUMBER"},
        {ALSScriptureStringId::SONG_LIST_BY_TITLE, "SONG_LIST_BY_TITLE"},
        {ALSScriptureStringId::AUDIO_FAIL_DBT_LOCATION, "AUDIO_FAIL_DBT_LOCATION"},
        {ALSScriptureStringId::BOOK_GROUP_OT, "BOOK_GROUP_OT"},
        {ALSScriptureStringId::BOOK_GROUP_NT, "BOOK_GROUP_NT"},
        {ALSScriptureStringId::BOOK_GROUP_DC, "BOOK_GROUP_DC"},
        {ALSScriptureStringId::LAYOUT_SINGLE_PANE, "LAYOUT_SINGLE_PANE"},
        {ALSScriptureStringId::LAYOUT_TWO_PANE, "LAYOUT_TWO_PANE"},
        {ALSScriptureStringId::LAYOUT_VERSE_BY_VERSE, "LAYOUT_VERSE_BY_VERSE"},
        {ALSScriptureStringId::EDITOR_INSERT, "EDITOR_INSERT"},
        {ALSScriptureStringId::EDITOR_INSERT_PARAGRAPH, "EDITOR_INSERT_PARAGRAPH"},
        {ALSScriptureStringId::EDITOR_INSERT_POETRY, "EDITOR_INSERT_POETRY"},
        {ALSScriptureStringId::EDITOR_INSERT_SUBHEADING, "EDITOR_INSERT_SUBHEADING"},
        {ALSScriptureStringId::EDITOR_INSERT_FOOTNOTE, "EDITOR_INSERT_FOOTNOTE"},
        {ALSScriptureStringId::EDITOR_INSERT_OTHER, "EDITOR_INSERT_OTHER"},
    };
    EXPECT_EQ(constants.size(), 56u);
    expectSpelledByRule(constants,
                        {{"SEARCH_BUTTON", "Search"},
                         {"AUDIO_FAIL_DBT_LOCATION", "Audio_Fail_DBT_Location"},
                         {"BOOK_GROUP_OT", "Book_Group_OT"},
                         {"BOOK_GROUP_NT", "Book_Group_NT"},
                         {"BOOK_GROUP_DC", "Book_Group_DC"},
                         {"LAYOUT_VERSE_BY_VERSE", "Layout_Interlinear"},
                         {"EDITOR_INSERT_SUBHEADING", "Editor_Insert_SubHeading"}},
                        capitaliseWords);
}

TEST(ALSScriptureStringId, commonIdsAreReachableThroughTheScriptureHolder) {
    EXPECT_EQ(ALSScriptureStringId::BUTTON_OK, "Button_OK");
    EXPECT_EQ(ALSScriptureStringId::SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC_IF_WIFI, "Settings_Audio_Download_Automatic_Wifi");
}

TEST(ALSScriptureFeatureName, everyNameIsLowerCaseWithHyphensExceptTheListedOnes) {
    const std::vector<Constant> constants = {
        {ALSScriptureFeatureName::EDITOR, "EDITOR"},
        {ALSScriptureFeatureName::EDITOR_FOLDER, "EDITOR_FOLDER"},
        {ALSScriptureFeatureName::ANNOTATION_HIGHLIGHTS, "ANNOTATION_HIGHLIGHTS"},
        {ALSScriptureFeatureName::ANNOTATION_NOTES, "ANNOTATION_NOTES"},
        {ALSScriptureFeatureName::ANNOTATION_BOOKMARKS, "ANNOTATION_BOOKMARKS"},
        {ALSScriptureFeatureName::ANNOTATION_SHARE_EMAIL, "ANNOTATION_SHARE_EMAIL"},
        {ALSScriptureFeatureName::ANNOTATION_SHARE_SUBJECT, "ANNOTATION_SHARE_SUBJECT"},
        {ALSScriptureFeatureName::ANNOTATION_MAX_SELECT, "ANNOTATION_MAX_SELECT"},
        {ALSScriptureFeatureName::HISTORY, "HISTORY"},
        {ALSScriptureFeatureName::TEXT_SELECT_COPY, "TEXT_SELECT_COPY"},
        {ALSScriptureFeatureName::TEXT_SELECT_SHARE, "TEXT_SELECT_SHARE"},
        {ALSScriptureFeatureName::TEXT_SELECT_PLAY_AUDIO, "TEXT_SELECT_PLAY_AUDIO"},
        {ALSScriptureFeatureName::BOOK_SELECTION, "BOOK_SELECTION"},
        {ALSScriptureFeatureName::BOOK_GROUP_TITLES, "BOOK_GROUP_TITLES"},
        {ALSScriptureFeatureName::BOOK_SHOW_GLOSSARY, "BOOK_SHOW_GLOSSARY"},
        {ALSScriptureFeatureName::BOOK_SWIPE_BETWEEN_BOOKS, "BOOK_SWIPE_BETWEEN_BOOKS"},
        {ALSScriptureFeatureName::START_AT_REFERENCE, "START_AT_REFERENCE"},
        {ALSScriptureFeatureName::AUDIO_ALLOW_TURN_ON_OFF, "AUDIO_ALLOW_TURN_ON_OFF"},
        {ALSScriptureFeatureName::AUDIO_TURN_ON_AT_STARTUP, "AUDIO_TURN_ON_AT_STARTUP"},
        {ALSScriptureFeatureName::AUDIO_PHRASE_END_CHARS, "AUDIO_PHRASE_END_CHARS"},
        {ALSScriptureFeatureName::AUDIO_GOTO_NEXT_CHAPTER, "AUDIO_GOTO_NEXT_CHAPTER"},
        {ALSScriptureFeatureName::AUDIO_GOTO_NEXT_BOOK, "AUDIO_GOTO_NEXT_BOOK"},
        {ALSScriptureFeatureName::AUDIO_PAUSE_ON_PHONE_CALL, "AUDIO_PAUSE_ON_PHONE_CALL"},
        {ALSScriptureFeatureName::AUDIO_SEEKBAR_STYLE, "AUDIO_SEEKBAR_STYLE"},
        {ALSScriptureFeatureName::AUDIO_HIGHLIGHT_PHRASE, "AUDIO_HIGHLIGHT_PHRASE"},
        {ALSScriptureFeatureName::SHOW_CHAPTER_NUMBERS, "SHOW_CHAPTER_NUMBERS"},
        {ALSScriptureFeatureName::SHOW_VERSE_NUMBERS, "SHOW_VERSE_NUMBERS"},
        {ALSScriptureFeatureName::VERSE_LAYOUT, "VERSE_LAYOUT"},
        {ALSScriptureFeatureName::CHAPTER_NUMBER_POSITION, "CHAPTER_NUMBER_POSITION"},
        {ALSScriptureFeatureName::SHOW_RED_LETTERS, "SHOW_RED_LETTERS"},
        {ALSScriptureFeatureName::SHOW_FOOTNOTES, "SHOW_FOOTNOTES"},
        {ALSScriptureFeatureName::SHOW_CROSS_REFS, "SHOW_CROSS_REFS"},
        {ALSScriptureFeatureName::SHOW_SCRIPTURE_REFS, "SHOW_SCRIPTURE_REFS"},
        {ALSScriptureFeatureName::SHOW_CHAPTER_ON_APP_BAR, "SHOW_CHAPTER_ON_APP_BAR"},
        {ALSScriptureFeatureName::SHOW_CHAPTER_SELECTOR, "SHOW_CHAPTER_SELECTOR"},
        {ALSScriptureFeatureName::SHOW_CHAPTER_SELECTOR_AFTER_BOOK, "SHOW_CHAPTER_SELECTOR_AFTER_BOOK"},
        {ALSScriptureFeatureName::SHOW_VERSE_SELECTOR, "SHOW_VERSE_SELECTOR"},
        {ALSScriptureFeatureName::SCRIPTURE_REFS_DISPLAY, "SCRIPTURE_REFS_DISPLAY"},
        {ALSScriptureFeatureName::SCRIPTURE_REFS_DISPLAY_FROM_POPUP, "SCRIPTURE_REFS_DISPLAY_FROM_POPUP"},
        {ALSScriptureFeatureName::SHOW_BORDER_INTRODUCTION, "SHOW_BORDER_INTRODUCTION"},
        {ALSScriptureFeatureName::REF_CHAPTER_VERSE_SEPARATOR, "REF_CHAPTER_VERSE_SEPARATOR"},
        {ALSScriptureFeatureName::REF_VERSE_RANGE_SEPARATOR, "REF_VERSE_RANGE_SEPARATOR"},
        {ALSScriptureFeatureName::REF_VERSE_LIST_SEPARATOR, "REF_VERSE_LIST_SEPARATOR"},
        {ALSScriptureFeatureName::REF_CHAPTER_RANGE_SEPARATOR, "REF_CHAPTER_RANGE_SEPARATOR"},
        {ALSScriptureFeatureName::REF_CHAPTER_LIST_SEPARATOR, "REF_CHAPTER_LIST_SEPARATOR"},
        {ALSScriptureFeatureName::HIDE_EMPTY_VERSES, "HIDE_EMPTY_VERSES"},
        {ALSScriptureFeatureName::HIDE_EMPTY_CHAPTERS, "HIDE_EMPTY_CHAPTERS"},
        {ALSScriptureFeatureName::FOOTNOTE_CALLER_TYPE, "FOOTNOTE_CALLER_TYPE"},
        {ALSScriptureFeatureName::FOOTNOTE_CALLER_SYMBOL, "FOOTNOTE_CALLER_SYMBOL"},
        {ALSScriptureFeatureName::CROSSREF_CALLER_TYPE, "CROSSREF_CALLER_TYPE"},
        {ALSScriptureFeatureName::CROSSREF_CALLER_SYMBOL, "CROSSREF_CALLER_SYMBOL"},
        {ALSScriptureFeatureName::EPUB_TOC_BOOK_NAMES, "EPUB_TOC_BOOK_NAMES"},
        {ALSScriptureFeatureName::EPUB_TOC_CHAPTER_NUMBERS, "EPUB_TOC_CHAPTER_NUMBERS"},
        {ALSScriptureFeatureName::EPUB_TOC_SECTION_HEADINGS, "EPUB_TOC_SECTION_HEADINGS"},
        {ALSScriptureFeatureName::EXPORT_HTML_AUDIO_PATH_TYPE, "EXPORT_HTML_AUDIO_PATH_TYPE"},
        {ALSScriptureFeatureName::EXPORT_HTML_AUDIO_PATH, "EXPORT_HTML_AUDIO_PATH"},
        {ALSScriptureFeatureName::SETTINGS_BOOK_SELECTION, "SETTINGS_BOOK_SELECTION"},
        {ALSScriptureFeatureName::SETTINGS_RED_LETTERS, "SETTINGS_RED_LETTERS"},
        {ALSScriptureFeatureName::SETTINGS_VERSE_NUMBERS, "SETTINGS_VERSE_NUMBERS"},
        {ALSScriptureFeatureName::SETTINGS_VERSE_LAYOUT, "SETTINGS_VERSE_LAYOUT"},
        {ALSScriptureFeatureName::SETTINGS_VERSE_SELECTION, "SETTINGS_VERSE_SELECTION"},
        {ALSScriptureFeatureName::SETTINGS_AUDIO_HIGHLIGHT_PHRASE, "SETTINGS_AUDIO_HIGHLIGHT_PHRASE"},
        {ALSScriptureFeatureName::SETTINGS_AUDIO_SPEED, "SETTINGS_AUDIO_SPEED"},
        {ALSScriptureFeatureName::SETTINGS_AUDIO_AUTOMATIC_DOWNLOAD, "SETTINGS_AUDIO_AUTOMATIC_DOWNLOAD"},
        {ALSScriptureFeatureName::STORY_IMAGE_MAX_HEIGHT, "STORY_IMAGE_MAX_HEIGHT"},
        {ALSScriptureFeatureName::LAYOUT_SHOW_CONFIG_BUTTON, "LAYOUT_SHOW_CONFIG_BUTTON"},
    };
    EXPECT_EQ(constants.size(), 66u);
    expectSpelledByRule(constants,
                        {{"BOOK_SELECTION", "book-select"},
                         {"CHAPTER_NUMBER_POSITION", "chapter-number-format"},
                         {"SHOW_CHAPTER_ON_APP_BAR", "show-chapter-number-on-app-bar"},
                         {"SHOW_BORDER_INTRODUCTION", "show-border-intro"}},
                        lowerWithHyphens);
}

TEST(ALSScripturePrefs, keysAreDistinctAndTheDownloadModeKeyDiffersFromTheCommonOne) {
    const std::vector<std::string_view> keys = {
        ALSScripturePrefs::PREF_CURRENT_BOOK,
        ALSScripturePrefs::PREF_CURRENT_CHAPTER,
        ALSScripturePrefs::PREF_BOOK_SELECTION,
        ALSScripturePrefs::PREF_RED_LETTERS,
        ALSScripturePrefs::PREF_VERSE_NUMBERS,
        ALSScripturePrefs::PREF_VERSE_LAYOUT,
        ALSScripturePrefs::PREF_VERSE_SELECTION,
        ALSScripturePrefs::PREF_INTERFACE_LANGUAGE,
        ALSScripturePrefs::PREF_AUDIO_HIGHLIGHT_PHRASE,
        ALSScripturePrefs::PREF_AUDIO_SPEED,
        ALSScripturePrefs::PREF_AUDIO_DOWNLOAD_MODE,
        ALSScripturePrefs::PREF_CURRENT_CONTENTS_FONT_SIZE,
        ALSScripturePrefs::PREF_CURRENT_LAYOUT,
        ALSScripturePrefs::PREF_LAYOUT_SINGLE_BC,
        ALSScripturePrefs::PREF_LAYOUT_TWO_PANE_BC1,
        ALSScripturePrefs::PREF_LAYOUT_TWO_PANE_BC2,
        ALSScripturePrefs::PREF_LAYOUT_TWO_PANE_SIZE_PORTRAIT,
        ALSScripturePrefs::PREF_LAYOUT_TWO_PANE_SIZE_LANDSCAPE,
        ALSScripturePrefs::PREF_LAYOUT_VERSE_BY_VERSE_BC1,
        ALSScripturePrefs::PREF_LAYOUT_VERSE_BY_VERSE_BC2,
        ALSScripturePrefs::PREF_LAYOUT_VERSE_BY_VERSE_BC3,
    };
    EXPECT_EQ(keys.size(), 21u);
    EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), keys.size());
    EXPECT_EQ(ALSScripturePrefs::PREF_CURRENT_BOOK, "book");
    EXPECT_EQ(ALSScripturePrefs::PREF_LAYOUT_TWO_PANE_SIZE_LANDSCAPE, "layout-two-pane-size-landscape");
    EXPECT_EQ(ALSScripturePrefs::PREF_AUDIO_DOWNLOAD_MODE, "audio-download-mode");
    EXPECT_EQ(ALCCommonPrefs::PREF_AUDIO_DOWNLOAD_MODE, "audio-auto-download");
    EXPECT_EQ(ALSScripturePrefs::PREF_CURRENT_FONT_SIZE, "font-size");
    EXPECT_EQ(ALSScripturePrefs::PREF_INTERFACE_LANGUAGE, ALCCommonPrefs::PREF_INTERFACE_LANGUAGE);
}
