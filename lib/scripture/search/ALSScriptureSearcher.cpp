#include "scripture/search/ALSScriptureSearcher.h"

#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCSearchParameters.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/RegexScanner.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElement.h"
#include "scripture/library/ALSElements.h"
#include "scripture/library/ALSReference.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/search/ALSSearchInitiator.h"
#include "scripture/search/ALSSearchResult.h"
#include "scripture/search/AsciiLiteralFinder.h"
#include "scripture/search/SearchPatternCache.h"
#include "scripture/search/SearchableText.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

using vellumry::Regex;
using vellumry::RegexMatch;

// One item of the accent settings: a "\uXXXX" escape, or a character other
// than white space. The escape is tried first, so that one on the right of
// a pair is read whole and not as its backslash.
constexpr std::string_view kAccentItem = R"(((?:\\u[0-9a-fA-F]{4})|\S))";

const Regex& accentPairPattern() {
    static const Regex pattern(std::string(kAccentItem) + ">" + std::string(kAccentItem));
    return pattern;
}

// An escape standing alone: not part of a pair.
const Regex& lonelyAccentEscapePattern() {
    static const Regex pattern(R"((?<!>)\\u[0-9a-fA-F]{4}(?!>))");
    return pattern;
}

// The character a "\uXXXX" escape names; other items stand for themselves.
std::string decodeAccentItem(std::string_view item) {
    if (item.size() == 6 && item[0] == '\\' && item[1] == 'u') {
        const auto codePoint = static_cast<char32_t>(std::stoul(std::string(item.substr(2)), nullptr, 16));
        return vellumry::utf8::encode(codePoint);
    }
    return std::string(item);
}

// What may not stand next to a whole word: a letter, a mark or a digit.
constexpr std::string_view kWordCharacter = R"([\p{L}\p{M}\p{N}])";
// The same class, compiled as it stands even when case is ignored: closing
// it over case adds no character (a test holds ICU to that), and closing
// it is most of the cost of compiling the expression.
constexpr std::string_view kCaseFreeWordCharacter = R"((?-i:[\p{L}\p{M}\p{N}]))";

std::string literalPattern(std::string_view text, bool wholeWords, std::string_view wordCharacter) {
    // The text is quoted: it is searched for as written, never read as an
    // expression.
    const std::string literal = Regex::quote(text);
    if (wholeWords) {
        return "()(?<!" + std::string(wordCharacter) + ")(" + literal + ")(?!" + std::string(wordCharacter) + ")()";
    }
    return "(" + literal + ")";
}

void replaceAllLiteral(std::string& text, std::string_view find, std::string_view repl) {
    if (find.empty()) {
        return;
    }
    std::size_t at = text.find(find);
    if (at == std::string::npos) {
        return;
    }
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t copied = 0;
    for (; at != std::string::npos; at = text.find(find, copied)) {
        replaced.append(text, copied, at - copied);
        replaced.append(repl);
        copied = at + find.size();
    }
    replaced.append(text, copied, std::string::npos);
    text = std::move(replaced);
}

} // namespace

ALSScriptureSearcher::ALSScriptureSearcher(ALSSearchInitiator& initiator) : mCallback(&initiator) {
    setPhraseEndingChars(".?!");
}

ALSScriptureSearcher::~ALSScriptureSearcher() = default;

