#pragma once

#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/config/ALSCallerType.h"
#include "scripture/config/ALSChapterNumberPosition.h"
#include "scripture/library/ALSBookChapter.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/library/ALSReference.h"
#include "scripture/parser/sfm/SfmMarkerTypeSet.h"
#include "scripture/writer/ALSTextWriter.h"
#include "scripture/writer/IllustrationChoice.h"
#include "scripture/writer/PageRun.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class ALCStyle;
class ALSAnnotation;
class ALSAppLibrary;
class ALSBook;
class ALSBookCollection;
class ALSChapter;
class ALSConfig;
class ALSDisplayWriterCallback;
class ALSElement;
class ALSElements;
class ALSLinks;
class ALSMarkers;
class ALSReference;
class ALSNote;
class ALSGlossaryEntry;
class ALSSelectedTextItems;
class ALSStylesInfo;
class ALSTimings;

// Turns a loaded chapter, an introduction or a glossary entry into one
// complete HTML page for a web view: the head with the page's whole style
// sheet and scripts, and a body written from the chapter's elements with the
// reader's annotation marks. The body is cached in the chapter for the
// application's pages; the head is written anew for every page.
//
// Each page is written with a run object of its own (`vellumry::PageRun`)
// that holds everything the writer knows only while writing it, so a page
// may be written in the middle of another and nothing of one page reaches
// the next. The writer keeps the book and collection of the page it wrote
// last, which its popups belong to. It belongs to one thread. Writing a page
// never changes the configuration.
//
// Neighbouring pieces that only some pages need are protected virtual seams
// whose body here is the least a chapter page needs (see each one).
class ALSDisplayWriter : public ALSTextWriter {
public:
    static constexpr std::string_view CLASSNAME_TEXT_SECTION = "txs";
    static constexpr std::string_view CLASSNAME_SELECTABLE_TEXT = "seltxt";
    static constexpr std::string_view CLASSNAME_SELECTED_TEXT = "selected";
    static constexpr std::string_view DEFAULT_STYLESHEET_FILENAME = "stylesheet.css";

    ALSDisplayWriter(ALSAppLibrary& library, ALCExportType exportType);
    ~ALSDisplayWriter() override;
    ALSDisplayWriter(const ALSDisplayWriter&) = delete;
    ALSDisplayWriter& operator=(const ALSDisplayWriter&) = delete;

    // --- Library and features ------------------------------------------------------
    void setLibrary(ALSAppLibrary& library);
    ALSAppLibrary& getLibrary() const { return *mLibrary; }
    // The booleans, caller types and caller symbols of the configuration.
    void readGlobalFeatures();
    // Scripture links and the chapter-verse separator of the collection;
    // nothing for no collection.
    void readBookCollectionFeatures(const ALSBookCollection* bookCollection);
    // None when the configuration has no such feature.
    std::optional<std::string> getFeatureValue(std::string_view name) const;
    void initAudioPhraseEndChars(ALSBookCollection* bookCollection, ALSBook* book);
    const std::string& getPhraseEndChars() const { return pageRun().phraseEndChars; }
    // The book's "show-chapter-numbers" ("yes"/"true", "no"/"false") over the
    // configuration's.
    bool isShowChapterNumbers(ALSBook* book) const;
    // The book's "chapter-number-format" over the configuration's; an unknown
    // text gives NONE.
    ALSChapterNumberPosition getChapterNumberPosition(ALSBook* book) const;
    bool isIncludeJavaScriptInHead() const { return mJavaScriptInHead; }
    void setJavaScriptInHead(bool inHead) { mJavaScriptInHead = inHead; }
    bool isScriptureText() const { return mIsScriptureText; }
    // The illustration files of the edition; none until set.
    const std::optional<std::vector<std::string>>& getIllustrationFilenames() const { return mIllustrationFilenames; }
    void setIllustrationFilenames(std::vector<std::string> filenames) { mIllustrationFilenames = std::move(filenames); }
    // Whether an illustration file (its path in the assets,
    // "illustrations/lion.png") is a picture that a page shows, judged by its
    // bytes; a figure whose file is none keeps its caption and shows no
    // broken picture. Without a judge every listed file is taken for one.
    using PictureJudge = std::function<bool(const std::string& path)>;
    void setPictureJudge(PictureJudge judge) {
        mPictureJudge = std::move(judge);
        mPictureVerdicts.clear();
    }
    bool isLaunchIconDisplayed() const { return mLaunchIconDisplayed; }
    void setLaunchIconDisplayed(bool displayed) { mLaunchIconDisplayed = displayed; }
    void setStylesheetFilename(std::string_view filename) { mStylesheetFilename = filename; }
    // Values an export sets for its pages; the application leaves them as they start.
    const std::string& getNavNextBook() const { return mNavNextBook; }
    void setNavNextBook(std::string_view address) { mNavNextBook = address; }
    const std::string& getNavNextChapter() const { return mNavNextChapter; }
    void setNavNextChapter(std::string_view address) { mNavNextChapter = address; }
    const std::string& getNavPrevBook() const { return mNavPrevBook; }
    void setNavPrevBook(std::string_view address) { mNavPrevBook = address; }
    const std::string& getNavPrevChapter() const { return mNavPrevChapter; }
    void setNavPrevChapter(std::string_view address) { mNavPrevChapter = address; }
    // The books of the e-book being written; references to others get no link.
    const std::optional<std::vector<const ALSBook*>>& getEpubBooks() const { return mEpubBooks; }
    void setEpubBooks(std::optional<std::vector<const ALSBook*>> books) { mEpubBooks = std::move(books); }
    // Every style sheet a page stored as HTML names is put into the page.
    static bool isCssFileIncluded(std::string_view /*filename*/) { return true; }
    // The configuration's run-time "layout-direction" is 1.
    bool isLayoutRtl() const;

