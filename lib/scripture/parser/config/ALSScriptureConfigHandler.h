#pragma once

#include "common/parser/ALCConfigHandler.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCAudioFileInfo;
class ALCFeatures;
class ALSAppLibrary;
class ALSAudioInfo;
class ALSBook;
class ALSBookCollection;
class ALSConfig;
class ALSEpubSettings;
class ALSLayoutConfig;
class ALSLayoutItem;
class ALSStylesInfo;

// Reads the scripture part of the app-definition file into a library: the
// book collections with their names, styles info, features, footers and
// books; each book's files, counts, pages, chapter audio and settings; the
// layouts, the marker definitions and the contents file name. The common
// reader sees every element first.
//
// Like the common reader it keeps no document tree: the open collection,
// book, audio entry and layout are the context of the elements inside them.
// What belongs to one book (its page number, its EPUB settings, its audio
// entry) starts afresh with every book and every collection. A few elements
// that need a context they lack (a book outside a collection, a page's
// picture outside a book, a pane outside a layout) end the reading with a
// message that names the element and where it stands.
//
// At the end of the document the interface styles get their fonts, custom
// styles become markers, panes named by collection get the collection's id
// and the settings older app definitions kept elsewhere are moved.
class ALSScriptureConfigHandler : public ALCConfigHandler {
public:
    // The interface styles that take the font of their app, collection or
    // book when they name none.
    static constexpr std::array<std::string_view, 11> UI_FONT_STYLE_NAMES{
        "ui.selector.book",         "ui.selector.chapter",      "ui.button.book-list",
        "ui.button.book-grid",      "ui.text.book-group-title", "ui.button.chapter-number",
        "ui.button.chapter-intro",  "ui.button.verse-number",   "ui.song.number",
        "ui.song.title",            "ui.search.entry-text"};
    // App features of older app definitions that now belong to the first
    // book collection, in the order they are moved.
    static constexpr std::array<std::string_view, 7> LEGACY_COLLECTION_FEATURES{
        "show-scripture-refs",      "ref-chapter-verse-separator", "ref-verse-range-separator",
        "ref-verse-list-separator", "ref-chapter-range-separator", "ref-chapter-list-separator",
        "numerals-type"};

    ALSScriptureConfigHandler();
    ~ALSScriptureConfigHandler() override;

    // The library to fill, also the common reader's app definition. Not owned.
    ALSAppLibrary* getLibrary() const { return mLibrary; }
    void setLibrary(ALSAppLibrary* library);

    void endDocument() override;

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

    // --- Where the common reader's records land --------------------------------
    // A book's pictures, whatever the type; otherwise the common choice.
    ALCImages* getImages(std::string_view type) override;
    // Styles inside a book go to its styles info, inside a collection to the
    // collection's; either then stops deferring to the defaults.
    ALCStyle* getOrAddStyle(const std::optional<std::string>& name, ALCStyles* styles) override;
    // "sync" gives the configuration's sync changes.
    ALCChanges* getChanges(const std::optional<std::string>& type) override;
    // "main" and "books"; nullptr for any other type.
    ALCColorDefs* getColorDefs(std::string_view type) override;
    // The current book's metadata, else the current collection's.
    ALCMetadata* getCurrentMetadata() override;

    // --- End of the document ----------------------------------------------------
    void processStylesForFonts();
    // Each interface style of UI_FONT_STYLE_NAMES in `styles`.
    void setFontFamilyIfBlankInUiStyles(ALCStyles* styles, std::string_view family, ALCStyles* parentStyles);
    // A style without a font takes the family; a missing style is made as a
    // copy of the parent's (or else the app's) with the family.
    void setFontFamilyIfBlank(ALCStyles& styles, std::string_view name, std::string_view family,
                              ALCStyles* parentStyles);
    void processCustomStylesForMarkers();
    void processLegacyFeatures();
    static void moveFeature(std::string_view name, ALCFeatures& from, ALCFeatures& to);

    // Gives a New Testament book an entry for every chapter of its code that
    // has none, when the default audio source is the outside audio service.
    void addAudioInfoIfDefaultSourceIsFcbh();

private:
    using StartRule = void (ALSScriptureConfigHandler::*)(const vellumry::XmlAttributes&);
    using EndRule = void (ALSScriptureConfigHandler::*)(const std::string& text);
    struct StartRuleRow {
        std::string_view element;
        StartRule rule;
    };
    struct EndRuleRow {
        std::string_view element;
        EndRule rule;
    };
    static const StartRuleRow kStartRules[];
    static const EndRuleRow kEndRules[];

    ALSConfig& getScriptureConfig() const;
    // Ends the reading as failed: the message names the element and the
    // reader's place.
    void failOutside(std::string_view element, std::string_view context);
    // The current book; none, with the reading ended as failed, outside one.
    ALSBook* requireBook(std::string_view element);
    // Forgets what belonged to the book or collection that came before.
    void startAfresh();