void ALSScriptureSearcher::search() {
    ALCSearchParameters* parameters = mLibrary != nullptr ? mLibrary->getSearchParams() : nullptr;
    if (parameters == nullptr || !initSearch(*parameters)) {
        return;
    }
    ALSDisplayWriter* displayWriter = mCallback->getDisplayWriter();
    ALSBookCollection* collection = mLibrary->getCurrentBookCollection();
    if (displayWriter == nullptr || collection == nullptr) {
        return;
    }
    mPreferredContextLength = 100;
    setPhraseEndingChars(".?!");

    ALSBookCollection::Books& books = collection->getBooks();
    // A pause ends the search here too: books after it are neither loaded
    // nor announced, as there is nothing left to find in them.
    for (std::size_t bookIndex = 0; bookIndex < books.size() && !isPaused(); ++bookIndex) {
        ALSBook& book = *books.get(bookIndex);
        mCallback->onFoundResult(nullptr);
        // A book whose text was prepared by an earlier search is searched in
        // that text, without being read again.
        if (const std::vector<vellumry::search::SearchableChapter>* kept =
                mTextCache != nullptr ? mTextCache->find(book.getBookId()) : nullptr) {
            for (std::size_t chapterIndex = 0; !isPaused() && chapterIndex < kept->size(); ++chapterIndex) {
                searchPrepared((*kept)[chapterIndex], *parameters);
            }
            continue;
        }
        const bool loadedHere = !book.isLoaded();
        // Read straight from its file when the initiator can, the whole book
        // is prepared at once, and searched unless a pause comes first.
        if (std::vector<vellumry::search::SearchableChapter> read;
            loadedHere && mCallback->readSearchableText(*collection, book, read)) {
            for (std::size_t chapterIndex = 0; !isPaused() && chapterIndex < read.size(); ++chapterIndex) {
                searchPrepared(read[chapterIndex], *parameters);
            }
            if (mTextCache != nullptr) {
                mTextCache->add(book.getBookId(), std::move(read));
            }
            continue;
        }
        if (loadedHere) {
            const vellumry::Result loaded = mCallback->loadBook(*collection, book);
            // Nothing read: the reader is told, and nothing is kept of the
            // book, so the next search reads it again.
            if (!book.isLoaded()) {
                mCallback->onBookNotSearched(book, loaded);
                continue;
            }
        }
        std::vector<vellumry::search::SearchableChapter> prepared;
        // The chapter count is read again at each step: a load may add chapters.
        std::size_t chapterIndex = 0;
        for (; !isPaused() && chapterIndex < book.getChapters().size(); ++chapterIndex) {
            ALSChapter& chapter = *book.getChapters().get(chapterIndex);
            mCallback->loadChapter(*collection, book, chapter);
            prepared.push_back(prepare(book, chapter));
            searchPrepared(prepared.back(), *parameters);
        }
        // Only a book searched to its end is kept: a pause leaves it unprepared.
        if (mTextCache != nullptr && chapterIndex == book.getChapters().size()) {
            mTextCache->add(book.getBookId(), std::move(prepared));
        }
        if (loadedHere && !mKeepLoadedBooks) {
            book.clearForReload();
        }
    }
}

std::string ALSScriptureSearcher::getLiteralPattern(std::string_view text, bool wholeWords) {
    return literalPattern(text, wholeWords, kWordCharacter);
}

bool ALSScriptureSearcher::initSearch(const ALCSearchParameters& parameters) {
    const vellumry::RegexFlags flags = Regex::flagsFromJava(parameters.getSearchOptions());
    const bool ignoreCase = flags.has(vellumry::RegexFlag::CaseInsensitive);
    initAccentPatterns();
    const std::string wanted = getSearchableText(parameters.getSearchText(), parameters.isMatchAccents());
    const bool literal = parameters.getSearchRegEx() == getLiteralPattern(wanted, parameters.isMatchWholeWords());
    if (literal && wanted.empty()) {
        return false;
    }

    const std::string pattern = literal && ignoreCase
                                    ? literalPattern(wanted, parameters.isMatchWholeWords(), kCaseFreeWordCharacter)
                                    : parameters.getSearchRegEx();
    if (mPatternCache != nullptr) {
        mPattern = mPatternCache->compiled(pattern, flags);
    } else if (std::optional<Regex> compiled = Regex::fromData(pattern, flags)) {
        mPattern = std::make_shared<vellumry::search::CompiledPattern>(std::move(*compiled));
    } else {
        mPattern.reset();
    }
    if (!mPattern) {
        return false;
    }

    mLiteralFinder.reset();
    const bool ascii =
        std::all_of(wanted.begin(), wanted.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!wanted.empty() && ascii && ignoreCase && literal) {
        mLiteralFinder.emplace(wanted, parameters.isMatchWholeWords());
    }
    return true;
}