    // --- Pages -----------------------------------------------------------------------
    // The complete page of the chapter ("<html>" to "</html>"). A chapter
    // stored as HTML gets its content with the style sheet and scripts put
    // into its head instead.
    std::string getHtmlForChapter(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter);
    std::string prepareHtmlContent(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter& chapter);
    // From the body start tag to "</body>"; never cached.
    std::string getBodyHtmlForChapter(ALSBook& book, ALSChapter& chapter);
    // The scripts every application page of this writer carries, written
    // once: the head's script element, the click-text script element that
    // ends a chapter page's body, and the page policy that names both by
    // their hashes (they never change, so pages written ahead or by another
    // program stay valid). A chapter's cached body holds neither script.
    struct AppPageScripts {
        std::string head;
        std::string clickText;
        std::string policy;
    };
    const AppPageScripts& appPageScripts();
    std::string getHtmlForIntroduction(ALSBook& book);
    // The page buffer as the export wants it: for an e-book with XML
    // character references only. The writer's buffer is handed over.
    std::string finishedPage();
    std::string getBodyHtmlForIntroduction(ALSBook& book);
    // Appends the head to the page: meta lines, the style element (or a link
    // to the style sheet file) and the scripts. The collection alone serves
    // popups; no argument takes the library's first collection.
    void writeHead(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter);
    // An e-book page's html element declares the book's language and direction.
    void setEpubPageLanguage(const ALSBookCollection* bookCollection, const ALSBook* book);
    void writeHead(ALSBookCollection* bookCollection) { writeHead(bookCollection, nullptr, nullptr); }
    // The title element of an exported page: the book's name and the
    // chapter's number ("i" for the introduction).
    static std::string pageTitle(const ALSBook* book, const ALSChapter* chapter);
    void writeHead();
    void writeChapter(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter& chapter, std::string& builder);
    void writeIntroduction(ALSBookCollection* bookCollection, ALSBook& book, std::string& builder);
    void writeBookTitles(ALSBook& book, std::string& builder, ALSLinks* links);
    void writeFooter(ALSBookCollection* bookCollection, ALSBook* book, std::string& builder);
    static void clearLinks(ALSLinks* links);
    std::string getBodyStyle(const ALSBook* book) const;
    // ` lang="code"` from the book's styles info, else the collection's; "".
    std::string getLangAttribute(const ALSBookCollection* bookCollection, const ALSBook& book) const;
    // The book's language code (its own, else its collection's) as a BCP 47
    // tag; none when neither gives one that is a language tag.
    static std::optional<std::string> getPageLanguageTag(const ALSBookCollection* bookCollection, const ALSBook& book);
    bool isIncludeClickTextListeners() const { return isApp(); }
    // The direction of the page's text: the styles info's that the style
    // sheet uses for this collection and book, else the configured one.
    std::string getPageTextDirection(const ALSBookCollection* bookCollection, const ALSBook* book) const;
    // The reader's text size scaled by the collection's (or book's) default
    // size against the first collection's, in pixels.
    int32_t getCurrentFontSizeForBook(const ALSBookCollection& bookCollection, const ALSBook* book) const;
    int32_t getCurrentFontSizeForBookCollection(const ALSBookCollection& bookCollection) const {
        return getCurrentFontSizeForBook(bookCollection, nullptr);
    }
    std::string_view getLaunchIconFilename() const;
    std::string_view getLaunchIconFloatPosition() const;
    static int32_t getMaxNumberOfChaptersToDisplay() { return 3; }

