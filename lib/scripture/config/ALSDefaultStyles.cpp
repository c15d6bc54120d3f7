/*
 * Holds the table of default styles, where each row is marked with the app kinds and the
 * configuration levels it is meant for, and feeds its rows into an ALCStyles object. Filling walks
 * the whole table and then adds the settings styles, while restoring one style walks the table
 * again and picks rows by name. Both paths go through addDefaultStyle, which checks the index,
 * filters by kind and decodes the levels, so they treat a row alike. Row order carries meaning,
 * because a heading row is tied to its group only by standing in front of it.
 */
#include "scripture/config/ALSDefaultStyles.h"

#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyleLevel.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "scripture/config/ALSStyleName.h"

#include <cstddef>
#include <set>
#include <string>

namespace {

using vellumry::AppKinds;
using N = ALSStyleName;

// The rows of the table are marked either BOTH or QVT. A heading's mark covers every row of its
// group: under a QVT heading such as "Footnotes" each row is QVT as well. Keep to this when adding
// rows. A BOTH row placed under "Footnotes" would, for a kind that QVT does not include, be added
// without its own heading and so end up behind the rows of "Formatting". The levels follow the
// same pattern, as a heading has at least the levels of the rows below it.
constexpr AppKinds BOTH = AppKinds::BOTH;
// Rows with this mark are passed over without a message for a kind it does not include, so a name
// that stands in the table may still be absent from a filled ALCStyles. The poetry rows show the
// split: "div.q" is marked BOTH, while "div.q-v" and "div.q-vv", for lines that start with a verse
// number of one or two digits, are QVT. Their text-indent goes from -15% to -18% and -19%, which
// pulls the first line further left the wider the number is.
constexpr AppKinds QVT = AppKinds::QVT;
// The category is written in each row and is not worked out from the style's name. Search shows
// why it can't be: SEARCH_BUTTON and the other SEARCH_ constants are UI rows, while
// "div.search-result-block" is a TEXT row. In the table the UI groups all come before the TEXT
// groups, so a new group belongs in the matching half to keep the categories together.
constexpr std::string_view UI = ALCStyle::SC_UI;
// Apart from the headings, with their empty names, and two rows named by ALSStyleName constants,
// the names in this category are spelled out as CSS selectors, such as "div.q2" or
// "a.contents-link :hover". The name is also the key that restoreToDefaults compares character by
// character. Respelling one, even by a space, therefore makes it a different style, and a style
// stored under the old spelling can no longer be restored from the table.
constexpr std::string_view TEXT = ALCStyle::SC_TEXT;

// Decodes the levels column of a row. Only the presence of a letter counts, not its position:
// "A--" gives the app level, "AC-" the app and book collection levels, and "ACB" all three. The
// dashes just keep the column aligned. Any other character is ignored without a message, so a slip
// such as a lower-case "a--" gives an empty set and not an error.
std::set<ALCStyleLevel> levelsOf(std::string_view levels) {
    // Collecting into a set makes the result independent of how the text is written: "ACB" and
    // "BCA" give equal sets, and a repeated letter changes nothing. An empty text leaves the set
    // empty.
    std::set<ALCStyleLevel> set;
    // The comparison has to be with npos, not with zero or as a truth value, because the 'A' of
    // the table's rows is found at position 0. The three tests are independent and not an else-if
    // chain, since one row can name several levels: "AC-" passes this test and the next and fails
    // the last.
    if (levels.find('A') != std::string_view::npos) {
        // Every row of the table contains an 'A', so each default style has at least the app
        // level; the other two letters only widen it.
        set.insert(ALCStyleLevel::APP_LEVEL);
    }
    // 'C' stands for the book collection and 'B', tested below, for the single book, which are
    // easy to mix up because both names begin with "book". The book button rows use "AC-": they
    // have the collection level but not the book level, whereas the chapter button has both.
    if (levels.find('C') != std::string_view::npos) {
        set.insert(ALCStyleLevel::BOOK_COLLECTION_LEVEL);
    }
    // In the table 'B' appears only together with 'C'. The code does not require that: "A-B" would
    // decode to the app and book levels with the collection level left out, so the pairing is a
    // habit of the table and has to be kept there if it matters to a reader of the levels.
    if (levels.find('B') != std::string_view::npos) {
        set.insert(ALCStyleLevel::BOOK_LEVEL);
    }
    // The set is built anew for each row that passes the kind filter and is handed straight on to
    // applyDefaultStyle; nothing is cached between rows.
    return set;
}

} // namespace

