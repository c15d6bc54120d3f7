#pragma once

#include <string_view>

namespace vellumry::screens {

// Scene identifiers that the application's Constants table does not hold.
// Screens that the storyboards name get their storyboard identifier; screens
// that are reached only through a segue are known here by their class name.
struct SceneIds {
    // --- Named by the storyboards ---
    static constexpr std::string_view vellumryNavController = "VellumryNavController";
    static constexpr std::string_view chapterCollectionViewController = "ChapterCollectionViewController";
    static constexpr std::string_view verseCollectionViewController = "VerseCollectionViewController";
    static constexpr std::string_view bcListViewController = "BCListVC";
    static constexpr std::string_view annotationViewController2 = "AnnotationViewController2";

    // --- Reached only through a segue ---
    static constexpr std::string_view bookCollectionViewController = "BookCollectionViewController";
    static constexpr std::string_view aboutViewController = "AboutViewController";
    static constexpr std::string_view textSizeViewController = "TextSizeViewController";
    static constexpr std::string_view audioSpeedViewController = "AudioSpeedViewController";
    static constexpr std::string_view settingsViewController = "SettingsViewController";
    static constexpr std::string_view downloadProgressViewController = "DownloadProgressViewController";
    static constexpr std::string_view annotationViewController = "AnnotationViewController";
    static constexpr std::string_view imageAnnotationViewController = "ImageAnnotationViewController";
    static constexpr std::string_view searchResultsViewController = "SearchResultsViewController";
    static constexpr std::string_view searchRangeViewController = "SearchRangeViewController";
    static constexpr std::string_view annotationSortOrderViewController = "AnnotationSortOrderViewController";

    SceneIds() = delete;
};

// Segue identifiers that the Constants table does not hold: the returns
// (unwind segues) of the pickers and of the sort order screen.
struct UnwindSegueIds {
    static constexpr std::string_view unwindBook = "unwindBook";
    static constexpr std::string_view unwindChapter = "unwindChapter";
    static constexpr std::string_view unwindBookAndChapter = "unwindBookAndChapter";
    static constexpr std::string_view unwindIntroduction = "unwindIntroduction";
    static constexpr std::string_view unwindBookAndIntroduction = "unwindBookAndIntroduction";
    static constexpr std::string_view unwindVerse = "unwindVerse";
    static constexpr std::string_view unwindSortOrder = "unwindSortOrder";

    UnwindSegueIds() = delete;
};

} // namespace vellumry::screens