    // --- Style sheet -------------------------------------------------------------------
    // Appends the style sheet of the page for the collection and book (either
    // may be absent) to the builder. The configuration's styles are read,
    // never changed.
    void buildStylesheetCss(std::string& builder, const ALSBookCollection* bookCollection, const ALSBook* book);
    // Empties the page, sets the font folder and returns the style sheet.
    std::string getStylesheetCss(const ALSBookCollection* bookCollection, const ALSBook* book,
                                 std::string_view fontFolder);
    // The style element: its start line, the style sheet, its end line. The
    // sheet of a book's page is kept in the book and built again only when
    // something it is built from has changed.
    void writeStyles(const ALSBookCollection* bookCollection, ALSBook* book);
    // How many style sheets this writer has built for pages' style elements.
    std::size_t getStyleSheetsBuilt() const { return mStyleSheetsBuilt; }
    // How many elements this writer has looked at while writing element
    // lists, looking ahead included: the measure of its work on a chapter.
    std::size_t getElementsExamined() const { return mElementsExamined; }
    void writeCssElements(std::string& builder, const ALSBookCollection* bookCollection, const ALSBook* book) {
        buildStylesheetCss(builder, bookCollection, book);
    }

    // --- Element writer -----------------------------------------------------------------
    // Appends the HTML of the elements; the chapter is absent for popups.
    void writeElements(const ALSElements& elements, ALSBookCollection* bookCollection, ALSBook* book,
                       ALSChapter* chapter, std::string& builder, ALSLinks* links);
    // The marker's roles; a marker the table lacks that starts with "p_" is
    // a paragraph.
    vellumry::SfmMarkerTypeSet getMarkerTypes(std::string_view marker) const;
    const ALSMarkers& getMarkers() const;
    // "" when there is no chapter or no element at the index.
    static std::string getMarker(const ALSChapter* chapter, std::size_t index);
    static std::string_view getStyleFromMarker(std::string_view marker);
    static bool isNoMoreContentBeforeVerseNumber(const ALSElements& elements, std::size_t index);
    bool verseHasContent(const ALSElements& elements, std::string_view content, std::size_t index) const;
    static int32_t countSubHeadingPrefixes(const std::vector<std::string>& prefixes, std::string_view prefix);
    // `number` is HTML: the caller escapes the edition's text in it.
    void writeChapterNumber(std::string& builder, ALSBook* book, std::string_view number,
                            std::string_view className) const;
    void writeDropCapChapterNumber(std::string& builder, ALSBook* book, std::string_view number) const {
        writeChapterNumber(builder, book, number, "c-drop");
    }
    void writeVerseNumber(const ALSBookCollection* bookCollection, std::string_view verse, std::string& builder) const;
    static std::string_view getNarrowSpace() { return R"(<span class="vsp">&nbsp;</span>)"; }
    // Nullptr when the chapter's audio has no timings.
    static ALSTimings* getTimings(ALSBook* book, ALSChapter* chapter);
    std::string getNextPhraseTimingChar();
    std::string getCurrentPhraseTimingChar() const;
    static bool isGlossaryBook(const ALSBook* book);
    // The chapter's elements of the verses from `fromVerse` to `toVerse`
    // (both 0: all), chapter markers left out.
    void addElementsFromChapter(const ALSChapter& chapter, ALSElements& elements, int32_t fromVerse,
                                int32_t toVerse) const;
    // Drops section headings and empty elements from the end.
    void removeTrailingSubHeadings(ALSElements& elements) const;

    // --- Text sections and annotation marks ----------------------------------------------
    void endParagraph(std::string& builder);
    void endVerse(std::string& builder, ALSBook* book, ALSChapter* chapter, std::string_view sectionId,
                  ALSLinks* links);
    void startTextSection(std::string& builder, std::string_view id, const ALSAnnotation* highlight = nullptr);
    void endTextSection(std::string& builder);
    void addAnnotationLinks(std::string& builder, ALSLinks* links, std::string_view sectionId);
    void addAnnotationNotes(std::string& builder, ALSLinks* links);
    void addAnnotationBookmarks(std::string& builder, ALSLinks* links, std::string_view sectionId);
    std::string_view getNoteIconFilename() const;
    static std::string prepareTimingLabelForHtmlExport(std::string_view label);

    // --- Content: links and formatting ------------------------------------------------------
    // Escapes "<", records the notes in the links while turning them into
    // page links, then applies the character formatting.
    std::string processContentForLinksAndFormatting(ALSBookCollection* bookCollection, ALSBook* book,
                                                    std::string_view text, ALSLinks* links);
    std::string processFootnotes(std::string_view text, ALSBook* book, ALSLinks* links);
    std::string processCrossRefs(std::string_view text, ALSBook* book, ALSLinks* links);
    std::string processReferences(std::string_view text, ALSLinks* links, ALSBookCollection* bookCollection,
                                  ALSBook* book);
    std::string processGlossary(ALSBookCollection* bookCollection, std::string_view text, ALSLinks* links);
    std::string formatSpecialText(std::string_view text, ALSLinks* links);
    // Character styles to spans, in two passes (one level of nesting).
    std::string replaceAllSfmFormattingByHtmlSpans(std::string_view text);
    static std::string processLineBreaks(std::string_view text);
    static std::string processOptionalLineBreaks(std::string_view text);
    std::string getFootnoteCaller(std::string_view callerText);
    std::string getCrossRefCaller(std::string_view callerText);
    // The symbol shown for a note; generated letters draw on one counter per
    // chapter.
    std::string getCaller(std::string_view callerText, ALSCallerType callerType, std::string_view symbol);
    std::string processMarkdownLinks(std::string_view text, std::string_view context, ALSLinks* links);
    using ALCBaseWriter::processMarkdownLinks;