std::string ALSScriptureSearcher::getSearchableText(std::string_view typed, bool matchAccents) const {
    const std::string_view trimmed = vellumry::text::trimBlanks(typed);
    if (matchAccents) {
        return std::string(trimmed);
    }
    return std::string(vellumry::text::trimBlanks(removeAccents(trimmed)));
}

void ALSScriptureSearcher::initAccentPatterns() {
    const std::string settings =
        mLibrary != nullptr
            ? mLibrary->getConfig().getFeatures().getValue(ALCCommonFeatureName::SEARCH_ACCENTS_TO_REMOVE)
            : std::string();
    if (mAccentSettings == settings) {
        return;
    }
    const vellumry::search::AccentTables& tables =
        mPatternCache != nullptr
            ? mPatternCache->accentTables(settings, [&settings] { return decodeAccentSettings(settings); })
            : decodeAccentSettings(settings);
    mAccentsPattern = tables.deleted;
    mReplacements = tables.replacements;
    mFoldingLeavesPlainTextAlone = tables.foldingLeavesPlainTextAlone;
    mAccentSettings = settings;
}

vellumry::search::AccentTables ALSScriptureSearcher::decodeAccentSettings(std::string_view settings) {
    vellumry::search::AccentTables tables;
    for (const RegexMatch& pair : accentPairPattern().findAll(settings)) {
        tables.replacements.push_back({decodeAccentItem(pair.group(1)), decodeAccentItem(pair.group(2))});
    }
    std::u32string accents;
    for (const RegexMatch& escape : lonelyAccentEscapePattern().findAll(settings)) {
        vellumry::utf8::forEachCodePoint(decodeAccentItem(escape.str()),
                                         [&accents](char32_t character) { accents += character; });
    }
    if (!accents.empty()) {
        tables.deleted = std::move(accents);
    }

    // What removing accents can touch: the characters it deletes and the
    // first character of each text it replaces.
    std::u32string touched = tables.deleted.value_or(std::u32string());
    for (const ALSScriptureSearcher_Replacement& replacement : tables.replacements) {
        if (replacement.find.empty()) {
            continue;
        }
        std::size_t pos = 0;
        touched += vellumry::utf8::next(replacement.find, pos);
    }
    tables.foldingLeavesPlainTextAlone = std::all_of(touched.begin(), touched.end(), [](char32_t character) {
        return character >= 0x80 && !AsciiLiteralFinder::neverFoldsToAscii(character);
    });
    return tables;
}

std::string ALSScriptureSearcher::removeAccents(std::string_view text) const {
    std::string folded;
    if (mAccentsPattern) {
        // Runs between deleted characters are copied whole; ASCII bytes are
        // passed over without decoding unless an ASCII character is deleted.
        const bool asciiDeleted = std::any_of(mAccentsPattern->begin(), mAccentsPattern->end(),
                                              [](char32_t character) { return character < 0x80; });
        folded.reserve(text.size());
        std::size_t copied = 0;
        std::size_t pos = 0;
        while (pos < text.size()) {
            if (!asciiDeleted && static_cast<unsigned char>(text[pos]) < 0x80) {
                ++pos;
                continue;
            }
            const std::size_t start = pos;
            if (mAccentsPattern->find(vellumry::utf8::next(text, pos)) != std::u32string::npos) {
                folded.append(text.substr(copied, start - copied));
                copied = pos;
            }
        }
        folded.append(text.substr(copied));
    } else {
        folded = text;
    }
    for (const ALSScriptureSearcher_Replacement& replacement : mReplacements) {
        replaceAllLiteral(folded, replacement.find, replacement.repl);
    }
    return folded;
}

void ALSScriptureSearcher::setPhraseEndingChars(std::string_view characters) {
    mPhraseEndingChars.clear();
    vellumry::utf8::forEachCodePoint(characters, [this](char32_t character) { mPhraseEndingChars += character; });
    mIsAsciiPhraseEnd.fill(false);
    mAsciiPhraseEnds = true;
    for (const char32_t character : mPhraseEndingChars) {
        if (character < mIsAsciiPhraseEnd.size()) {
            mIsAsciiPhraseEnd[character] = true;
        } else {
            mAsciiPhraseEnds = false;
        }
    }
    mMarksEndNoPhrase = true;
    for (const std::string_view mark : {RESULT_START, RESULT_END}) {
        for (const char c : mark) {
            mMarksEndNoPhrase = mMarksEndNoPhrase && !mIsAsciiPhraseEnd[static_cast<unsigned char>(c)];
        }
    }
}

