#pragma once

#include <cstdint>
#include <string_view>

namespace vellumry::model {

// The application's fixed identifiers and numbers in one place: screen and
// transition identifiers, stored preference keys, folder and file names, link
// result kinds, layout ids and a few limits. Values that must match something
// outside the code (a stored key of an installed copy, a value written in the
// app definition) are spelled exactly as they must be written, odd spellings
// included ("settingsSeque", "text size").
struct Constants {
    // --- Segue identifiers ---
    static constexpr std::string_view annotationSegue = "Annotation";
    static constexpr std::string_view annotationPane2Segue = "AnnotationPane2";
    static constexpr std::string_view imageAnnotationSegue = "ImageAnnotationSegue";
    static constexpr std::string_view searchResultsSegue = "SearchResults";
    static constexpr std::string_view settingDetailSegue = "settingDetailSegue";
    static constexpr std::string_view searchRangeSegue = "SearchRange";
    static constexpr std::string_view sortOrderSegue = "SortOrderSegue";
    static constexpr std::string_view referenceReturnSegue = "referenceReturn";
    static constexpr std::string_view historyReferenceReturnSegue = "historyReferenceReturn";
    static constexpr std::string_view editNoteFromAnnotationViewSegue = "editNoteFromAnnotationView";
    static constexpr std::string_view editNoteFromListSegue = "editNoteFromList";
    static constexpr std::string_view about2Segue = "about2";
    static constexpr std::string_view textSizeSegue = "text size";
    static constexpr std::string_view textSize2Segue = "text size2";
    static constexpr std::string_view settingsSegue = "settingsSeque";
    static constexpr std::string_view downloadProgressSegue = "downloadProgress";
    static constexpr std::string_view selectBookSegue = "selectBook";
    static constexpr std::string_view selectChapterSegue = "selectChapter";
    static constexpr std::string_view selectSearchResultSegue = "SelectSearchResult";
    static constexpr std::string_view audioSpeedStatusSegue = "AudioSpeedStatusSegue";
    static constexpr std::string_view audioLabelPressed = "audioLabelPressed";

    // --- Slide-menu item ids ---
    static constexpr std::string_view searchRequest = "SearchRequest";
    static constexpr std::string_view shareAppRequest = "ShareAppRequest";
    static constexpr std::string_view layoutSegue = "layoutSegue";
    static constexpr std::string_view historySegue = "historySegue";
    static constexpr std::string_view highlightListSegue = "highlightListSegue";
    static constexpr std::string_view bookmarkListSegue = "bookmarkListSegue";
    static constexpr std::string_view noteListSegue = "noteListSegue";
    static constexpr std::string_view displayContents = "displayContents";

    // --- Storyboards and screen identifiers ---
    static constexpr std::string_view bookmarksHighlightsNotesStoryboard = "BookmarksHighlightsNotes";
    static constexpr std::string_view scripturePageStoryboard = "ScripturePage";
    static constexpr std::string_view slideViewDrawerStoryboard = "SlideViewDrawer";
    static constexpr std::string_view songbookListStoryboard = "SongbookList";
    static constexpr std::string_view layoutStoryboard = "Layout";
    static constexpr std::string_view searchStoryboard = "Search";
    static constexpr std::string_view historyStoryboard = "History";
    static constexpr std::string_view scripturePageViewControllerId = "ScripturePageViewController";
    static constexpr std::string_view songListViewControllerId = "SongListViewController";
    static constexpr std::string_view annotationListViewId = "AnnotationListView";
    static constexpr std::string_view editNoteControllerId = "EditNoteController";
    static constexpr std::string_view layoutConfigControllerId = "LayoutConfigController";
    static constexpr std::string_view searchSelectViewControllerId = "SearchSelectViewController";
    static constexpr std::string_view slideMenuViewControllerId = "SlideMenuViewController";
    static constexpr std::string_view historyViewControllerId = "HistoryViewController";
    static constexpr std::string_view settingDetailViewControllerId = "SettingDetailViewController";

    // --- Cell reuse identifiers ---
    static constexpr std::string_view searchCellId = "Search";
    static constexpr std::string_view indexCellId = "IndexCell";
    static constexpr std::string_view searchRangeCellId = "SearchRangeID";
    static constexpr std::string_view settingCellId = "Setting";
    static constexpr std::string_view settingDetailCellId = "SettingDetail";
    static constexpr std::string_view singlePaneSettingCellId = "SinglePaneSettingCell";
    static constexpr std::string_view verseByVerseSettingCellId = "VerseByVerseSettingCell";
    static constexpr std::string_view twoPaneSettingCellId = "TwoPaneSettingCell";
    static constexpr std::string_view sortOrderCellId = "SortOrderCell";
    static constexpr std::string_view specialCharacterCellId = "SpecialCharacterCell";
    static constexpr std::string_view songListCellId = "SongListCell";

