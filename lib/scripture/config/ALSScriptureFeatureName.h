/*
 * Supplies compile-time string constants for feature names, so that code which sets a feature and
 * code which asks for it use the same key. Nothing is computed or stored here: a constant is only
 * the key, and its value lives in whichever feature set is searched with it. Each constant views a
 * string literal, so it stays valid for the whole run of the program and can be kept without
 * copying. A changed or misspelt text still compiles and simply names a different feature.
 */
#pragma once

#include <string_view>

// Names of the features of the scripture app, as the app definition and
// the default feature table spell them.
class ALSScriptureFeatureName {
public:
    // Deleted because the names need no object: they are used through the class, as in
    // ALSScriptureFeatureName::EDITOR.
    ALSScriptureFeatureName() = delete;

    // This text is also the start of "editor-folder", so a search must compare whole names; a
    // prefix test would confuse the two.
    static constexpr std::string_view EDITOR = "editor";
    static constexpr std::string_view EDITOR_FOLDER = "editor-folder";
    static constexpr std::string_view ANNOTATION_HIGHLIGHTS = "annotation-highlights";
    static constexpr std::string_view ANNOTATION_NOTES = "annotation-notes";
    static constexpr std::string_view ANNOTATION_BOOKMARKS = "annotation-bookmarks";
    static constexpr std::string_view ANNOTATION_SHARE_EMAIL = "annotation-share-email";
    static constexpr std::string_view ANNOTATION_SHARE_SUBJECT = "annotation-share-subject";
    static constexpr std::string_view ANNOTATION_MAX_SELECT = "annotation-max-select";
    static constexpr std::string_view HISTORY = "history";
    static constexpr std::string_view TEXT_SELECT_COPY = "text-select-copy";
    static constexpr std::string_view TEXT_SELECT_SHARE = "text-select-share";
    static constexpr std::string_view TEXT_SELECT_PLAY_AUDIO = "text-select-play-audio";
    // The text is "book-select", while the reader's stored choice uses "book-selection" and the
    // settings feature "settings-book-selection". The three strings are not interchangeable.
    static constexpr std::string_view BOOK_SELECTION = "book-select";
    static constexpr std::string_view BOOK_GROUP_TITLES = "book-group-titles";
    static constexpr std::string_view BOOK_SHOW_GLOSSARY = "book-show-glossary";
    static constexpr std::string_view BOOK_SWIPE_BETWEEN_BOOKS = "book-swipe-between-books";
    static constexpr std::string_view START_AT_REFERENCE = "start-at-reference";
    static constexpr std::string_view AUDIO_ALLOW_TURN_ON_OFF = "audio-allow-turn-on-off";
    static constexpr std::string_view AUDIO_TURN_ON_AT_STARTUP = "audio-turn-on-at-startup";
    static constexpr std::string_view AUDIO_PHRASE_END_CHARS = "audio-phrase-end-chars";
    static constexpr std::string_view AUDIO_GOTO_NEXT_CHAPTER = "audio-goto-next-chapter";
    static constexpr std::string_view AUDIO_GOTO_NEXT_BOOK = "audio-goto-next-book";
    static constexpr std::string_view AUDIO_PAUSE_ON_PHONE_CALL = "audio-pause-on-phone-call";
    static constexpr std::string_view AUDIO_SEEKBAR_STYLE = "audio-seekbar-style";
    // ALSScripturePrefs::PREF_AUDIO_HIGHLIGHT_PHRASE has exactly this text, and VERSE_LAYOUT below
    // has the text of PREF_VERSE_LAYOUT. Features and preferences must therefore be kept in
    // separate stores, or one would overwrite the other.
    static constexpr std::string_view AUDIO_HIGHLIGHT_PHRASE = "audio-highlight-phrase";
    static constexpr std::string_view SHOW_CHAPTER_NUMBERS = "show-chapter-numbers";
    static constexpr std::string_view SHOW_VERSE_NUMBERS = "show-verse-numbers";
    static constexpr std::string_view VERSE_LAYOUT = "verse-layout";
    // The constant says position but the text says format. The text is what an app definition is
    // matched against, so the constant can be renamed freely and the text cannot.
    static constexpr std::string_view CHAPTER_NUMBER_POSITION = "chapter-number-format";
    static constexpr std::string_view SHOW_RED_LETTERS = "show-red-letters";
    static constexpr std::string_view SHOW_FOOTNOTES = "show-footnotes";
    // Spelt "cross-refs" here, but "crossref" without the inner hyphen in the two caller features
    // further down.
    static constexpr std::string_view SHOW_CROSS_REFS = "show-cross-refs";
    static constexpr std::string_view SHOW_SCRIPTURE_REFS = "show-scripture-refs";
    static constexpr std::string_view SHOW_CHAPTER_ON_APP_BAR = "show-chapter-number-on-app-bar";
    static constexpr std::string_view SHOW_CHAPTER_SELECTOR = "show-chapter-selector";
    static constexpr std::string_view SHOW_CHAPTER_SELECTOR_AFTER_BOOK = "show-chapter-selector-after-book";
    static constexpr std::string_view SHOW_VERSE_SELECTOR = "show-verse-selector";
    // Another name that begins a longer one: the next feature adds "-from-popup" and is set
    // independently of this one.
    static constexpr std::string_view SCRIPTURE_REFS_DISPLAY = "scripture-refs-display";
    static constexpr std::string_view SCRIPTURE_REFS_DISPLAY_FROM_POPUP = "scripture-refs-display-from-popup";
    static constexpr std::string_view SHOW_BORDER_INTRODUCTION = "show-border-intro";
    // Five independent separators: one between chapter and verse, then a range and a list
    // separator for verses and the same pair for chapters. Changing the verse range separator
    // leaves the chapter range separator as it was.
    static constexpr std::string_view REF_CHAPTER_VERSE_SEPARATOR = "ref-chapter-verse-separator";
    static constexpr std::string_view REF_VERSE_RANGE_SEPARATOR = "ref-verse-range-separator";
    static constexpr std::string_view REF_VERSE_LIST_SEPARATOR = "ref-verse-list-separator";
    static constexpr std::string_view REF_CHAPTER_RANGE_SEPARATOR = "ref-chapter-range-separator";
    static constexpr std::string_view REF_CHAPTER_LIST_SEPARATOR = "ref-chapter-list-separator";
    static constexpr std::string_view HIDE_EMPTY_VERSES = "hide-empty-verses";
    static constexpr std::string_view HIDE_EMPTY_CHAPTERS = "hide-empty-chapters";
    static constexpr std::string_view FOOTNOTE_CALLER_TYPE = "footnote-caller-type";
    static constexpr std::string_view FOOTNOTE_CALLER_SYMBOL = "footnote-caller-symbol";
    static constexpr std::string_view CROSSREF_CALLER_TYPE = "crossref-caller-type";
    static constexpr std::string_view CROSSREF_CALLER_SYMBOL = "crossref-caller-symbol";
    static constexpr std::string_view EPUB_TOC_BOOK_NAMES = "epub-toc-book-names";
    static constexpr std::string_view EPUB_TOC_CHAPTER_NUMBERS = "epub-toc-chapter-numbers";
    static constexpr std::string_view EPUB_TOC_SECTION_HEADINGS = "epub-toc-section-headings";
    static constexpr std::string_view EXPORT_HTML_AUDIO_PATH_TYPE = "export-html-audio-path-type";
    static constexpr std::string_view EXPORT_HTML_AUDIO_PATH = "export-html-audio-path";
    // From here to the audio speed entry, the text is "settings-" followed by the matching key in
    // ALSScripturePrefs: "settings-red-letters" goes with "red-letters", for instance. Keep both
    // sides in step when renaming one.
    static constexpr std::string_view SETTINGS_BOOK_SELECTION = "settings-book-selection";
    static constexpr std::string_view SETTINGS_RED_LETTERS = "settings-red-letters";
    static constexpr std::string_view SETTINGS_VERSE_NUMBERS = "settings-verse-numbers";
    static constexpr std::string_view SETTINGS_VERSE_LAYOUT = "settings-verse-layout";
    static constexpr std::string_view SETTINGS_VERSE_SELECTION = "settings-verse-selection";
    static constexpr std::string_view SETTINGS_AUDIO_HIGHLIGHT_PHRASE = "settings-audio-highlight-phrase";
    static constexpr std::string_view SETTINGS_AUDIO_SPEED = "settings-audio-speed";
    // Breaks the pattern of the entries above: no key in ALSScripturePrefs is spelt
    // "audio-automatic-download", so the key cannot be derived by cutting off "settings-".
    static constexpr std::string_view SETTINGS_AUDIO_AUTOMATIC_DOWNLOAD = "settings-audio-automatic-download";
    static constexpr std::string_view STORY_IMAGE_MAX_HEIGHT = "story-image-max-height";
    static constexpr std::string_view LAYOUT_SHOW_CONFIG_BUTTON = "layout-show-config-button";
};