    // --- Scripture reference links -------------------------------------------------------------
    // Every reference the collection's pattern finds becomes a link; the text
    // unchanged without links or with scripture links off. Book names that
    // several books' names end with are tried again, longest full name first.
    std::string processScriptureRefLinks(std::string_view text, ALSLinks* links, ALSBookCollection* bookCollection,
                                         ALSBook* book);
    // One pass with the pattern; names not recognised go to the list when given.
    std::string processScriptureRefLinks(const vellumry::Regex& pattern, std::string_view text, ALSLinks* links,
                                         std::vector<std::string>* unmatchedBookNames,
                                         ALSBookCollection* bookCollection, ALSBook* book);
    // The reference pattern text with the book part given, for the
    // collection's own separators (quoted, so any separator is literal).
    std::string getScriptureReferencePatternForBook(std::string_view bookPattern,
                                                    const ALSBookCollection& bookCollection) const;
    const vellumry::Regex& getScriptureReferencePattern(const ALSBookCollection& bookCollection);
    const vellumry::Regex& getScriptureReferencePatternForVerses();
    static bool containsRtlMark(std::string_view text);
    // The address of the reference for the export type; "" for none.
    std::string getReferenceLink(ALSBookCollection* bookCollection, const ALSReference& reference, ALSLinks* links);
    std::string getHtmlPathFromReference(ALSBookCollection* bookCollection, const ALSReference& reference);
    // The e-book document of the reference; "" when its book is not in the e-book.
    std::string getEpubPathFromReference(ALSBookCollection* bookCollection, const ALSReference& reference) const;
    // The file of a chapter's page in an e-book, by the book's place in its
    // collection (from 0): "03-JHN-003.xhtml"; chapter 0 is the introduction.
    static std::string getEpubPageFilename(int32_t bookIndex, std::string_view bookId, int32_t chapterNumber);
    // A link span around the text, or the text alone for a blank address.
    static std::string getReferenceLinkSpan(std::string_view address, std::string_view text);

    // --- Note content and popup pages ----------------------------------------------------------------
    const vellumry::Regex& getFootnoteFormatPattern();
    const vellumry::Regex& getCrossRefFormatPattern();
    // The note's text as a row of spans, one per marker; text before the
    // first marker stays as it is, target references become links.
    std::string formatNote(const ALSNote& note, ALSLinks* links, ALSBookCollection* bookCollection,
                           const vellumry::Regex& pattern, std::string_view defaultStyle);
    std::string formatFootnote(const ALSNote& footnote, ALSLinks* links, ALSBookCollection* bookCollection);
    std::string formatCrossRef(const ALSNote& crossRef, ALSLinks* links, ALSBookCollection* bookCollection);
    std::string getHtmlForFootnote(ALSBookCollection* bookCollection, const ALSNote& footnote, ALSLinks* links);
    std::string getHtmlForCrossRef(ALSBookCollection* bookCollection, const ALSNote& crossRef, ALSLinks* links);
    std::string getFootnoteHtmlBlock(ALSBookCollection* bookCollection, const ALSNote& footnote, ALSLinks* links);
    // The formatted note through glossary links and special text.
    std::string getFootnoteOrCrossRefHtmlBlock(ALSBookCollection* bookCollection, const ALSNote& note,
                                               ALSLinks* links, std::string_view noteHtml);
    std::string getHtmlForFootnoteOrCrossRef(ALSBookCollection* bookCollection, const ALSNote& note,
                                             std::string_view noteHtml, std::string_view bodyClass, ALSLinks* links);
    std::string getHtmlForGlossaryEntry(ALSBookCollection* bookCollection, const ALSGlossaryEntry& entry,
                                        ALSLinks* links);
    // The verses of the reference at 90% of the reader's text size; a range
    // over chapters shows at most three of them.
    std::string getHtmlForVerseRange(ALSBookCollection* bookCollection, const ALSReference& reference,
                                     ALSLinks* links);
    std::string getBodyHtmlForVerseRange(ALSBookCollection* bookCollection, const ALSReference& reference,
                                         ALSLinks* links);
    std::string getHtmlForImage(int32_t index, ALSLinks* links);
    std::string getHtmlForAboutBox(std::string_view aboutText);
    // Image names in the about text replaced by the edition's file of that
    // name (whatever its extension), or removed when there is none.
    std::string processImagesInAboutText(std::string_view text);
    // "" when no illustration has the name.
    std::string getIllustrationFilenameIgnoringExt(std::string_view name) const;
    // The picture file a figure names (its text between \fig and \fig*),
    // written either way `vellumry::readSfmFigure` reads; "" for none.
    static std::string getFigureImageName(std::string_view figure);
    // The illustrations folder and the listed file that the name gives,
    // plain or with the book's prefix: the file of exactly that name before
    // one whose name differs in case or extension (`vellumry::
    // chooseIllustration`); "" for none. A choice among several alike files
    // is logged.
    std::string getIllustrationFilenameIgnoringExt(std::string_view name, const ALSBookCollection* bookCollection,
                                                   const ALSBook* book) const;
    // The listed file the name takes, as `getIllustrationFilenameIgnoringExt`
    // chooses it (without the folder), with the files alike it was chosen
    // among; an empty choice when no files are listed.
    vellumry::IllustrationChoice illustrationChoice(std::string_view name, const ALSBookCollection* bookCollection,
                                                    const ALSBook* book) const;