    // --- User-defaults keys ---
    static constexpr std::string_view bookNumberKey = "book-number";
    static constexpr std::string_view chapterNumberKey = "chapter-number";
    // The verse at the top of each pane when it last came to rest; none
    // while the pane shows its chapter's top.
    static constexpr std::string_view verseNumberKey = "verse-number";
    static constexpr std::string_view pane2VerseNumberKey = "pane2-verse-number";
    static constexpr std::string_view bookCollectionKey = "book-collection";
    static constexpr std::string_view fontSizeKey = "font-size";
    static constexpr std::string_view themeKey = "theme";
    static constexpr std::string_view lowerPanePercentKey = "lower-pane-percent";
    static constexpr std::string_view vvID1Key = "vvID1";
    static constexpr std::string_view vvID2Key = "vvID2";
    static constexpr std::string_view vvID3Key = "vvID3";
    static constexpr std::string_view splitID1Key = "splitID1";
    static constexpr std::string_view splitID2Key = "splitID2";
    static constexpr std::string_view lastLayoutKey = "lastLayout";
    static constexpr std::string_view audioAutoDownloadKey = "audio-auto-download";
    static constexpr std::string_view bookSelectionKey = "book-selection";
    static constexpr std::string_view verseNumbersKey = "verse-numbers";
    static constexpr std::string_view verseSelectionKey = "verse-selection";
    static constexpr std::string_view verseLayoutKey = "verse-layout";

    // --- Style properties read when a font is registered ---
    static constexpr std::string_view fontFamilyProperty = "font-family";
    static constexpr std::string_view fontWeightProperty = "font-weight";
    static constexpr std::string_view fontStyleProperty = "font-style";

    // --- Kinds of link results ---
    static constexpr std::string_view linkIllustration = "illustration";
    static constexpr std::string_view linkVerseLink = "verseLink";
    static constexpr std::string_view linkReference = "reference";
    static constexpr std::string_view linkLinkRef = "linkRef";
    static constexpr std::string_view linkAudioClip = "audioclip";
    static constexpr std::string_view linkEdit = "edit";
    static constexpr std::string_view linkScreen = "screen";
    static constexpr std::string_view linkNoteAnnotation = "noteAnnotation";

    // --- Folders, files and audio sources ---
    static constexpr std::string_view historyDirectory = "History";
    static constexpr std::string_view annotationsDirectory = "Annotations";
    static constexpr std::string_view audioDirectory = "Audio";
    static constexpr std::string_view historyFileName = "history.xml";
    static constexpr std::string_view annotationsShareFileName = "annotations.txt";
    static constexpr std::string_view audioSourceDownload = "download";
    static constexpr std::string_view audioSourceFcbh = "fcbh";
    static constexpr std::string_view audioSourceAssets = "assets";
    static constexpr std::string_view backgroundSessionId = "VellumryDownload";

    // --- Value sets ---
    static constexpr std::string_view orientationPortrait = "portrait";
    static constexpr std::string_view orientationLandscape = "landscape";
    static constexpr std::string_view orientationNone = "none";
    static constexpr std::string_view audioStateContents = "contents";
    static constexpr std::string_view audioStateNoAudio = "noAudio";
    static constexpr std::string_view audioStateOn = "audioOn";
    static constexpr std::string_view audioStateOff = "audioOff";
    static constexpr std::string_view settingTypeCheckbox = "checkbox";
    static constexpr std::string_view layoutSingle = "single";
    static constexpr std::string_view layoutTwo = "two";
    static constexpr std::string_view layoutVerseByVerse = "verse-by-verse";
    static constexpr std::string_view annotationTypeHighlight = "highlight";
    static constexpr std::string_view annotationTypeNote = "note";
    static constexpr std::string_view annotationTypeBookmark = "bookmark";
    static constexpr std::string_view sortOrderBook = "book";
    static constexpr std::string_view sortOrderDateModified = "date-modified";
    static constexpr std::string_view sortOrderColor = "color";
    static constexpr std::string_view directionLtr = "ltr";
    static constexpr std::string_view directionRtl = "rtl";
    static constexpr std::string_view directionFromInterfaceLanguage = "interface-language";
    static constexpr std::string_view directionFromText = "text";
    static constexpr std::string_view directionRtlUpper = "RTL";
    static constexpr std::string_view autoDownloadPrompt = "prompt";
    static constexpr std::string_view autoDownloadAuto = "auto";
    static constexpr std::string_view autoDownloadAutoWifi = "auto-wifi";
    static constexpr std::string_view titlesColorKey = "TitlesColor";
    static constexpr std::string_view settingsSummaryColorKey = "SettingsSummaryColor";
    static constexpr std::string_view settingsTitleColorKey = "SettingsTitleColor";
    static constexpr std::string_view searchMatchStart = "<b><u>";
    static constexpr std::string_view searchMatchEnd = "</u></b>";
    static constexpr std::string_view dropDownMark = "\u25BE"; // ▾, after a picker button's title

    // --- Numbers ---
    // The search pauses once the results exceed this count.
    static constexpr int32_t searchResultsPauseCount = 2000;
    // Longest book name on the navigation bar: small screens, others.
    static constexpr int32_t bookTitleMaxLengthSmall = 15;
    static constexpr int32_t bookTitleMaxLength = 25;
    // A picture book's image height when the book sets none.
    static constexpr int32_t storyImageMaxHeightDefault = 45;
    // A popup's web view is never taller than this.
    static constexpr int32_t popupMaxHeight = 536;
    // The audio buttons' directions; 0 and 1 go back, 2 and 3 forward.
    static constexpr int32_t audioMovePrevious = 0;
    static constexpr int32_t audioMoveRewind = 1;
    static constexpr int32_t audioMoveForward = 2;
    static constexpr int32_t audioMoveNext = 3;
    // The background sound carries on from an earlier chapter.
    static constexpr int32_t backgroundModeContinue = 2;

    Constants() = delete;
};

} // namespace vellumry::model