void ALSScriptureSearcher::searchInChapterHtml(ALCSearchParameters& parameters, ALSBook& book, ALSChapter& chapter) {
    if (chapter.getContentHtml()) {
        searchPrepared(vellumry::search::SearchableChapter::fromHtml(book, chapter), parameters);
    }
}

void ALSScriptureSearcher::searchInChapterElements(ALCSearchParameters& parameters, ALSDisplayWriter& /*displayWriter*/,
                                                   ALSBook& book, ALSChapter& chapter) {
    searchPrepared(prepare(book, chapter), parameters);
}

vellumry::search::SearchableChapter ALSScriptureSearcher::prepare(const ALSBook& book, const ALSChapter& chapter) {
    using vellumry::search::SearchableChapter;
    return chapter.hasContentHtml()
               ? SearchableChapter::fromHtml(book, chapter)
               : SearchableChapter::fromElements(book, chapter, mLibrary->getConfig().getMarkers(), mMeter);
}

void ALSScriptureSearcher::searchPrepared(const vellumry::search::SearchableChapter& chapter,
                                          ALCSearchParameters& parameters) {
    if (!mPattern) {
        return;
    }
    // Plain pieces are searched as they stand when folding cannot change them.
    const bool folds = !parameters.isMatchAccents() && (mAccentsPattern || !mReplacements.empty());
    const std::string_view text = chapter.getText();
    std::optional<AsciiLiteralFinder::Scan> scan;
    if (mLiteralFinder && (!folds || mFoldingLeavesPlainTextAlone)) {
        scan.emplace(*mLiteralFinder, text, mMeter);
    }
    for (const vellumry::search::SearchableChapter::Piece& piece : chapter.getPieces()) {
        vellumry::addWork(mMeter, 1);
        std::string marked;
        if (scan && piece.plainAscii) {
            // One scan of the chapter: a piece before the literal's next
            // place holds no match.
            if (scan->candidate(piece.begin) >= piece.end) {
                continue;
            }
            if (cutsBeforeMarking(text, piece.begin, piece.end)) {
                mMatches.clear();
                for (auto match = scan->match(piece.begin, piece.end); match;
                     match = scan->match(match->second, piece.end)) {
                    mMatches.push_back(*match);
                    parameters.incMatches();
                }
                if (!mMatches.empty()) {
                    reportContext(markedContext(text, piece.begin, piece.end), chapter.getReference(piece));
                    if (isPaused()) {
                        return;
                    }
                }
                continue;
            }
            marked = markLiteralMatches(text, piece.begin, piece.end, *scan, parameters);
        } else {
            marked = markMatches(chapter.getText(piece), parameters);
        }
        if (!marked.empty()) {
            report(std::move(marked), chapter.getReference(piece));
            if (isPaused()) {
                return;
            }
        }
    }
}

void ALSScriptureSearcher::searchInContent(std::string_view text, ALCSearchParameters& parameters,
                                           ALSDisplayWriter* displayWriter, const ALSBook& book,
                                           const ALSChapter& chapter, std::string_view verseId) {
    if (!mPattern) {
        return;
    }
    std::string visible;
    if (displayWriter != nullptr && mLibrary != nullptr) {
        visible = vellumry::search::visibleText(text, mLibrary->getConfig().getMarkers());
        text = visible;
    }
    std::string marked = markMatches(text, parameters);
    if (!marked.empty()) {
        report(std::move(marked), ALSReference(book.getBookId(), chapter.getChapterNumber(), verseId));
    }
}