    // --- Selected text ---------------------------------------------------------------------------
    // The plain words of the selected verses, a line feed, and their reference.
    std::string getSelectedTextAndReference(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter& chapter,
                                            const ALSSelectedTextItems& items);
    // The selected verses' words without headings, notes or formatting.
    std::string getSelectedText(ALSChapter& chapter, const ALSSelectedTextItems& items);
    // "Genesis 1:1-3, 5": the verses sorted and merged into runs; no verse
    // list when nothing is selected.
    std::string getSelectedTextReference(ALSBookCollection* bookCollection, ALSBook* book, const ALSChapter& chapter,
                                         const ALSSelectedTextItems& items) const;
    static std::string formatNumber(const ALSBookCollection* bookCollection, int32_t number);
    static std::string formatSongTitle(std::string_view title);

    // --- Loading through the caller's loader ------------------------------------------------
    // The loader stays the caller's; none (the default) loads nothing.
    void setCallback(ALSDisplayWriterCallback* callback) { mCallback = callback; }
    void loadBook(ALSBookCollection* bookCollection, ALSBook* book);
    void loadChapter(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter);

    // --- Verse by verse ----------------------------------------------------------------------
    // The verse of the other collection's chapter (the pair) that matches
    // the verse of the main book: none when the verse keeps its number.
    std::optional<ALSReference> getMatchingReference(ALSBook* book, ALSChapter* chapter,
                                                     const ALSBookChapter& bookChapter, std::string_view verse) const;
    // The block of collection k (1 for the second current collection) under
    // one verse of the main text.
    void writeMatchingVerse(int32_t k, ALSBook* book, ALSChapter* chapter, ALSBookChapter& bookChapter,
                            std::string_view verse, std::string& builder, ALSLinks* links);
    // One slot per current collection after the first; empty slots for
    // collections without the chapter or sharing the main book's file.
    const std::vector<std::optional<ALSBookChapter>>& getMatchingBooksAndChapters() const {
        return pageRun().matchingBooksAndChapters;
    }

    // --- Glossary, tables, illustration paths --------------------------------------------------
    // Registers the keyword entry at the index with the elements that define it.
    void addGlossaryEntry(ALSBookCollection* bookCollection, std::string_view text, const ALSElements& elements,
                          std::size_t index);
    // Rebuilds the collection's glossary by writing the book (and discarding
    // the HTML); nothing for no book.
    void parseGlossary(ALSBookCollection* bookCollection, ALSBook* book);
    void processTableRow(ALSBookCollection* bookCollection, ALSBook* book, const ALSElements& elements,
                         std::string& builder, ALSLinks* links, std::string_view content, std::size_t index);
    std::string processTableCellContentForVerseNumbers(const ALSBookCollection* bookCollection,
                                                       std::string_view html) const;
    // The illustrations folder and the per-book name when the list holds it,
    // else the plain name.
    std::string getFullImageFilename(std::string_view name, const ALSBookCollection* bookCollection,
                                     const ALSBook* book) const;

    // --- Embedded videos ------------------------------------------------------------------------
    // The trimmed address, a known watch page turned into its player's.
    static std::string getEmbeddedVideoAddress(std::string_view address);

