#pragma once

#include "common/utils/Regex.h"
#include "common/utils/WorkMeter.h"
#include "scripture/search/ALSScriptureSearcher_Replacement.h"
#include "scripture/search/AsciiLiteralFinder.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ALCSearchParameters;
class ALSAppLibrary;
class ALSBook;
class ALSChapter;
class ALSDisplayWriter;
class ALSReference;
class ALSSearchInitiator;

namespace vellumry {
namespace search {
struct AccentTables;
struct CompiledPattern;
class SearchableChapter;
class SearchPatternCache;
class SearchTextCache;
} // namespace search
} // namespace vellumry

// Searches the books of the library's current collection for the search
// expression of the library's search parameters, and reports one result for
// every piece of text with a match (an element of a chapter, or the body of
// a chapter stored as HTML), the matches marked and the text cut to a short
// context. It knows nothing of threads: its initiator loads books and
// chapters for it and receives the results, on the thread that runs search().
//
// Only the pause flag may be touched from another thread while search() runs.
class ALSScriptureSearcher {
public:
    static constexpr std::string_view RESULT_START = "<b><u>";
    static constexpr std::string_view RESULT_END = "</u></b>";

    explicit ALSScriptureSearcher(ALSSearchInitiator& initiator);
    ~ALSScriptureSearcher();
    ALSScriptureSearcher(const ALSScriptureSearcher&) = delete;
    ALSScriptureSearcher& operator=(const ALSScriptureSearcher&) = delete;

    void setLibrary(ALSAppLibrary* library) { mLibrary = library; }
    bool isPaused() const { return mPaused.load(); }
    // Set: search() searches no further chapter and visits no further book
    // until the flag is cleared again.
    void setPaused(bool paused) { mPaused.store(paused); }
    // Books this searcher loads are released after their search unless they
    // are to be kept, which suits a library owned by the search alone: the
    // next search of it then reads no book again.
    void setKeepLoadedBooks(bool keep) { mKeepLoadedBooks = keep; }
    // Where the books' searchable text is kept between searches (none: each
    // search prepares it again). A book found there is searched in it and
    // not read at all; a book that could not be read is never kept there,
    // so the next search reads it again. The cache must have been filled from the same
    // library, whose books' text must not change while it is used.
    void setSearchTextCache(vellumry::search::SearchTextCache* cache) { mTextCache = cache; }
    // Where the accent tables and compiled expressions are kept between
    // searches (none: each search makes its own). Used on this thread only.
    void setPatternCache(vellumry::search::SearchPatternCache* cache) { mPatternCache = cache; }
    // Counts the pieces visited, the bytes prepared and scanned and the
    // bytes of the contexts made, so that a test can see the work grow in
    // step with the text.
    void setWorkMeter(vellumry::WorkMeter* meter) { mMeter = meter; }

    // The whole search; returns when done or paused. Nothing happens, and the
    // initiator hears nothing, when the expression does not compile.
    void search();

    // The expression that finds the text literally: as a whole word (groups
    // 1 to 3: the empty text before, the word, the empty text after) or as
    // group 1. A whole word stands between characters that are not letters,
    // marks or digits; they are tested, not taken, so that two occurrences
    // side by side are both found.
    static std::string getLiteralPattern(std::string_view text, bool wholeWords);

    // Compiles the expression with its flags and reads the accent settings;
    // false when the expression is not valid, and when it is the literal
    // pattern of a text that is empty once its accents are folded, which
    // would match everywhere.
    bool initSearch(const ALCSearchParameters& parameters);
    // The typed text as it is searched: trimmed of blanks and, when accents
    // need not match, folded as the book text is and trimmed again. Reads
    // the accent settings of the last initAccentPatterns.
    std::string getSearchableText(std::string_view typed, bool matchAccents) const;
    // Reads the configuration's "search-accents-to-remove": "x>y" pairs become
    // replacements and single items accent characters to delete; an item is
    // one character or a "\uXXXX" escape, which stands for the character it
    // names. A setting read before is not read again.
    void initAccentPatterns();
    // The text with the accent characters deleted and the replacements made,
    // in list order.
    std::string removeAccents(std::string_view text) const;
    const std::vector<ALSScriptureSearcher_Replacement>& getReplacements() const { return mReplacements; }