// clang-format off
const std::array<ALSDefaultStyles::StyleRow, 299> ALSDefaultStyles::DEFAULT_STYLES = {{
    // kinds, levels, category, name, description, declarations
    {BOTH, "A--", UI, "", "Main", ""},
    {BOTH, "A--", UI, N::UI_BACKGROUND, "Main Background Color", "background-color: BackgroundColor;"},
    {BOTH, "A--", UI, N::UI_DIALOG, "Dialog Box", "background-color: DialogBackgroundColor;"},
    {BOTH, "A--", UI, N::UI_DIALOG_BUTTON, "Dialog Box Button", "color: DialogButtonColor;"},
    {BOTH, "A--", UI, N::UI_MENU, "Menu", "font-weight: normal; font-size: 18sp;"},
    {BOTH, "A--", UI, N::UI_MESSAGE_BOX, "Message Box", "font-weight: normal;"},
    {BOTH, "A--", UI, N::UI_SHARE_BUTTON, "Share Button", "color: ShareButtonTextColor; background-color: ShareButtonColor; text-transform: uppercase;"},

    {BOTH, "A--", UI, "", "Toolbars", ""},
    {BOTH, "A--", UI, N::UI_ACTION_BAR, "App Toolbar", "background-color: ActionBarColor;"},
    {BOTH, "A--", UI, N::UI_AUDIO_BAR, "Audio Toolbar", "background-color: AudioBarColor;"},
    {BOTH, "A--", UI, N::UI_AUDIO_BAR_ICON, "Audio Toolbar Icon", "color: AudioBarIconColor;"},
    {BOTH, "A--", UI, N::UI_TEXT_SELECT_BAR, "Text Selection Toolbar", "background-color: TextSelectionBarColor;"},
    {BOTH, "A--", UI, N::UI_TEXT_SELECT_BAR_ICON, "Text Selection Toolbar Icon", "color: TextSelectionBarIconColor;"},
    {BOTH, "A--", UI, N::UI_STATUS_BAR, "Status Bar", "background-color: StatusBarColor;"},
    {BOTH, "A--", UI, N::UI_SCREEN_TITLE, "Screen Title on app bar", "font-size:18sp; font-weight:bold; color:white;"},
    {BOTH, "A--", UI, N::UI_CONTENTS_TITLE, "Contents Title on app bar", "font-family: font1; font-size:19sp; font-weight:bold; color:white;"},

    {BOTH, "A--", UI, "", "Drawer", ""},
    {BOTH, "A--", UI, N::UI_DRAWER, "Drawer", "background-color: DrawerBackgroundColor;"},
    {BOTH, "A--", UI, N::UI_DRAWER_ITEM_TEXT, "Drawer Item Text", "color: DrawerItemTextColor;"},
    {BOTH, "A--", UI, N::UI_DRAWER_ITEM_ICON, "Drawer Item Icon", "color: DrawerItemIconColor;"},

    {BOTH, "A--", UI, "", "Layouts", ""},
    {QVT,  "A--", UI, N::UI_PANE1, "Pane 1", "background-color: Pane1BackgroundColor;"},
    {QVT,  "A--", UI, N::UI_PANE2, "Pane 2", "background-color: Pane2BackgroundColor;"},
    {QVT,  "A--", UI, N::UI_PANE1_NAME, "Pane 1 Name", "color: Pane1NameTextColor; background-color: Pane1BackgroundColor; border-color: PaneNameBorderColor;"},
    {QVT,  "A--", UI, N::UI_PANE2_NAME, "Pane 2 Name", "color: Pane2NameTextColor; background-color: Pane2BackgroundColor; border-color: PaneNameBorderColor;"},
    {QVT,  "A--", UI, N::UI_PANE_SEPARATOR_LINE, "Pane Separator Line", "color: PaneSeparatorColor; width: 2dp;"},
    {QVT,  "A--", UI, N::UI_PANE_SEPARATOR_HANDLE, "Pane Separator Handle", "color: PaneSeparatorHandleColor; width: 12dp; height: 60dp;"},
    {QVT,  "A--", UI, N::UI_PANE_SEPARATOR_HANDLE_GRIP, "Pane Separator Handle Grip", "color: PaneSeparatorHandleGripColor;"},
    {QVT,  "A--", UI, N::UI_LAYOUTS_TABS, "Layouts Config Tabs", "color: ActionBarColor; background-color: DialogBackgroundColor;"},
    {QVT,  "A--", UI, N::UI_LAYOUTS_TITLE, "Layouts Config Title", "color: TextColor; font-weight: bold;"},
    {QVT,  "A--", UI, N::UI_LAYOUTS_NUMBER, "Layouts Config Number", "color: TextColor; font-weight: normal;"},
    {QVT,  "A--", UI, N::UI_LAYOUTS_SELECTOR, "Layouts Config Selector", "color: TextColor; font-weight: normal;"},

    {BOTH, "ACB", UI, "", "Selectors", ""},
    {BOTH, "ACB", UI, N::UI_BOOK_SELECTOR, "Book Selector", "font-size:20sp; font-weight:bold; color:white;"},
    {BOTH, "ACB", UI, N::UI_CHAPTER_SELECTOR, "Chapter Selector", "font-size:20sp; font-weight:bold; color:white;"},
    {QVT,  "ACB", UI, N::UI_SELECTOR_TABS, "Selector Tabs", "color:white; background-color:ActionBarColor;"},
    {BOTH, "AC-", UI, N::UI_BOOK_BUTTON_LIST, "Book Button (List)", "font-size:23sp; color:BookButtonTextColor; background-color:BookListDefaultColor; height:50dp;"},
    {BOTH, "AC-", UI, N::UI_BOOK_BUTTON_GRID, "Book Button (Grid)", "font-size:16sp; font-weight:normal; color:BookButtonTextColor; background-color:BookButtonDefaultColor; width:50dp; height:50dp;"},
    {BOTH, "AC-", UI, N::UI_BOOK_GROUP_TITLE, "Book Group Title", "font-size:16sp; font-weight:bold; color:BookButtonTextColor; height:30dp;"},
    {BOTH, "ACB", UI, N::UI_CHAPTER_BUTTON, "Chapter Button", "font-size:18sp; font-weight:normal; color:ChapterButtonTextColor; background-color:ChapterButtonColor; width:50dp; height:50dp;"},
    {BOTH, "ACB", UI, N::UI_CHAPTER_INTRO_BUTTON, "Chapter Intro Button", "font-size:16sp; font-weight:normal; color:ChapterButtonTextColor; background-color:ChapterButtonIntroColor; height:35dp;"},
    {QVT,  "ACB", UI, N::UI_VERSE_BUTTON, "Verse Button", "font-size:18sp; font-weight:normal; color:ChapterButtonTextColor; background-color:ChapterButtonColor; width:50dp; height:50dp;"},

    {BOTH, "AC-", UI, "", "Search", ""},
    {BOTH, "AC-", UI, N::SEARCH_ENTRY_TEXT, "Search Entry Text", "font-size:22sp; color:SearchTextColor;"},
    {BOTH, "A--", UI, N::SEARCH_BUTTON, "Search Button", "font-size:18sp; color:SearchButtonTextColor; background-color:SearchButtonColor; "},
    {BOTH, "A--", UI, N::SEARCH_CHECKBOX, "Search Checkbox", "font-size:18sp; color:TextColor;"},
    {BOTH, "A--", UI, N::SEARCH_INPUT_BUTTONS, "Search Input Buttons", "font-family:font1; font-size:22sp; font-weight:bold; color:SearchButtonTextColor; background-color:SearchButtonColor; width:30dp; height:35dp;"},
    {BOTH, "A--", UI, N::SEARCH_RESULTS_REFERENCE, "Search Results Reference", "font-family:font1; font-size:20sp; font-weight:bold; color:TitlesColor; "},
    {BOTH, "A--", UI, N::SEARCH_RESULTS_CONTEXT, "Search Results Context", "font-family:font1; font-size:19sp; color:TextColor;"},
    {BOTH, "A--", UI, N::SEARCH_PROGRESS_LABEL, "Search Progress Label", "font-size:18sp; color:TextColor;"},
    {BOTH, "A--", UI, N::SEARCH_INFO_PANEL, "Search Info Panel", "font-size:13sp; color:TextColor;"},
    {BOTH, "A--", UI, N::SEARCH_PROGRESS_BUTTON, "Search Progress Button", "font-size:22sp; color:SearchProgressButtonTextColor; background-color:SearchProgressButtonColor; "},

    {BOTH, "ACB", UI, "", "Song Lists", ""},
    {BOTH, "ACB", UI, N::UI_SONG_NUMBER, "Song Number", "font-size:22sp; font-weight:bold; color:TextColor; "},
    {BOTH, "ACB", UI, N::UI_SONG_TITLE, "Song Title", "font-size:20sp; color:TextColor; "},
    {BOTH, "ACB", UI, N::UI_SONG_TABS, "Song Tabs", "color:white; background-color:ActionBarColor;"},
    {BOTH, "ACB", UI, N::UI_SONG_BORDER, "Song Item Border", "background-color:DividerColor;"},

    {BOTH, "ACB", TEXT, "", "Body", ""},
    {BOTH, "ACB", TEXT, "body", "Body", "font-family:font1; direction:ltr; font-size:20px; font-weight:normal; font-style:normal; color:TextColor; margin-top:16px; margin-bottom:10px;"},
    {BOTH, "ACB", TEXT, "body.single", "Body (single language)", "margin-left:5%; margin-right:5%; margin-bottom:60px;"},
    {BOTH, "ACB", TEXT, "body.verse-by-verse", "Body (verse-by-verse)", "margin-left:5%; margin-right:5%; margin-bottom:60px;"},
    {BOTH, "A--", TEXT, "body.about", "About Box", "margin-left:4%; margin-right:4%; color:TextColor; background-color:BackgroundColor;"},
    {QVT,  "ACB", TEXT, "body.scrpopup", "Scripture Popup", "margin-left:4%; margin-right:4%; color:TextColor; background-color:FootnoteBackgroundColor; margin-top:8px;"},
    {BOTH, "ACB", TEXT, "body.story", "Story Page", "margin-left:5%; margin-right:5%; color:TextColor; background-color:BackgroundColor; margin-top:2px; margin-bottom:60px;"},
    {BOTH, "ACB", TEXT, "body.glossary", "Glossary Popup", "margin-left:4%; margin-right:4%; margin-top:4px; background-color:FootnoteBackgroundColor;"},

    {BOTH, "ACB", TEXT, "", "Links", ""},
    {BOTH, "ACB", TEXT, "a:link", "Link", "color:LinkColor; font-style:inherit; text-decoration:underline;"},
    {QVT,  "ACB", TEXT, "a.verse-link", "Verse Number Link", "text-decoration:none;"},
    {BOTH, "ACB", TEXT, "a.audio-link", "Audio Clip Link", "text-decoration:underline;"},
    {BOTH, "ACB", TEXT, "a.web-link", "Web Link", "text-decoration:underline;"},
    {BOTH, "ACB", TEXT, "a.email-link", "Email Link", "text-decoration:underline;"},
    {BOTH, "ACB", TEXT, "a.tel-link", "Telephone Number Link", "text-decoration:underline;"},
    {BOTH, "ACB", TEXT, N::TEXT_HIGHLIGHTING, "Audio Highlighting", "background-color:TextHighlightColor;"},

    {BOTH, "ACB", TEXT, "", "Numbers", ""},
    {BOTH, "ACB", TEXT, "div.c", "Chapter Number", "text-align:left; color:TitlesColor; font-size:140%; font-weight:bold;"},
    {QVT,  "ACB", TEXT, "div.c-drop", "Chapter Number", "float: left; position: relative; padding-right: 0.3em; text-indent: 0; color:TitlesColor; font-size:150%; font-weight:bold; font-style:normal;"},
    {BOTH, "ACB", TEXT, "div.cl", "Chapter Title", "text-align:left; color:TitlesColor; font-size:110%; font-weight:bold;"},
    {QVT,  "ACB", TEXT, "span.v", "Verse Number", "color:VerseNumberColor; font-size:70%; position: relative; top: -0.4em;"},
    {QVT,  "ACB", TEXT, "span.vsp", "Space after Verse Number", "font-size:50%;"},
    {QVT,  "ACB", TEXT, "span.va", "Alternate Verse Number", "color:VerseNumberColor; font-style:italic; font-size:70%; position: relative; top: -0.4em;"},

    {BOTH, "ACB", TEXT, "", "Headings", ""},
    {BOTH, "ACB", TEXT, "div.s", "Section Heading 1", "text-align:center; padding-top:30px; padding-bottom:2px; color:TitlesColor; font-weight:bold; font-size:110%;"},
    {BOTH, "ACB", TEXT, "div.s2", "Section Heading 2", "text-align:center; padding-top:20px; padding-bottom:2px; color:TitlesColor; font-weight:bold; font-size:100%;"},
    {BOTH, "ACB", TEXT, "div.ms", "Major Section", "text-align:center; padding-top:30px; padding-bottom:8px; color:TitlesColor; font-weight:bold; font-size:120%;"},
    {BOTH, "ACB", TEXT, "div.ms2", "Major Section 2", "text-align:center; padding-top:30px; padding-bottom:8px; color:TitlesColor; font-weight:bold; font-size:110%;"},
    {BOTH, "ACB", TEXT, "div.r", "Parallel Passage Reference", "text-align:center; padding-bottom:2px; font-style:italic; font-size:90%;"},
    {BOTH, "ACB", TEXT, "div.r a", "Parallel Passage Ref Link", "color:TextColor;"},
    {BOTH, "ACB", TEXT, "div.sr", "Section Reference Range", "text-align:center; padding-bottom:2px; font-style:italic; font-size:90%;"},
    {BOTH, "ACB", TEXT, "div.mr", "Major Section Reference", "text-align:center; font-style:italic;"},
    {BOTH, "ACB", TEXT, "span.rq", "Inline Quotation Reference", "font-style:italic;"},
    {BOTH, "ACB", TEXT, "div.d", "Descriptive Title", "text-align:center; font-style:italic;"},
    {QVT,  "ACB", TEXT, "div.sp", "Speaker Identification", "padding-top:6px; font-style:italic;"},
    {BOTH, "ACB", TEXT, "div.mt", "Major Title 1", "text-align:center; color:TitlesColor; font-weight:bold; font-size:150%;"},
    {BOTH, "ACB", TEXT, "div.mt2", "Major Title 2", "text-align:center; color:TitlesColor; font-weight:bold; font-size:110%;"},
    {BOTH, "ACB", TEXT, "div.mt3", "Major Title 3", "text-align:center; color:TitlesColor; font-weight:bold; font-size:100%;"},
    {BOTH, "ACB", TEXT, "div.mt4", "Major Title 4", "text-align:center; color:TitlesColor; font-weight:bold; font-size:90%;"},
    {QVT,  "ACB", TEXT, "div.mte", "Major Title at Ending 1", "text-align:center; color:TitlesColor; font-weight:bold; font-size:150%;"},
    {QVT,  "ACB", TEXT, "div.mte2", "Major Title at Ending 2", "text-align:center; color:TitlesColor; font-weight:bold; font-size:110%;"},
    {QVT,  "ACB", TEXT, "div.mte3", "Major Title at Ending 3", "text-align:center; color:TitlesColor; font-weight:bold; font-size:100%;"},

    {BOTH, "ACB", TEXT, "", "Paragraphs", ""},
    {BOTH, "ACB", TEXT, "div.p", "Normal Paragraph", "padding-left:0%; padding-right:0%; padding-top:12px; text-indent:3%;"},
    {BOTH, "ACB", TEXT, "div.m", "Continuation (Margin) Paragraph", "padding-left:0%; padding-right:0%; padding-top:12px; text-indent:0;"},
    {QVT,  "ACB", TEXT, "div.po", "Opening of an epistle", "padding-left:0%; padding-right:0%; padding-top:12px; text-indent:0;"},
    {QVT,  "ACB", TEXT, "div.cls", "Closure of an epistle", "padding-left:0%; padding-right:0%; padding-top:12px; text-indent:0; text-align:right;"},
    {BOTH, "ACB", TEXT, "div.pc", "Centred Paragraph", "padding-left:0%; padding-right:0%; padding-top:12px; text-indent:0; text-align:center;"},
    {BOTH, "ACB", TEXT, "div.pmo", "Embedded Text Opening", "padding-left:5%; padding-right:5%; padding-top:12px; text-indent:0;"},
    {BOTH, "ACB", TEXT, "div.pm", "Embedded Text Paragraph", "padding-left:5%; padding-right:5%; padding-top:12px; text-indent:0;"},
    {BOTH, "ACB", TEXT, "div.pmc", "Embedded Text Closing", "padding-left:5%; padding-right:5%; padding-top:12px; text-indent:0;"},
    {BOTH, "ACB", TEXT, "div.pmr", "Embedded Text Refrain", "padding-left:0%; padding-right:0%; padding-top:6px; text-indent:0; text-align:right;"},
    {BOTH, "ACB", TEXT, "div.pr", "Right-aligned Paragraph", "padding-left:0%; padding-right:0%; padding-top:12px; text-indent:0; text-align:right;"},
    {BOTH, "ACB", TEXT, "div.pi", "Indented Paragraph 1", "padding-left:8%; padding-right:0%; padding-top:12px; text-indent:3%;"},
    {BOTH, "ACB", TEXT, "div.pi2", "Indented Paragraph 2", "padding-left:10%; padding-right:0%; padding-top:12px; text-indent:3%;"},
    {BOTH, "ACB", TEXT, "div.mi", "Intented Flush Left Paragraph", "padding-left:8%; padding-right:0%; padding-top:12px; text-indent:0;"},
    {QVT,  "ACB", TEXT, "div.lit", "Liturgical Note", "text-align:right;"},

    {BOTH, "ACB", TEXT, "", "Poetry", ""},
    {BOTH, "ACB", TEXT, "div.q", "Poetry Line 1", "padding-left:20%; padding-right:2%; text-indent:-15%;"},
    {QVT,  "ACB", TEXT, "div.q-v", "Poetry Line 1 (1-digit verse num)", "padding-left:20%; padding-right:2%; text-indent:-18%;"},
    {QVT,  "ACB", TEXT, "div.q-vv", "Poetry Line 1 (2-digit verse num)", "padding-left:20%; padding-right:2%; text-indent:-19%;"},
    {BOTH, "ACB", TEXT, "div.q2", "Poetry Line 2", "padding-left:20%; padding-right:2%; text-indent:-8%;"},
    {QVT,  "ACB", TEXT, "div.q2-v", "Poetry Line 2 (1-digit verse num)", "padding-left:20%; padding-right:2%; text-indent:-11%;"},
    {QVT,  "ACB", TEXT, "div.q2-vv", "Poetry Line 2 (2-digit verse num)", "padding-left:20%; padding-right:2%; text-indent:-13%;"},
    {BOTH, "ACB", TEXT, "div.q3", "Poetry Line 3", "padding-left:20%; padding-right:2%; text-indent:-5%;"},
    {QVT,  "ACB", TEXT, "div.q3-v", "Poetry Line 3 (1-digit verse num)", "padding-left:20%; padding-right:2%; text-indent:-8%;"},
    {QVT,  "ACB", TEXT, "div.q3-vv", "Poetry Line 3 (2-digit verse num)", "padding-left:20%; padding-right:2%; text-indent:-10%;"},
    {BOTH, "ACB", TEXT, "div.q4", "Poetry Line 4", "padding-left:20%; padding-right:2%; text-indent:-2%;"},
    {QVT,  "ACB", TEXT, "div.q4-v", "Poetry Line 4 (1-digit verse num)", "padding-left:20%; padding-right:2%; text-indent:-5%;"},
    {QVT,  "ACB", TEXT, "div.q4-vv", "Poetry Line 4 (2-digit verse num)", "padding-left:20%; padding-right:2%; text-indent:-7%;"},
    {BOTH, "ACB", TEXT, "div.qc", "Poetry Line Centred", "text-align:center;"},
    {BOTH, "ACB", TEXT, "div.qr", "Poetry Line Right", "text-align:right;"},
    {BOTH, "ACB", TEXT, "div.qm", "Embedded Text Poetic Line", "padding-left:20%; padding-right:2%; text-indent:-8%;"},
    {BOTH, "ACB", TEXT, "div.qm2", "Embedded Text Poetic Line 2", "padding-left:20%; padding-right:2%; text-indent:-5%;"},
    {QVT,  "ACB", TEXT, "div.qa", "Acrostic Heading", "text-align:center; font-style:italic;"},
    {QVT,  "ACB", TEXT, "div.qd", "Hebrew Note", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.qs", "Selah", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.qac", "Acrostic within Poetry", "font-weight: bold; font-style: italic;"},
    {BOTH, "ACB", TEXT, "div.b", "Blank Line", "padding-top:0px; line-height:60%;"},
    {QVT,  "ACB", TEXT, "div.sd", "Semantic division 1", "padding-top:1em;"},
    {QVT,  "ACB", TEXT, "div.sd2", "Semantic division 2", "padding-top:2em;"},
    {BOTH, "ACB", TEXT, "div.top-spacing", "Spacing at top of list or poetry", "padding-top:12px;"},

    {BOTH, "ACB", TEXT, "", "Lists", ""},
    {QVT,  "ACB", TEXT, "div.lh", "List header", "padding-left:0%; padding-right:0%; padding-top:12px; text-indent:3%;"},
    {BOTH, "ACB", TEXT, "div.li", "List entry 1", "padding-left:20%; text-indent:-15%;"},
    {QVT,  "ACB", TEXT, "div.li-v", "List entry 1 (1-digit verse num)", "padding-left:20%; text-indent:-18%;"},
    {QVT,  "ACB", TEXT, "div.li-vv", "List entry 1 (2-digit verse num)", "padding-left:20%; text-indent:-19%;"},
    {BOTH, "ACB", TEXT, "div.li2", "List entry 2", "padding-left:20%; text-indent:-8%;"},
    {QVT,  "ACB", TEXT, "div.li2-v", "List entry 2 (1-digit verse num)", "padding-left:20%; text-indent:-11%;"},
    {QVT,  "ACB", TEXT, "div.li2-vv", "List entry 2 (2-digit verse num)", "padding-left:20%; text-indent:-13%;"},
    {BOTH, "ACB", TEXT, "div.li3", "List entry 3", "padding-left:12%;"},
    {QVT,  "ACB", TEXT, "div.lf", "List footer", "padding-left:0%; padding-right:0%; padding-top:12px; text-indent:0;"},

    {QVT,  "ACB", TEXT, "", "Special Text", ""},
    {QVT,  "ACB", TEXT, "span.add", "Translator's Addition", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.bk", "Quoted Book Title", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.dc", "Deuterocanonical/LXX additions", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.lit", "Liturgical Note", "font-weight:bold;"},
    {QVT,  "ACB", TEXT, "span.nd", "Name of God", "font-variant:small-caps;"},
    {QVT,  "ACB", TEXT, "span.ord", "Ordinal number ending", "font-size:70%; position: relative; top: -0.4em;"},
    {QVT,  "ACB", TEXT, "span.pn", "Proper Name", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.qt", "Quoted Text", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.sig", "Signature of author", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.sls", "Text based on secondary language", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.tl", "Transliterated words", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.k", "Keyword", "font-weight:bold;"},
    {QVT,  "ACB", TEXT, "span.wj", "Words of Jesus", "color:red;"},
    {QVT,  "ACB", TEXT, "span.vp", "Published Verse Number", "color:VerseNumberColor; font-size:80%;"},

    {BOTH, "ACB", TEXT, "", "Formatting", ""},
    {BOTH, "ACB", TEXT, "span.em", "Emphasis", "font-style:italic;"},
    {BOTH, "ACB", TEXT, "span.bd", "Bold", "font-weight:bold;"},
    {BOTH, "ACB", TEXT, "span.it", "Italic", "font-style:italic;"},
    {BOTH, "ACB", TEXT, "span.bdit", "Bold Italic", "font-weight:bold; font-style:italic;"},
    {BOTH, "ACB", TEXT, "span.ul", "Underline", "text-decoration:underline;"},
    {BOTH, "ACB", TEXT, "span.sc", "Small Caps", "font-variant:small-caps;"},
    {BOTH, "ACB", TEXT, "span.no", "Normal Text", "font-style:normal; font-weight:normal; font-variant:normal;"},

    {QVT,  "ACB", TEXT, "", "Footnotes", ""},
    {QVT,  "ACB", TEXT, "span.fr", "Footnote Reference", "font-weight:bold;"},
    {QVT,  "ACB", TEXT, "span.fk", "Footnote Keyword", "font-weight:bold;"},
    {QVT,  "ACB", TEXT, "span.fq", "Footnote Translation Quotation", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.fqa", "Footnote Alternative Translation", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.fl", "Footnote Label", "font-style:italic;"},
    {QVT,  "ACB", TEXT, "span.fv", "Footnote Verse Number", "color:VerseNumberColor; font-size:70%; font-style:normal; position: relative; top: -0.4em;"},
    {QVT,  "ACB", TEXT, "span.fw", "Footnote witness list", "font-style:normal;"},
    {QVT,  "ACB", TEXT, "body.footnote", "Footnote Popup", "margin-left:4%; margin-right:4%; background-color:FootnoteBackgroundColor;"},
    {QVT,  "ACB", TEXT, "span.glossary", "", ""},
    {QVT,  "ACB", TEXT, "span.footnote", "", "color:navy;"},

    {QVT,  "ACB", TEXT, "", "Cross References", ""},
    {QVT,  "ACB", TEXT, "span.xo", "Cross Reference Origin", "font-weight:bold;"},
    {QVT,  "ACB", TEXT, "span.xk", "Cross Reference Keyword", "font-weight:bold;"},
    {QVT,  "ACB", TEXT, "span.xta", "Cross Reference Extra Text", "font-style:normal;"},
    {QVT,  "ACB", TEXT, "body.crossref", "Cross Ref Popup", "margin-left:4%; margin-right:4%; background-color:FootnoteBackgroundColor;"},

    {BOTH, "ACB", TEXT, "", "Illustrations & Video", ""},
    {BOTH, "ACB", TEXT, "span.image", "Image", ""},
    {BOTH, "ACB", TEXT, "div.image-block", "Image Block", "text-align:center; padding-top:10px;"},
    {BOTH, "ACB", TEXT, "div.caption", "Image Caption", "text-align:center; padding-top:6px;"},
    {BOTH, "ACB", TEXT, "span.caption", "Image Caption", "font-style:italic; font-size:90%;"},
    {BOTH, "ACB", TEXT, "div.video-block", "Video Block", "text-align: center; padding-top: 1.0em; padding-bottom: 0.5em"},
    {BOTH, "A--", TEXT, "div.about-image-block", "Image Block (About)", "text-align:center; padding-top:10px; padding-bottom:10px;"},
    {BOTH, "A--", TEXT, "img.about-image", "Image (About)", "width: 50%;"},

    {BOTH, "ACB", TEXT, "", "Introductions", ""},
    {BOTH, "ACB", TEXT, "div.is", "Intro Section Heading", "text-align:center; padding-top:30px; padding-bottom:2px; color:TitlesColor; font-weight:bold; font-size:110%;"},
    {BOTH, "ACB", TEXT, "div.is2", "Intro Section Heading 2", "text-align:center; padding-top:20px; padding-bottom:2px; color:TitlesColor; font-weight:bold; font-size:110%;"},
    {BOTH, "ACB", TEXT, "div.imt", "Intro Major Title 1", "text-align:center; color:TitlesColor; font-weight:bold; font-size:130%;"},
    {BOTH, "ACB", TEXT, "div.imt2", "Intro Major Title 2", "text-align:center; color:TitlesColor; font-weight:bold; font-size:130%;"},
    {BOTH, "ACB", TEXT, "div.imte", "Intro Major Title Ending 1", "text-align:center; color:TitlesColor; font-weight:bold; font-size:130%;"},
    {BOTH, "ACB", TEXT, "div.imte2", "Intro Major Title Ending 2", "text-align:center; color:TitlesColor; font-weight:bold; font-size:130%;"},
    {BOTH, "ACB", TEXT, "div.iot", "Intro Outline Title", "text-align:left; color:TitlesColor; font-weight:bold;"},
    {BOTH, "ACB", TEXT, "span.ior", "Intro Outline Reference", "font-style:italic;"},
    {BOTH, "ACB", TEXT, "div.io", "Intro Outline Entry 1", "padding-left:4%;"},
    {BOTH, "ACB", TEXT, "div.io2", "Intro Outline Entry 2", "padding-left:6%;"},
    {BOTH, "ACB", TEXT, "div.io3", "Intro Outline Entry 3", "padding-left:8%;"},
    {BOTH, "ACB", TEXT, "div.iex", "Intro Explanatory Text", "padding-top:12px; font-style:italic;"},
    {BOTH, "ACB", TEXT, "div.ip", "Intro Paragraph", "padding-top:12px; text-indent:3%;"},
    {BOTH, "ACB", TEXT, "div.ipi", "Intro Paragraph Indented", "padding-left:8%; padding-right:0%; padding-top:12px; text-indent:3%;"},
    {BOTH, "ACB", TEXT, "div.ipr", "Intro Right-Aligned Paragraph", "padding-top:12px; text-align:right;"},
    {BOTH, "ACB", TEXT, "div.im", "Intro Flush Margin", "padding-top:12px; text-indent:0;"},
    {BOTH, "ACB", TEXT, "div.ili", "Intro List Item", "padding-top:8px; padding-left:5%;"},
    {BOTH, "ACB", TEXT, "div.iq", "Intro Poetic Line", "padding-left:5%; padding-top:12px; padding-right:2%;"},
    {BOTH, "ACB", TEXT, "div.ib", "Intro Blank Line", "padding-top:0px; line-height:60%;"},

    {BOTH, "ACB", TEXT, "", "Tables", ""},
    {BOTH, "ACB", TEXT, "table", "Table", "font-size:90%;"},
    {BOTH, "ACB", TEXT, "td.th1", "Table Heading 1", "text-align:left; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.th2", "Table Heading 2", "text-align:left; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.th3", "Table Heading 3", "text-align:left; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.th4", "Table Heading 4", "text-align:left; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.th5", "Table Heading 5", "text-align:left; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.th6", "Table Heading 6", "text-align:left; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.thr1", "Table Heading 1 Right Aligned", "text-align:right; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.thr2", "Table Heading 2 Right Aligned", "text-align:right; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.thr3", "Table Heading 3 Right Aligned", "text-align:right; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.thr4", "Table Heading 4 Right Aligned", "text-align:right; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.thr5", "Table Heading 5 Right Aligned", "text-align:right; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.thr6", "Table Heading 6 Right Aligned", "text-align:right; font-style:italic;"},
    {BOTH, "ACB", TEXT, "td.tc1", "Table Cell 1", "text-align:left;"},
    {BOTH, "ACB", TEXT, "td.tc2", "Table Cell 2", "text-align:left;"},
    {BOTH, "ACB", TEXT, "td.tc3", "Table Cell 3", "text-align:left;"},
    {BOTH, "ACB", TEXT, "td.tc4", "Table Cell 4", "text-align:left;"},
    {BOTH, "ACB", TEXT, "td.tc5", "Table Cell 5", "text-align:left;"},
    {BOTH, "ACB", TEXT, "td.tc6", "Table Cell 6", "text-align:left;"},
    {BOTH, "ACB", TEXT, "td.tcr1", "Table Cell 1 Right Aligned", "text-align:right;"},
    {BOTH, "ACB", TEXT, "td.tcr2", "Table Cell 2 Right Aligned", "text-align:right;"},
    {BOTH, "ACB", TEXT, "td.tcr3", "Table Cell 3 Right Aligned", "text-align:right;"},
    {BOTH, "ACB", TEXT, "td.tcr4", "Table Cell 4 Right Aligned", "text-align:right;"},
    {BOTH, "ACB", TEXT, "td.tcr5", "Table Cell 5 Right Aligned", "text-align:right;"},
    {BOTH, "ACB", TEXT, "td.tcr6", "Table Cell 6 Right Aligned", "text-align:right;"},

    {BOTH, "ACB", TEXT, "", "Highlighter Pens", ""},
    {BOTH, "ACB", TEXT, "div.hlp1", "Highlighter Pen 1", "background-color: HighlighterPenYellow; color: HighlighterPenTextColor;"},
    {BOTH, "ACB", TEXT, "div.hlp2", "Highlighter Pen 2", "background-color: HighlighterPenGreen; color: HighlighterPenTextColor;"},
    {BOTH, "ACB", TEXT, "div.hlp3", "Highlighter Pen 3", "background-color: HighlighterPenBlue; color: HighlighterPenTextColor;"},
    {BOTH, "ACB", TEXT, "div.hlp4", "Highlighter Pen 4", "background-color: HighlighterPenOrange; color: HighlighterPenTextColor;"},
    {BOTH, "ACB", TEXT, "div.hlp5", "Highlighter Pen 5", "background-color: HighlighterPenPink; color: HighlighterPenTextColor;"},
    {BOTH, "ACB", TEXT, "div.selected", "Selected Text", "border-bottom: 1px dotted; text-decoration: none;"},

    {BOTH, "ACB", TEXT, "", "Footers", ""},
    {BOTH, "ACB", TEXT, "div.footer", "Footer Box", "margin-top:1.5em; padding-top:12px; padding-bottom:12px; padding-left:12px; padding-right:12px; background-color:FooterBackgroundColor;"},
    {BOTH, "ACB", TEXT, "div.footer-line", "Footer Line", ""},
    {BOTH, "ACB", TEXT, "span.footer", "Footer Text", "font-size:80%;"},
    {BOTH, "ACB", TEXT, "span.ref", "Reference Title", "color:TitlesColor; font-weight:bold; font-size:90%;"},
    {BOTH, "ACB", TEXT, "span.reflink", "Reference Link", "white-space:nowrap;"},

    {BOTH, "A--", TEXT, "", "Contents", ""},
    {BOTH, "A--", TEXT, "body.contents", "Contents Page", "font-size:20px; margin-left:1%; margin-right:3%; background-color:ContentsBackgroundColor;"},
    {BOTH, "A--", TEXT, "div.contents-item-block", "Contents Item", "clear:both; overflow:hidden; margin-top:6px; margin-bottom:6px; padding-top:6px; padding-bottom:6px; padding-left:6px; padding-right:6px; box-shadow: 1px 1px 1px ContentsItemBlockShadowColor;"},
    {BOTH, "A--", TEXT, "div.contents-text-block", "Contents Text Block", "overflow:hidden;"},
    {BOTH, "A--", TEXT, "a.contents-link", "Contents Item Link", "display:block; text-decoration:none; color:ContentsTitleColor;"},
    {BOTH, "A--", TEXT, "a.contents-link-ref", "Contents Item (Reference)", "background-color:ContentsItemBlockRefColor;"},
    {BOTH, "A--", TEXT, "a.contents-link-screen", "Contents Item (Screen)", "background-color:ContentsItemBlockScreenColor;"},
    {BOTH, "A--", TEXT, "a.contents-link :hover", "Contents Item Link", "background-color:ContentsItemTouchColor;"},
    {BOTH, "A--", TEXT, N::CONTENTS_IMAGE_BLOCK, "Contents Image Block", "box-sizing:border-box; margin-right:12px; width:50%; height:auto; float:left; overflow:hidden;"},
    {BOTH, "A--", TEXT, "img.contents-image", "Contents Image", "width:100%; height:auto;"},
    {BOTH, "A--", TEXT, "div.contents-title", "Contents Item Title", "font-size:110%; font-weight:bold; color:ContentsTitleColor;"},
    {BOTH, "A--", TEXT, "div.contents-subtitle", "Contents Item Subtitle", "font-size:90%; padding-top:4px; color:ContentsSubtitleColor;"},
    {BOTH, "A--", TEXT, "div.contents-ref", "Contents Item Reference", "font-size:90%; font-style:italic; padding-top:4px; color:ContentsReferenceColor;"},

    {QVT,  "ACB", TEXT, "", "Verse by Verse", ""},
    {QVT,  "ACB", TEXT, "div.verse-block", "Verse Block", "padding-top: 0.5em;"},
    {QVT,  "ACB", TEXT, "div.verse-by-verse-block", "Verse-By-Verse Block", "padding-left: 5%; padding-bottom: 1em;"},
    {QVT,  "ACB", TEXT, "div.verse-by-verse-verse", "Verse-By-Verse Verse", "padding-top: 0.5em; "},
    {QVT,  "ACB", TEXT, "div.verse-by-verse-1", "Verse-By-Verse 1", "color: VerseByVerseColor1; "},
    {QVT,  "ACB", TEXT, "div.verse-by-verse-2", "Verse-By-Verse 2", "color: VerseByVerseColor2; "},

    {QVT,  "ACB", TEXT, "", "Annotations", ""},
    {QVT,  "A--", TEXT, "body.annotations", "Annotations Body", "margin-left:2%; margin-right:2%; margin-top:8px; color:TextColor; background-color:BackgroundColor;"},
    {QVT,  "A--", TEXT, "body.annotation-note", "Annotation Note Body", "margin-left:4%; margin-right:4%; margin-top:8px; color:TextColor; background-color:PopupBackgroundColor;"},
    {QVT,  "A--", TEXT, "div.annotation-item-block", "Annotation Item Block", "clear:both; overflow:hidden; margin-top:6px; margin-bottom:6px; padding-top:8px; padding-bottom:8px; padding-left:6px; padding-right:6px; background-color:AnnotationItemBackgroundColor; box-shadow: 1px 1px 1px DividerColor;"},
    {QVT,  "A--", TEXT, "div.annotation-item-color", "Annotation Item Color", "width:20px; height:20px; margin-top:4px; margin-left:4px; margin-right:4px;"},
    {QVT,  "A--", TEXT, "div.annotation-item-icon", "Annotation Item Icon", "width:24px; margin-left:2px; margin-right:2px;"},
    {QVT,  "A--", TEXT, "div.annotation-item-menu", "Annotation Item Menu", "margin-left:2px; margin-right:2px;"},
    {QVT,  "ACB", TEXT, "div.annotation-item-reference", "Annotation Item Reference", "font-family: font1; font-weight:bold; text-align: left;"},
    {QVT,  "ACB", TEXT, "div.annotation-item-text", "Annotation Item Text", "font-family: font1; font-weight:normal; text-align: left;"},
    {QVT,  "ACB", TEXT, "div.annotation-item-title", "Annotation Item Title", "font-family: font1; font-weight:normal; text-align: left;"},
    {QVT,  "A--", TEXT, "div.annotation-item-date", "Annotation Item Date", "font-size:80%; padding-top:4px; color:TextColor;"},
    {QVT,  "A--", TEXT, "div.annotation-edit-button", "Annotation Edit Button", "margin-left:4px; margin-right:4px;"},
    {QVT,  "ACB", TEXT, "img.annotation-note", "Note Image in text", "height:1em; vertical-align:middle;"},
    {QVT,  "ACB", TEXT, "img.annotation-bookmark", "Bookmark Image in text", "height:1em; vertical-align:middle;"},

    {QVT,  "ACB", TEXT, "", "History", ""},
    {QVT,  "A--", TEXT, "body.history", "History Body", "margin-left:2%; margin-right:2%; margin-top:8px; color:TextColor; background-color:BackgroundColor;"},
    {QVT,  "A--", TEXT, "div.history-item-block", "History Item Block", "clear:both; overflow:hidden; margin-top:6px; margin-bottom:6px; padding-top:8px; padding-bottom:8px; padding-left:6px; padding-right:6px; background-color:HistoryItemBackgroundColor; box-shadow: 1px 1px 1px DividerColor;"},
    {QVT,  "A--", TEXT, "div.history-item-book-collection", "History Item Book Collection", "font-size:80%; color:TitlesColor;"},
    {QVT,  "ACB", TEXT, "div.history-item-reference", "History Item Reference", "font-family: font1; font-weight:bold; text-align: left;"},
    {QVT,  "A--", TEXT, "div.history-item-date", "History Item Date", "font-size:80%; padding-top:4px; color:TextColor;"},

    {QVT,  "ACB", TEXT, "", "Search Results", ""},
    {QVT,  "A--", TEXT, "body.search-results", "Search Results Body", "margin-left:2%; margin-right:2%; margin-top:8px; color:TextColor; background-color:BackgroundColor;"},
    {QVT,  "A--", TEXT, "div.search-result-block", "Search Result Block", "padding-top:8px; padding-bottom:8px; border-bottom: 1px solid DividerColor;"},
    {QVT,  "ACB", TEXT, "div.search-result-reference", "Search Result Reference", "font-family: font1; font-weight:bold; text-align: left; color: TitlesColor;"},
    {QVT,  "ACB", TEXT, "div.search-result-context", "Search Result Context", "font-family: font1; font-weight:normal; text-align: left;"},
}};
// clang-format on

void ALSDefaultStyles::addDefaultStyles(ALCStyles& styles, vellumry::AppKind kind) {
    // Walks by index and not by row because addDefaultStyle takes a position in the table. The
    // calls follow table order, which puts each heading in front of its styles: index 0 is the
    // heading "Main", 1 to 6 are its styles, and 7 is the heading "Toolbars". Sorting the table or
    // running the loop backwards would tear headings and styles apart. Nothing is cleared
    // beforehand, so whatever `styles` already holds is still there when the first row arrives.
    for (std::size_t index = 0; index < DEFAULT_STYLES.size(); ++index) {
        // The result can be ignored, since the loop bound keeps the index inside the table and
        // false is returned only for an index outside it. A row meant for another kind does not
        // end the loop either; it is passed over and the next one follows. The cast loses nothing,
        // as the table's 299 positions fit easily into 32 bits.
        addDefaultStyle(styles, kind, static_cast<int32_t>(index));
    }
    // The settings styles come from a separate method, called once after the last table row. It
    // gets no kind, so unlike the rows above this step is not told which app it is filling.
    // restoreToDefaults does not make this call and searches DEFAULT_STYLES alone, so a settings
    // style can be restored there only if the table also has a row of its name.
    addDefaultSettingsStyles(styles);
}

// The index is a position in DEFAULT_STYLES as it stands, not a lasting identifier. Inserting one
// row into the "Main" group would move the "Toolbars" heading from 7 to 8, so an index should not
// be stored or written out as a constant; look the row up by name, as restoreToDefaults does. The
// position counts all rows, including headings and those of other kinds, and so does not match a
// position in the filled ALCStyles.
bool ALSDefaultStyles::addDefaultStyle(ALCStyles& styles, vellumry::AppKind kind, int32_t index) {
    // Valid indexes run from 0 to 298; -1 and 299 are both turned away. The negative test comes
    // first so that the cast to an unsigned type is made only for values it leaves unchanged.
    // Without the cast the second comparison would mix signed and unsigned operands.
    if (index < 0 || static_cast<std::size_t>(index) >= DEFAULT_STYLES.size()) {
        // A bad index is reported in the log and through the return value, not by an exception.
        // `styles` has not been touched at this point, so the caller can carry on with it as it
        // was. The text includes the rejected number, which helps to tell an off-by-one at the end
        // of the table from a negative value.
        vellumry::log::write("Invalid default style index: " + std::to_string(index));
        return false;
    }
    // The range check above is what makes this access valid, because operator[] of std::array does
    // no check of its own. The reference points into the constant table, so the row is not copied
    // and stays valid for the whole call.
    const StyleRow& row = DEFAULT_STYLES[static_cast<std::size_t>(index)];
    // Headings pass through the same filter as styles. For a kind that QVT does not include, the
    // heading "Footnotes" drops out along with all its rows, so no empty group is left behind. A
    // kind that is not included is an ordinary case here and is not logged.
    if (vellumry::includes(row.kinds, kind)) {
        // The arguments are not in the order of the table's columns: the table has category, name,
        // description, declarations, while this call passes the category after the declarations.
        // The first four are all texts, so a swapped pair could compile unnoticed. Heading rows
        // come through here too, with their title as the description and an empty name and
        // declarations. Only the empty name marks a heading: "span.glossary" has no description
        // and no declarations either, yet it is a style.
        applyDefaultStyle(styles, row.name, row.description, row.declarations, row.category, levelsOf(row.levels));
    }
    // True means that the index named a row, not that a style was added: a row filtered out by its
    // kind also ends here. A caller that needs to know whether `styles` changed has to look there
    // itself.
    return true;
}

// Brings back the default of one style by finding its name in the table and running the matching
// row through addDefaultStyle again. Of `style` only the name is read; its current declarations,
// category and levels play no part. A name that is not in the table, such as that of a style added
// by a user, matches nothing, and the method ends without a change and without a message. The kind
// should be the one the styles were filled with, since it decides again whether the row is
// applied.
void ALSDefaultStyles::restoreToDefaults(ALCStyles& styles, vellumry::AppKind kind, const ALCStyle& style) {
    // A heading has no name; matching it against the headings' empty names
    // would append every heading again.
    if (ALCStringUtils::isBlank(style.getName())) {
        // Leaves before the table is looked at, so for a heading the whole call has no effect on
        // `styles`. Nothing is logged and the caller gets no sign of it, as the method returns no
        // value.
        return;
    }
    // From here on `style` is not read again; the loop compares against this copy. That matters
    // when `style` is itself an element of `styles`, because addDefaultStyle works on that object
    // inside the loop, and a name read afresh on each pass could have changed or gone by then.
    const std::string name = style.getName();
    // The search runs to the end of the table and does not stop at a match. If a name stood in
    // more than one row, each of them would be applied in table order, just as addDefaultStyles
    // does, so restoring ends with the same row last as the first filling did. The cost is one
    // text comparison for each of the 299 rows, for a single style.
    for (std::size_t index = 0; index < DEFAULT_STYLES.size(); ++index) {
        // The whole name has to be equal, including case. "div.s" finds its own row and leaves
        // "div.s2" and "div.sp" alone, and "body" does not bring back "body.single" or
        // "body.story". To restore a family of related styles the method has to be called once for
        // each of them.
        if (DEFAULT_STYLES[index].name == name) {
            // Goes through the index and not directly to applyDefaultStyle, so the kind filter
            // holds here too: restoring "div.q-v" for a kind that QVT does not include changes
            // nothing, even though the name was found. The row is handed over complete, with its
            // description, category and levels as well as its declarations. The loop does not
            // check first whether `styles` still has a style of this name. The result can be
            // ignored, because the index comes from the loop and is always within the table.
            addDefaultStyle(styles, kind, static_cast<int32_t>(index));
        }
    }
}