    // --- Page scripts --------------------------------------------------------------------------
    // The script element of the head.
    void writeJavaScript(std::string& builder, ALSBookCollection* bookCollection, ALSBook* book,
                         ALSChapter* chapter);
    // The click handler and the selection, highlight and bookmark functions
    // that the end of an application page's body carries.
    void writeJavaScriptToAddClickTextListeners(std::string& builder);
    // fade(element, startcolor, endcolor, finalcolor, time_elapsed): the
    // element's background from the start to the end colour in steps of
    // 50 ms, then the final colour.
    void writeJavaScriptFadeFunction(std::string& builder);
    // The name of the page-script interface object.
    static std::string_view getJsInterfaceName() { return "JsInterface"; }
    // Exported web pages: the timings of the chapter's audio for the audio
    // timing script (nothing without timings); a picture book read from one
    // audio file takes only this page's timings and its start and stop.
    void writeJavaScriptForAudioHighlighting(std::string& builder, ALSBook* book, ALSChapter* chapter);
    // The start and stop times of a picture book page's audio.
    void writeJavaScriptForAudioStart(std::string& builder, ALSBook* book);
    // The footnote, cross-reference and glossary texts for the page's popups;
    // nothing without footnotes or cross-references.
    void writeJavaScriptForFootnotes(std::string& builder, ALSBookCollection* bookCollection, ALSLinks& links);
    // The runs of the book's chapters for the chapter menu, whether it has
    // an introduction, and the start of its page file names.
    void writeJavaScriptForChapters(std::string& builder, ALSBookCollection* bookCollection, ALSBook& book);
    // Milliseconds as seconds with at most two decimals and no trailing
    // zeros, always with a point: 1500 gives "1.5".
    static std::string formatSeconds(int64_t milliseconds);

    // --- Furniture of exported pages ----------------------------------------------------------
    // Web pages get script and style dependencies, a navigation toolbar on
    // top and an audio player below; e-books get their footnotes as asides.
    // The application's pages get none of them.
    void writeJavaScriptDependenciesForExportToHtml(std::string& builder);
    // Navigation targets of a web page (file names of the neighbouring pages); "" for none.
    bool isTopHtmlToolbarDisplayed() const { return mTopHtmlToolbarDisplayed; }
    void setTopHtmlToolbarDisplayed(bool displayed) { mTopHtmlToolbarDisplayed = displayed; }
    bool isBottomHtmlToolbarDisplayed() const { return mBottomHtmlToolbarDisplayed; }
    void setBottomHtmlToolbarDisplayed(bool displayed) { mBottomHtmlToolbarDisplayed = displayed; }
    // Folder put before audio file names that have none.
    const std::string& getAudioPath() const { return mAudioPath; }
    void setAudioPath(std::string_view path) { mAudioPath = path; }
    // Nothing unless the top toolbar is displayed.
    void writeTopToolbar(std::string& builder, ALSBook* book, ALSChapter* chapter);
    // Nothing unless the bottom toolbar is displayed and the chapter has audio.
    void writeBottomToolbar(std::string& builder, ALSBook* book, ALSChapter* chapter);
    // The bar with the writer's navigation targets.
    void writeNavigationBar(std::string& builder, ALSBook& book, ALSChapter& chapter, std::string_view className);
    // The bar with these targets: book buttons when either book target is
    // set, chapter buttons when either chapter target is set.
    void writeNavigationBar(std::string& builder, ALSBook& book, ALSChapter& chapter, std::string_view className,
                            std::string_view prevBook, std::string_view prevChapter, std::string_view nextBook,
                            std::string_view nextChapter);
    static void writeAudioPlayer(std::string& builder, std::string_view file);
    // The address of the chapter's audio file for a web page; "" without one.
    std::string getAudioFilename(ALSBook& book, ALSChapter& chapter) const;
    void writeFootnotesForEpub(ALSBookCollection* bookCollection, ALSChapter* chapter, std::string& builder);
    void writeFootnoteAsidesForEpub(const ALSLinks::Footnotes& notes, std::string_view idPrefix,
                                    ALSBookCollection* bookCollection, ALSChapter& chapter, std::string& builder);

protected:
    // --- Seams of neighbouring pieces: the body here is what a chapter page needs now ---
    // One text section per timed phrase (or word) of the verse: the content
    // cut where the timings expect the next phrase, never inside a tag or
    // an entity, an open span closed before a cut and opened again after it.
    virtual std::string processContentForPhraseLevelAudioHighlighting(std::string_view content,
                                                                      std::string_view verse, ALSTimings* timings,
                                                                      std::string_view extraPhraseEndChars,
                                                                      const ALSAnnotation* highlight);
    // Verse-by-verse layout: the chapters of the other current collections
    // for the page, and the block of their verses written after each verse.
    virtual void updateMatchingBooksAndChapters(ALSBook* book, ALSChapter* chapter);
    virtual void writeVerseByVerseContentForVerse(ALSBook* book, ALSChapter* chapter, std::string_view verse,
                                                  std::string& builder, ALSLinks* links);
    // A frame with the video's player; known watch-page addresses become
    // their embeddable player's.
    virtual void writeEmbeddedVideo(std::string& builder, std::string_view address);
    // The application's head functions: the fade function.
    virtual void writeJavaScriptForApp(std::string& builder);
    // The click handler `onClickText`, which reports a tapped section by
    // loading "SELECT-" or "DESELECT-" with the section's id.
    virtual void addFunctionOnClickText(std::string& builder);
    // The click handler `onClickText` with the line it runs for a tapped
    // section that is not selected yet, and the line for one that is; `id`
    // holds the section's id.
    static void writeClickTextHandler(std::string& builder, std::string_view onSelect, std::string_view onDeselect);
    // Exported pages' style rules and the rewriting of pages stored as HTML; none yet.
    virtual void addStylesForHtmlExport(std::string& builder, const ALSBookCollection* bookCollection);
    virtual std::string replaceImagePaths(std::string_view html);
    virtual std::string insertCssIntoHtml(std::string_view html, ALSBook* book, ALSChapter* chapter);
    virtual std::string insertJsIntoHtml(std::string_view html, ALSBook* book, ALSChapter* chapter);
    virtual std::string insertNavigationToolbarIntoHtml(std::string_view html, ALSBook* book, ALSChapter* chapter);
    virtual std::string insertTopImageIntoHtml(std::string_view html, std::string_view imageHtml);
    // A markdown target read as a reference becomes a reference link; other
    // targets are left to the base writer.
    std::optional<std::string> getLinkHtmlFromMarkdownLink(std::string_view linkText,
                                                           std::string_view target) override;