    // The chapters are searched in the text a reader sees: the page's text
    // without its tags, or each element's words without notes and markup.
    void searchInChapterHtml(ALCSearchParameters& parameters, ALSBook& book, ALSChapter& chapter);
    void searchInChapterElements(ALCSearchParameters& parameters, ALSDisplayWriter& displayWriter, ALSBook& book,
                                 ALSChapter& chapter);
    // Marks every match in the text and, when there is one, reports the text
    // as a result for the book, chapter and verse id ("" for none). With a
    // writer the text is an element's content, searched as a reader sees it.
    void searchInContent(std::string_view text, ALCSearchParameters& parameters, ALSDisplayWriter* displayWriter,
                         const ALSBook& book, const ALSChapter& chapter, std::string_view verseId);
    // A text longer than the preferred length is cut to the phrases that
    // hold its first and its last match.
    std::string getReducedLengthContextString(std::string_view text) const;

    void setPreferredContextLength(int32_t length) { mPreferredContextLength = length; }
    void setPhraseEndingChars(std::string_view characters);

private:
    // The tables of the setting, read afresh.
    static vellumry::search::AccentTables decodeAccentSettings(std::string_view settings);
    // The byte range [first, second) of the text that
    // getReducedLengthContextString keeps.
    std::pair<std::size_t, std::size_t> reducedContextSpan(std::string_view text) const;
    // The same span when every phrase-ending character is ASCII.
    std::pair<std::size_t, std::size_t> asciiPhraseSpan(std::string_view text) const;
    // The chapter's text as a search reads it: the page's text of a chapter
    // stored as HTML, else its elements' words.
    vellumry::search::SearchableChapter prepare(const ALSBook& book, const ALSChapter& chapter);
    // Every piece of the chapter's prepared text with a match reported.
    // With the literal finder one scan of the chapter passes over the
    // pieces without one.
    void searchPrepared(const vellumry::search::SearchableChapter& chapter, ALCSearchParameters& parameters);
    // The text with every match marked; empty when there is none. The
    // literal finder serves plain text, the expression any other.
    std::string markMatches(std::string_view text, ALCSearchParameters& parameters);
    // The part [begin, end) of the text with the literal's matches marked.
    std::string markLiteralMatches(std::string_view text, std::size_t begin, std::size_t end,
                                   AsciiLiteralFinder::Scan& scan, ALCSearchParameters& parameters) const;
    std::string markExpressionMatches(std::string_view text, ALCSearchParameters& parameters);
    // The marked text cut to its context and sent to the initiator.
    void report(std::string marked, const ALSReference& reference);
    // The context, cut already, sent to the initiator.
    void reportContext(std::string context, const ALSReference& reference);
    // Whether the context of the piece [begin, end) of the text may be cut
    // before its matches are marked: the cut then falls where it would in
    // the marked text, as no phrase end is a character of the marks and the
    // piece holds no text a mark could be taken for.
    bool cutsBeforeMarking(std::string_view text, std::size_t begin, std::size_t end) const;
    // The context of the piece [begin, end) of the text with the matches
    // in mMatches marked: what report() makes of the whole piece marked,
    // without marking and copying more than the context.
    std::string markedContext(std::string_view text, std::size_t begin, std::size_t end) const;

    ALSAppLibrary* mLibrary = nullptr;
    std::atomic<bool> mPaused{false};
    // The expression of the search with the scanner that runs it.
    std::shared_ptr<vellumry::search::CompiledPattern> mPattern;
    // The accent setting the tables below were read from.
    std::optional<std::string> mAccentSettings;
    // The accent characters to delete; none when the settings name none.
    std::optional<std::u32string> mAccentsPattern;
    std::vector<ALSScriptureSearcher_Replacement> mReplacements;
    int32_t mPreferredContextLength = 100;
    // Decoded once: the context is cut by testing every character of it.
    std::u32string mPhraseEndingChars;
    // The same characters as a table, when all of them are ASCII.
    std::array<bool, 0x80> mIsAsciiPhraseEnd{};
    bool mAsciiPhraseEnds = false;
    // No character of the marks ends a phrase.
    bool mMarksEndNoPhrase = true;
    // The matches of the piece being marked, as byte ranges of its chapter's text.
    std::vector<std::pair<std::size_t, std::size_t>> mMatches;
    ALSSearchInitiator* mCallback;
    bool mKeepLoadedBooks = false;
    // When the expression is the literal pattern of an ASCII text searched
    // ignoring case: that text, found without the expression in plain text.
    std::optional<AsciiLiteralFinder> mLiteralFinder;
    // Removing accents changes no text made of ASCII and the signs that never
    // fold to ASCII, so the literal finder may run without it.
    bool mFoldingLeavesPlainTextAlone = false;
    vellumry::search::SearchTextCache* mTextCache = nullptr;
    vellumry::search::SearchPatternCache* mPatternCache = nullptr;
    vellumry::WorkMeter* mMeter = nullptr;
};
