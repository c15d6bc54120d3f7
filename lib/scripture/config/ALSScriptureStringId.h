/*
 * Collects the ids by which interface strings are looked up, on top of the inherited common ids.
 * The constants hold ids, not text to show: a screen has to pass one through a translation lookup
 * first. Ids are written with underscores and capitals, unlike the lower-case, hyphenated feature
 * names and preference keys, and string_view comparison is case-sensitive. All these holders use
 * the same type, so the compiler does not notice an id passed where a feature name is wanted.
 */
#pragma once

#include "common/config/ALCCommonStringId.h"

#include <string_view>

// Ids of the interface strings of the scripture app; the common ids are
// reachable through this holder too.
class ALSScriptureStringId : public ALCCommonStringId {
public:
    // Deleted as in the other name holders; the ids are reached through the class name alone.
    ALSScriptureStringId() = delete;

    // The chapter introduction has two ids, a title and a symbol, so each can be translated
    // separately.
    static constexpr std::string_view CHAPTER_INTRODUCTION_TITLE = "Chapter_Introduction_Title";
    static constexpr std::string_view CHAPTER_INTRODUCTION_SYMBOL = "Chapter_Introduction_Symbol";
    static constexpr std::string_view MENU_CONTENTS = "Menu_Contents";
    static constexpr std::string_view MENU_LAYOUT = "Menu_Layout";
    static constexpr std::string_view MENU_HISTORY = "Menu_History";
    static constexpr std::string_view SELECTOR_BOOK = "Selector_Book";
    static constexpr std::string_view SELECTOR_CHAPTER = "Selector_Chapter";
    static constexpr std::string_view SELECTOR_VERSE = "Selector_Verse";
    // The text is just "Search", without the "Button" of the constant, whereas the cancel and
    // again buttons below keep it in theirs.
    static constexpr std::string_view SEARCH_BUTTON = "Search";
    static constexpr std::string_view SEARCH_TEXT_HINT = "Search_Text_Hint";
    static constexpr std::string_view SEARCH_MATCH_WHOLE_WORDS = "Search_Match_Whole_Words";
    static constexpr std::string_view SEARCH_MATCH_ACCENTS = "Search_Match_Accents";
    static constexpr std::string_view SEARCH_SEARCHING = "Search_Searching";
    static constexpr std::string_view SEARCH_NUMBER_FOUND = "Search_Number_Found";
    static constexpr std::string_view SEARCH_NO_MATCHES_FOUND = "Search_No_Matches_Found";
    static constexpr std::string_view SEARCH_CANCEL_BUTTON = "Search_Cancel_Button";
    static constexpr std::string_view SEARCH_AGAIN_BUTTON = "Search_Again_Button";
    // ALSScriptureFeatureName has constants of this same name for bookmarks, highlights and notes,
    // with other texts: there it is "annotation-bookmarks", here "Annotation_Bookmarks". Always
    // qualify the name with the intended class.
    static constexpr std::string_view ANNOTATION_BOOKMARKS = "Annotation_Bookmarks";
    static constexpr std::string_view ANNOTATION_HIGHLIGHTS = "Annotation_Highlights";
    // Adding and editing a note have an id each, and both are distinct from the general menu entry
    // "Annotation_Menu_Edit".
    static constexpr std::string_view ANNOTATION_NOTE_ADD = "Annotation_Note_Add";
    static constexpr std::string_view ANNOTATION_NOTE_EDIT = "Annotation_Note_Edit";
    static constexpr std::string_view ANNOTATION_NOTES = "Annotation_Notes";
    static constexpr std::string_view ANNOTATION_MENU_VIEW = "Annotation_Menu_View";
    static constexpr std::string_view ANNOTATION_MENU_EDIT = "Annotation_Menu_Edit";
    static constexpr std::string_view ANNOTATION_MENU_DELETE = "Annotation_Menu_Delete";
    static constexpr std::string_view ANNOTATION_MENU_SHARE = "Annotation_Menu_Share";
    static constexpr std::string_view ANNOTATION_SORT_ORDER_REFERENCE = "Annotation_Sort_Order_Reference";
    static constexpr std::string_view ANNOTATION_SORT_ORDER_DATE = "Annotation_Sort_Order_Date";
    static constexpr std::string_view ANNOTATION_SORT_ORDER_COLOR = "Annotation_Sort_Order_Color";
    // An id with a further suffix belongs to the setting whose id it extends: "_List" and "_Grid"
    // name the choices for book selection, as "_Paragraphs" and "_One_Per_Line" do for the verse
    // layout.
    static constexpr std::string_view SETTINGS_BOOK_SELECTION = "Settings_Book_Selection";
    static constexpr std::string_view SETTINGS_BOOK_SELECTION_LIST = "Settings_Book_Selection_List";
    static constexpr std::string_view SETTINGS_BOOK_SELECTION_GRID = "Settings_Book_Selection_Grid";
    static constexpr std::string_view SETTINGS_RED_LETTERS = "Settings_Red_Letters";
    static constexpr std::string_view SETTINGS_RED_LETTERS_SUMMARY = "Settings_Red_Letters_Summary";
    // Has no "_Summary" companion here, unlike red letters and phrase highlighting, so a summary
    // id cannot be formed by adding the suffix to just any setting.
    static constexpr std::string_view SETTINGS_VERSE_NUMBERS = "Settings_Verse_Numbers";
    static constexpr std::string_view SETTINGS_VERSE_LAYOUT = "Settings_Verse_Layout";
    static constexpr std::string_view SETTINGS_VERSE_LAYOUT_PARAGRAPHS = "Settings_Verse_Layout_Paragraphs";
    static constexpr std::string_view SETTINGS_VERSE_LAYOUT_ONE_PER_LINE = "Settings_Verse_Layout_One_Per_Line";
    static constexpr std::string_view SETTINGS_VERSE_SELECTION = "Settings_Verse_Selection";
    static constexpr std::string_view SETTINGS_AUDIO_HIGHLIGHT_PHRASE = "Settings_Audio_Highlight_Phrase";
    static constexpr std::string_view SETTINGS_AUDIO_HIGHLIGHT_PHRASE_SUMMARY = "Settings_Audio_Highlight_Phrase_Summary";
    static constexpr std::string_view SONG_LIST_BY_NUMBER = "Song_List_By_Number";
    static constexpr std::string_view SONG_LIST_BY_TITLE = "Song_List_By_Title";
    // "DBT" stays in capitals within the text, as do the endings of the three book group ids that
    // follow; a lookup with "Dbt" would not match.
    static constexpr std::string_view AUDIO_FAIL_DBT_LOCATION = "Audio_Fail_DBT_Location";
    static constexpr std::string_view BOOK_GROUP_OT = "Book_Group_OT";
    static constexpr std::string_view BOOK_GROUP_NT = "Book_Group_NT";
    static constexpr std::string_view BOOK_GROUP_DC = "Book_Group_DC";
    static constexpr std::string_view LAYOUT_SINGLE_PANE = "Layout_Single_Pane";
    static constexpr std::string_view LAYOUT_TWO_PANE = "Layout_Two_Pane";
    // The text says "Layout_Interlinear" although the constant says verse by verse. Translations
    // are keyed by the text, so building the id from the layout's name would miss them.
    static constexpr std::string_view LAYOUT_VERSE_BY_VERSE = "Layout_Interlinear";
    static constexpr std::string_view EDITOR_INSERT = "Editor_Insert";
    static constexpr std::string_view EDITOR_INSERT_PARAGRAPH = "Editor_Insert_Paragraph";
    static constexpr std::string_view EDITOR_INSERT_POETRY = "Editor_Insert_Poetry";
    // Note the inner capital in "SubHeading", which the constant's own spelling does not reveal.
    static constexpr std::string_view EDITOR_INSERT_SUBHEADING = "Editor_Insert_SubHeading";
    static constexpr std::string_view EDITOR_INSERT_FOOTNOTE = "Editor_Insert_Footnote";
    static constexpr std::string_view EDITOR_INSERT_OTHER = "Editor_Insert_Other";
};