    ALSConfig& getConfig() const { return *mConfig; }
    ALSBookCollection* getCurrentBookCollection() const { return mCurrentBookCollection; }
    ALSBook* getCurrentBook() const { return mCurrentBook; }

private:
    struct ElementRun;
    // Gives the writer a fresh run for one page and puts the outer one back
    // when the page is written.
    class PageScope;

    vellumry::PageRun& pageRun() { return *mPageRun; }
    const vellumry::PageRun& pageRun() const { return *mPageRun; }

    // Inline markup of paragraph text to HTML in one pass (notes, glossary
    // words, target references, figures, styles, milestones, attributes).
    std::string writeInlineMarkup(ALSBookCollection* bookCollection, ALSBook* book, std::string_view text,
                                  ALSLinks* links);
    // One note's page link, recorded in the links; nothing when notes are
    // not shown or its caller hides it.
    std::string footnoteHtml(bool extended, std::string_view callerText, std::string_view note, ALSBook* book,
                             ALSLinks* links);
    std::string crossRefHtml(std::string_view callerText, std::string_view crossRef, ALSBook* book,
                             ALSLinks* links);
    // One figure's image block from the text between its markers; "" when
    // the edition has no such image. After an audio link the image opens
    // no popup. Inside a character style, a note or any other inline
    // markup (`PageRun::figuresInline`) the block is made of spans.
    std::string figureHtml(std::string_view figure, bool afterAudioLink, ALSLinks* links, bool insideSpan = false);
    // Whether the page shows the illustration file as a picture (`setPictureJudge`).
    bool isShownPicture(const std::string& path);
    // Records in the links the pictures of the figures written in a note,
    // so that a book made of the page carries them to the note's text.
    void addFigureImagesOfNote(std::string_view note, ALSLinks* links);
    static bool containsAudioLink(std::string_view text);
    // The word, linked to its glossary entry when the collection has one.
    std::string glossaryWordHtml(ALSBookCollection* bookCollection, std::string_view word, std::string_view key,
                                 ALSLinks* links);

    // The body of a chapter or introduction page, from its start tag to
    // "</body>", without the click-text script of application pages: this is
    // what a chapter caches.
    std::string writeBody(ALSBook& book, ALSChapter& chapter);
    // The body as the page holds it: for the application, with the
    // click-text script before its end tag.
    void appendPageBody(std::string& page, std::string_view body);
    std::string withClickTextScript(std::string_view body);
    // What an exported web page runs: its script files, its head script
    // element and the handlers of its toolbar.
    static ScriptSources exportedPageScripts(std::string_view headScript);
    // The policy of a page the edition wrote itself: the writer's head script
    // and the book's script files that the writer puts into the page.
    std::string editionPagePolicy(std::string_view headScript, ALSBook* book) const;
    // Elements of one run, by kind.
    void writeHeading(ElementRun& run, const ALSElement& element, vellumry::SfmMarkerTypeSet types);
    void writeVerseStart(ElementRun& run, const ALSElement& element, std::string& content);
    void writeListItemStart(ElementRun& run, const ALSElement& element);
    void writeParagraphStart(ElementRun& run, const ALSElement& element, vellumry::SfmMarkerTypeSet types);
    void writeContent(ElementRun& run, std::string_view content);
    // Closes every list still open, innermost first.
    void closeLists(std::string& builder);
    // The styles info whose direction, font and size the page takes: the
    // book's when it has its own, else the collection's.
    static const ALSStylesInfo* getPageStylesInfo(const ALSBookCollection* bookCollection, const ALSBook* book);
    void addStyleRule(std::string& builder, const ALCStyle& style, std::string& scratch);
    // The CSS size of the words of the page's links out of it.
    std::string linkFontSize(const ALSBookCollection* bookCollection, const ALSBook* book) const;
    struct MatchingWalk;
    // Writes the elements of the wanted verse, walking the chapter from the
    // walk's start; records whether any matched and where the verse ended.
    void walkMatchingVerse(MatchingWalk& walk, std::string& builder, ALSLinks* links);
    // Everything the page's style sheet is built from, as one text; none when
    // the sheet also draws on what it cannot describe (other collections of
    // the verse-by-verse layout, the rules of exported pages).
    std::optional<std::string> describeStyleSheetInputs(const ALSBookCollection* bookCollection,
                                                        const ALSBook& book) const;

