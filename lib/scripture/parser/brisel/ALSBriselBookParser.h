#pragma once

#include "common/config/ALCImageMotion.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCAudioSource;
class ALSBook;
class ALSChapter;
namespace vellumry {
class WorkMeter;
}

// Reads a picture book exported as one HTML document into the chapters of a
// book: every story page becomes a chapter, numbered from 1, whose content is
// a small page of its own (the document's head and the page's cleaned text)
// with the page's picture, pan-and-zoom motion, narration files and
// background sound.
//
// The reader looks only at div, span and img tags written on one line, and
// reads their attributes as name="value" pairs. Cover, title, front and back
// matter pages make no chapter. A content page loads nothing from outside the
// assets folder: remote scripts and addresses that lead elsewhere are taken
// out.
class ALSBriselBookParser {
public:
    // Page sizes and layouts whose style rules the style-sheet cleaner drops.
    static constexpr std::array<std::string_view, 17> OMIT_STYLES{
        "A5Portrait",          "A5Landscape",          "B5Portrait",         "A4Landscape",
        "A4Portrait",          "A6Portrait",           "A6Landscape",        "QuarterLetterPortrait",
        "QuarterLetterLandscape", "HalfLetterPortrait", "HalfLetterLandscape", "LetterPortrait",
        "LetterLandscape",     "HalfLegalPortrait",    "HalfLegalLandscape", "LegalPortrait",
        "LegalLandscape"};
    // Class names of the authoring program taken out of a page's tags.
    static constexpr std::array<std::string_view, 35> HIDDEN_CLASS_NAMES{
        "brisel-editable", "brisel-page", "cke_contents_ltr", "cke_editable_inline", "cke_editable", "cke_focus",
        "marginBox", "numberedPage", "position-top", "position-bottom", "split-pane-component-inner",
        "split-pane-component", "split-pane-resize-shim", "split-pane", "horizontal-percent",
        "brisel-translationGroup", "A5Portrait", "A5Landscape", "B5Portrait", "A4Landscape", "A4Portrait",
        "A6Portrait", "A6Landscape", "QuarterLetterPortrait", "QuarterLetterLandscape", "HalfLetterPortrait",
        "HalfLetterLandscape", "LetterPortrait", "LetterLandscape", "HalfLegalPortrait", "HalfLegalLandscape",
        "LegalPortrait", "LegalLandscape", "Device16x9Landscape", "Device16x9Portrait"};
    // Attributes of the authoring program taken out of a page's tags.
    static constexpr std::array<std::string_view, 16> HIDDEN_ATTRIBUTES{
        "aria-label", "aria-describedby", "data-hasqtip", "data-hint", "data-default-languages",
        "data-languagetipcontent", "data-pagelineage", "data-page", "contenteditable", "recordingmd5",
        "spellcheck", "min-height", "min-width", "role", "style", "tabindex"};

    explicit ALSBriselBookParser(ALSBook& book) : mBook(&book) {}

    ALSBook& getBook() const { return *mBook; }
    void setBook(ALSBook& book) { mBook = &book; }

    // The text comes from the picture-book authoring program.
    static bool isBriselBook(std::string_view text);

    // Makes a chapter of every story page of the document; narration and
    // background files name the audio source when one is given.
    void addChaptersFromBriselBook(std::string_view text, const ALCAudioSource* audioSource);

    // The first "<head>" ... "</head>" of the document, tags included; empty
    // when there is none.
    static std::string getHtmlHead(std::string_view text);

    // The book's chapter of that number (made when missing) with the page as
    // its content: the head, then the page's text cleaned of hidden blocks
    // and of the authoring program's attributes and class names.
    ALSChapter& addPageFromBriselBook(std::string_view head, std::string_view pageText, int32_t chapterNumber);

    // A chapter that already has a picture or a motion (given by the app
    // definition) keeps it. A picture whose name leads outside the assets
    // folder is not taken.
    static void addImageAndMotionIfAny(ALSChapter& chapter, std::string_view picture,
                                       const std::optional<ALCImageMotion>& motion);

    // Gives a chapter that has no audio entry yet one with the page's
    // duration (seconds), its narration files (those the book carries) and
    // its background sound, or else the sound of an earlier page playing on.
    void addAudioIfAny(ALSChapter& chapter, const std::optional<std::string>& backgroundAudio,
                       const std::optional<std::string>& backgroundVolume, const std::optional<std::string>& duration,
                       const std::vector<std::string>& narrationIds, const ALCAudioSource* audioSource);

    // The id followed by ".mp3"; empty for a blank id.
    static std::string getAudioFilenameFromNarrationId(std::string_view id);
    // Cover, title, front and back matter pages are not story pages.
    static bool isPageIncluded(std::string_view pageClass);
    // The name URL-decoded as UTF-8 ("+" a blank, "%20" a blank); a name that
    // does not decode comes back as written.
    static std::optional<std::string> decodeFilename(const std::optional<std::string>& text);

    // --- Page cleaning ----------------------------------------------------------
    // The page without its hidden blocks (each with the character before it)
    // and without lines left blank.
    static std::string removeHiddenElements(std::string_view pageText);
    // Blocks in other languages, page labels and descriptions, and the
    // picture's container (the chapter shows the picture itself).
    static bool isDivHidden(std::string_view className, std::string_view lang);
    static bool isSpanHidden(std::string_view className, std::string_view lang);
    // The page with the authoring program's attributes and class names taken
    // out of its opening tags, and the divs that emptied removed.
    static std::string removeUnwantedAttributesAndClassNames(std::string_view pageText);
    static bool isClassNameHidden(std::string_view name);
    static bool isAttrHidden(std::string_view name);

    // --- Style sheets of the same exports (the path changes nothing) ----------
    // Comments go, rules for page sizes go, and each rule is written on a line
    // of its own without font families and the page-layout declarations.
    // Each pass over the sheet is linear in its length; the meter, when given,
    // counts the steps.
    static std::string processCss(std::string_view path, std::string_view styleSheet);
    static std::string processCss(std::string_view path, std::string_view styleSheet, vellumry::WorkMeter* meter);
    static std::string removeComments(std::string_view styleSheet);
    static bool isIncludeStyle(std::string_view selector);
    static std::string processCssDefinitions(std::string_view path, std::string_view selector,
                                             std::string_view declarations, vellumry::WorkMeter* meter = nullptr);
    // The declaration, or empty when the selector and property call for its
    // removal.
    static std::string processBriselStyles(std::string_view path, std::string_view selector,
                                           std::string_view property, std::string_view declaration);

private:
    ALSBook* mBook;
};