    // Book collections.
    void startBooks(const vellumry::XmlAttributes& attributes);
    void startCollectionNameOrAbbrev(const vellumry::XmlAttributes& attributes);
    void startBookshelf(const vellumry::XmlAttributes& attributes);
    void endBooks(const std::string& text);
    void endBookCollectionName(const std::string& text);
    void endBookCollectionAbbrev(const std::string& text);
    void endCanonName(const std::string& text);

    // Books.
    void startBook(const vellumry::XmlAttributes& attributes);
    void startCount(const vellumry::XmlAttributes& attributes);
    void startChapterNumbers(const vellumry::XmlAttributes& attributes);
    void startAudioChapters(const vellumry::XmlAttributes& attributes);
    void startAudioStoryBook(const vellumry::XmlAttributes& attributes);
    void startFile(const vellumry::XmlAttributes& attributes);
    void startVerseMapping(const vellumry::XmlAttributes& attributes);
    void endBook(const std::string& text);
    void endName(const std::string& text);
    void endAbbrev(const std::string& text);
    void endGroup(const std::string& text);
    void endSubGroup(const std::string& text);
    void endSource(const std::string& text);
    void endAudioImageFilename(const std::string& text);
    void endSongIndexByNumberFilename(const std::string& text);
    void endSongIndexByTitleFilename(const std::string& text);

    // Styles info, EPUB settings and features.
    void startStylesInfo(const vellumry::XmlAttributes& attributes);
    void startTextDirection(const vellumry::XmlAttributes& attributes);
    void startTextFont(const vellumry::XmlAttributes& attributes);
    void startTextSize(const vellumry::XmlAttributes& attributes);
    void startNumeralSystem(const vellumry::XmlAttributes& attributes);
    void startLanguageCode(const vellumry::XmlAttributes& attributes);
    void startEpub(const vellumry::XmlAttributes& attributes);
    void startFeature(const vellumry::XmlAttributes& attributes);
    void endCoverFilename(const std::string& text);
    // The styles info the value element writes to, when the value is not
    // blank; it then stops deferring to the defaults.
    ALSStylesInfo* stylesInfoForValue(const std::optional<std::string>& value);

    // Pages and audio.
    void startPage(const vellumry::XmlAttributes& attributes);
    void startImageMotion(const vellumry::XmlAttributes& attributes);
    void startAudio(const vellumry::XmlAttributes& attributes);
    void startFilename(const vellumry::XmlAttributes& attributes);
    void endImageFilename(const std::string& text);
    void endAudio(const std::string& text);
    void endFilename(const std::string& text);
    void endBackgroundFilename(const std::string& text);
    void endTimingFilename(const std::string& text);
    // The file's source, or the configuration's default source when blank.
    std::string fileSourceIdOrDefault() const;

    // Layouts, markers, the contents file and footers.
    void startLayouts(const vellumry::XmlAttributes& attributes);
    void startLayout(const vellumry::XmlAttributes& attributes);
    void startLayoutCollection(const vellumry::XmlAttributes& attributes);
    void startMarker(const vellumry::XmlAttributes& attributes);
    void startFooter(const vellumry::XmlAttributes& attributes);
    void startInlineMarkup(const vellumry::XmlAttributes& attributes);
    void endLayout(const std::string& text);
    void endContentsFilename(const std::string& text);
    void endInlineMarkup(const std::string& text);
    void endFooter(const std::string& text);

    ALSAppLibrary* mLibrary = nullptr;
    ALSBook* mCurrentBook = nullptr;
    // The current book's "audio-story-book" element was read, so its mode
    // is what the edition said, also when that named no mode.
    bool mStoryBookModeGiven = false;
    ALSBookCollection* mCurrentBookCollection = nullptr;
    ALSAudioInfo* mCurrentAudio = nullptr;
    ALCAudioFileInfo* mCurrentAudioClip = nullptr;
    ALSEpubSettings* mCurrentEpub = nullptr;
    ALSLayoutConfig* mCurrentLayout = nullptr;
    ALSStylesInfo* mCurrentStylesInfo = nullptr;
    // Panes named by a collection's name or abbreviation, to be given the
    // collection's id at the end; they belong to the configuration's layouts.
    std::vector<ALSLayoutItem*> mLayoutItemsToProcess;
    int32_t mCurrentChapterNumber = -1;
    std::optional<std::string> mCurrentLang;
    std::string mTextValue;
    std::optional<std::string> mFileId;
    std::optional<std::string> mFileSourceId;
    bool mHasAudioFiles = false;
    int32_t mFileVolume = 100;
    int32_t mFileLength = 0;
    bool mTextDirectionFound = false;
};