    ALSAppLibrary* mLibrary = nullptr;
    ALSConfig* mConfig = nullptr;
    ALSBook* mCurrentBook = nullptr;
    ALSBookCollection* mCurrentBookCollection = nullptr;

    bool mJavaScriptInHead = true;
    bool mShowChapterNumbers = true;
    bool mShowVerseNumbers = true;
    bool mShowIllustrations = false;
    bool mShowFootnotes = false;
    bool mShowCrossRefs = false;
    bool mShowScriptureLinks = false;
    bool mShowRedLetters = false;
    bool mUseSuperscriptTags = false;
    ALSCallerType mFootnoteCallerType = ALSCallerType::DEFAULT;
    ALSCallerType mCrossRefCallerType = ALSCallerType::DEFAULT;
    std::string mFootnoteCallerSymbol;
    std::string mCrossRefCallerSymbol;
    std::string mSepChapterVerse;
    // Reference patterns by the separators they were built for, and the verses pattern.
    std::map<std::string, vellumry::Regex> mReferencePatterns;
    std::optional<vellumry::Regex> mVersesPattern;
    std::optional<vellumry::Regex> mFootnoteFormatPattern;
    std::optional<vellumry::Regex> mCrossRefFormatPattern;

    std::optional<std::vector<std::string>> mIllustrationFilenames;
    PictureJudge mPictureJudge;
    // The judge's answer for each file it was asked about.
    std::unordered_map<std::string, bool> mPictureVerdicts;
    std::string mStylesheetFilename{DEFAULT_STYLESHEET_FILENAME};
    bool mIsScriptureText = false;
    bool mLaunchIconDisplayed = false;
    ALSDisplayWriterCallback* mCallback = nullptr;
    // Exports.
    std::optional<std::vector<const ALSBook*>> mEpubBooks;

    // Furniture of exported web pages.
    std::string mNavPrevBook;
    std::string mNavPrevChapter;
    std::string mNavNextBook;
    std::string mNavNextChapter;
    bool mTopHtmlToolbarDisplayed = true;
    bool mBottomHtmlToolbarDisplayed = true;
    std::string mAudioPath;
    std::size_t mStyleSheetsBuilt = 0;
    std::size_t mElementsExamined = 0;
    // The length of the last chapter page's head, to size the next page.
    std::size_t mLastHeadBytes = 0;
    // What follows the body: the line ends and "</html>".
    static constexpr std::size_t kPageEndBytes = 16;

    std::optional<AppPageScripts> mAppPageScripts;
    // The sheet this writer built last for a book without rules of its own,
    // with its inputs; the writer's alone, so it needs no lock.
    struct LastStyleSheet {
        std::shared_ptr<const std::string> css;
        std::string inputs;
    };
    LastStyleSheet mLastStyleSheet;

    // The state of the page being written; between pages, the state that
    // calls made outside any page work on.
    vellumry::PageRun mLooseRun;
    vellumry::PageRun* mPageRun = &mLooseRun;
};

class ALSDisplayWriter::PageScope {
public:
    explicit PageScope(ALSDisplayWriter& writer)
        : mWriter(writer), mOuterRun(writer.mPageRun), mOuterDivStyle(writer.getPreviousDivStyle()) {
        writer.mPageRun = &mRun;
    }
    ~PageScope() {
        mWriter.mPageRun = mOuterRun;
        mWriter.setPreviousDivStyle(mOuterDivStyle);
    }
    PageScope(const PageScope&) = delete;
    PageScope& operator=(const PageScope&) = delete;

private:
    ALSDisplayWriter& mWriter;
    vellumry::PageRun* mOuterRun;
    std::string mOuterDivStyle;
    vellumry::PageRun mRun;
};