std::string ALSScriptureSearcher::markMatches(std::string_view text, ALCSearchParameters& parameters) {
    vellumry::addWork(mMeter, text.size());
    bool plain = mLiteralFinder && AsciiLiteralFinder::covers(text);
    std::string folded;
    // Without accent settings folding would only copy the text; nor does it
    // change plain text when it touches no character found there.
    if (!parameters.isMatchAccents() && (mAccentsPattern || !mReplacements.empty()) &&
        !(plain && mFoldingLeavesPlainTextAlone)) {
        folded = removeAccents(text);
        text = folded;
        plain = mLiteralFinder && AsciiLiteralFinder::covers(text);
    }
    if (plain) {
        AsciiLiteralFinder::Scan scan(*mLiteralFinder, text, mMeter);
        return markLiteralMatches(text, 0, text.size(), scan, parameters);
    }
    return markExpressionMatches(text, parameters);
}

void ALSScriptureSearcher::report(std::string marked, const ALSReference& reference) {
    const auto [start, end] = reducedContextSpan(marked);
    if (end < marked.size()) {
        marked.resize(end);
    }
    marked.erase(0, start);
    reportContext(std::move(marked), reference);
}

void ALSScriptureSearcher::reportContext(std::string context, const ALSReference& reference) {
    vellumry::addWork(mMeter, context.size());
    ALSSearchResult result(reference, std::move(context));
    mCallback->onFoundResult(&result);
}

bool ALSScriptureSearcher::cutsBeforeMarking(std::string_view text, std::size_t begin, std::size_t end) const {
    return mAsciiPhraseEnds && mMarksEndNoPhrase && text.substr(begin, end - begin).find('<') == std::string_view::npos;
}

std::string ALSScriptureSearcher::markedContext(std::string_view text, std::size_t begin, std::size_t end) const {
    const std::string_view piece = text.substr(begin, end - begin);
    const std::size_t marks = mMatches.size() * (RESULT_START.size() + RESULT_END.size());
    const auto limit = static_cast<std::size_t>(std::max(mPreferredContextLength, 0));
    const std::size_t firstMatch = mMatches.front().first - begin;
    const std::size_t lastMatchEnd = mMatches.back().second - begin;
    // The marks are ASCII: the marked piece has the piece's characters and theirs.
    const bool longer = piece.size() + marks > limit &&
                        (marks >= limit || vellumry::utf8::offsetOfCodePoint(piece, limit - marks) != piece.size());
    std::size_t cutStart = 0;
    std::size_t cutEnd = piece.size();
    if (longer) {
        // Where asciiPhraseSpan cuts the marked piece: after the last phrase
        // end before the first match (the first character aside), and after
        // the first one after the last match.
        const auto isPhraseEnd = [this](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < mIsAsciiPhraseEnd.size() && mIsAsciiPhraseEnd[byte];
        };
        for (std::size_t pos = firstMatch; pos > 1; --pos) {
            if (isPhraseEnd(piece[pos - 1])) {
                cutStart = pos;
                break;
            }
        }
        const auto after =
            std::find_if(piece.begin() + static_cast<std::ptrdiff_t>(lastMatchEnd), piece.end(), isPhraseEnd);
        if (after != piece.end()) {
            cutEnd = static_cast<std::size_t>(after - piece.begin()) + 1;
        }
    }
    std::string context;
    context.reserve(cutEnd - cutStart + marks);
    std::size_t copied = cutStart;
    for (const auto& [matchStart, matchEnd] : mMatches) {
        const std::size_t start = matchStart - begin;
        context.append(piece.substr(copied, start - copied));
        context.append(RESULT_START).append(piece.substr(start, matchEnd - matchStart)).append(RESULT_END);
        copied = matchEnd - begin;
    }
    context.append(piece.substr(copied, cutEnd - copied));
    return context;
}

std::string ALSScriptureSearcher::markLiteralMatches(std::string_view text, std::size_t begin, std::size_t end,
                                                     AsciiLiteralFinder::Scan& scan,
                                                     ALCSearchParameters& parameters) const {
    std::string marked;
    std::size_t copied = begin;
    for (auto match = scan.match(begin, end); match; match = scan.match(match->second, end)) {
        const auto [start, stop] = *match;
        if (copied == begin) {
            marked.reserve(end - begin + 32);
        }
        marked.append(text.substr(copied, start - copied));
        marked.append(RESULT_START).append(text.substr(start, stop - start)).append(RESULT_END);
        copied = stop;
        parameters.incMatches();
    }
    if (copied > begin) {
        marked.append(text.substr(copied, end - copied));
    }
    return marked;
}

std::string ALSScriptureSearcher::markExpressionMatches(std::string_view text, ALCSearchParameters& parameters) {
    // The whole-word expression has the text before the word, the word and
    // the text after it as groups 1 to 3; the plain one the word as group 1.
    vellumry::RegexScanner& match = mPattern->scanner;
    const bool wholeWords = parameters.isMatchWholeWords() && match.groupCount() >= 3;
    std::string marked;
    std::size_t copied = 0;
    bool found = false;
    for (match.reset(text); match.find();) {
        found = true;
        marked.append(text.substr(copied, match.start() - copied));
        if (wholeWords) {
            marked.append(match.group(1));
            marked.append(RESULT_START).append(match.group(2)).append(RESULT_END);
            marked.append(match.group(3));
        } else {
            marked.append(RESULT_START).append(match.group(1)).append(RESULT_END);
        }
        copied = match.end();
        parameters.incMatches();
    }
    if (found) {
        marked.append(text.substr(copied));
    }
    return marked;
}

std::string ALSScriptureSearcher::getReducedLengthContextString(std::string_view text) const {
    const auto [start, end] = reducedContextSpan(text);
    return std::string(text.substr(start, end - start));
}

std::pair<std::size_t, std::size_t> ALSScriptureSearcher::reducedContextSpan(std::string_view text) const {
    const auto limit = static_cast<std::size_t>(std::max(mPreferredContextLength, 0));
    // Characters are counted only as far as the limit, and not at all when
    // the bytes alone decide: no more bytes than the limit, or more ASCII.
    const bool longer = text.size() > limit && (vellumry::utf8::asciiRunLength(text, 0, limit + 1) > limit ||
                                                vellumry::utf8::offsetOfCodePoint(text, limit) != text.size());
    if (!longer) {
        return {0, text.size()};
    }
    if (mAsciiPhraseEnds) {
        return asciiPhraseSpan(text);
    }
    const auto isPhraseEnd = [this](char32_t character) {
        return mPhraseEndingChars.find(character) != std::u32string::npos;
    };
    std::size_t start = 0;
    const std::size_t first = text.find(RESULT_START);
    if (first != std::string_view::npos) {
        // Back from the first mark to the character after position 0.
        std::size_t pos = first + 1;
        while (pos > 0) {
            std::size_t at = pos;
            const char32_t character = vellumry::utf8::previous(text, at);
            if (at == 0) {
                break;
            }
            if (isPhraseEnd(character)) {
                start = pos;
                break;
            }
            pos = at;
        }
    }
    std::size_t end = text.size();
    const std::size_t last = text.rfind(RESULT_END);
    if (last != std::string_view::npos) {
        std::size_t pos = last + RESULT_END.size();
        while (pos < text.size()) {
            if (isPhraseEnd(vellumry::utf8::next(text, pos))) {
                end = pos;
                break;
            }
        }
    }
    return {start, end};
}

std::pair<std::size_t, std::size_t> ALSScriptureSearcher::asciiPhraseSpan(std::string_view text) const {
    // An ASCII byte is always a character of its own, even in ill-formed
    // text, so the phrase ends are found among the bytes.
    const auto isPhraseEnd = [this](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < mIsAsciiPhraseEnd.size() && mIsAsciiPhraseEnd[byte];
    };
    std::size_t start = 0;
    const std::size_t first = text.find(RESULT_START);
    if (first != std::string_view::npos) {
        // The last phrase end from the first mark back to the second character.
        for (std::size_t pos = first + 1; pos > 1; --pos) {
            if (isPhraseEnd(text[pos - 1])) {
                start = pos;
                break;
            }
        }
    }
    std::size_t end = text.size();
    const std::size_t last = text.rfind(RESULT_END);
    if (last != std::string_view::npos) {
        const auto after =
            std::find_if(text.begin() + static_cast<std::ptrdiff_t>(last + RESULT_END.size()), text.end(), isPhraseEnd);
        if (after != text.end()) {
            end = static_cast<std::size_t>(after - text.begin()) + 1;
        }
    }
    return {start, end};
}
