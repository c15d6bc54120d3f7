// Phrase sections of ALSDisplayWriter: a verse's HTML cut at the phrase ends
// the timings expect, so that each timed phrase has a section of its label.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Utf8.h"
#include "common/xml/ALCXmlUtils.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/phrases/ALSPhraseListWriter.h"
#include "scripture/phrases/PhraseCharacters.h"
#include "scripture/phrases/PhraseText.h"

#include <unicode/uchar.h>

namespace {

namespace chars = vellumry::phrase_chars;

// ICU counts the decimal digits of every script here, not only 0 to 9, so number punctuation is
// also recognised between Arabic or Devanagari digits.
bool isDecimalDigit(char32_t c) { return u_isdigit(static_cast<UChar32>(c)) != 0; }
bool isIn(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// The bound is tested first because substr throws when the start lies past the end. A start equal
// to the size leaves an empty rest, which matches no non-empty prefix.
bool startsWithAt(std::u32string_view text, std::size_t at, std::u32string_view prefix) {
    return at <= text.size() && text.substr(at).starts_with(prefix);
}

// A ";" that ends "&nbsp;", "&lt;" or "&gt;" in what is written so far.
bool endsCharacterEntity(std::string_view output) {
    // Eight bytes are enough for the longest of the three entities, which has six. An ampersand
    // further back cannot belong to a semicolon just written.
    const std::size_t from = output.size() > 8 ? output.size() - 8 : 0;
    const std::size_t amp = output.rfind('&');
    if (amp == std::string_view::npos || amp < from) {
        return false;
    }
    const std::string_view entity = output.substr(amp);
    return entity == "&nbsp;" || entity == "&lt;" || entity == "&gt;";
}

constexpr std::u32string_view kSpanOpen = U"<span";
constexpr std::u32string_view kSpanClose = U"</span>";
constexpr std::u32string_view kFootnoteCaller = U"<span class=\"footnote\">";

} // namespace

// Copies the content one code point at a time and, where a timed phrase ends, closes the running
// section and starts the next under its timing label. The content is expected to stand in a
// section that is already open, and the last section is left open on return. Two kinds of cut
// exist: after an end character when the next timing has a phrase index, and after a counted word
// when it has a word index. Without timings the content comes back unchanged.
std::string ALSDisplayWriter::processContentForPhraseLevelAudioHighlighting(std::string_view content,
                                                                            std::string_view verse,
                                                                            ALSTimings* timings,
                                                                            std::string_view extraPhraseEndChars,
                                                                            const ALSAnnotation* highlight) {
    if (timings == nullptr) {
        return std::string(content);
    }
    // Working in code points lets the index steps below count characters, and lets a curly quote
    // or a Hebrew accent be compared as one unit.
    const std::u32string text = vellumry::toCodePoints(content);
    const std::u32string extraEnds = ALCStringUtils::isNotBlank(extraPhraseEndChars)
                                         ? vellumry::toCodePoints(extraPhraseEndChars)
                                         : std::u32string();
    const std::u32string endChars = vellumry::toCodePoints(pageRun().phraseEndChars);
    const auto isPhraseEnd = [&](char32_t c) {
        // With no end characters for the page run, the extra ones are ignored too, so only word
        // cuts remain possible.
        return !endChars.empty() && (isIn(endChars, c) || isIn(extraEnds, c));
    };
    const auto isInWord = [&](std::size_t index) {
        return ALSPhraseListWriter::isCharInWord(text, index, chars::kWordMedial, chars::kNumberMedial);
    };

    int32_t currentIndex =
        timings->getTimingIndex(verse, getCurrentPhraseTimingChar(), pageRun().timingIndexToSearchFrom);
    // The next verse starts its search here instead of at the beginning. The steps taken at the
    // cuts below move only the local index.
    pageRun().timingIndexToSearchFrom = currentIndex;
    const ALSTiming* next = timings->getNextTiming(currentIndex);
    std::string output;
    output.reserve(content.size() + 64);
    // Holds the full text of the span tag that is open, attributes included, so that a cut inside
    // it can close the span and open the same one in the new section.
    std::string openSpan;
    bool insideTag = false;
    int32_t wordCount = 0;
    bool inWord = false;
    const std::size_t n = text.size();
    const auto copy = [&output](char32_t c) { vellumry::utf8::append(output, c); };

    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = text[i];
        copy(c);
        if (!insideTag && c == U'<') {
            insideTag = false;
            // A bracket counts as the start of a tag only if a letter or slash follows, a closing
            // bracket exists and the whole is a valid tag. Otherwise it is plain text and cuts
            // stay possible after it.
            if (i + 1 < n && (u_isalpha(static_cast<UChar32>(text[i + 1])) != 0 || text[i + 1] == U'/')) {
                const std::size_t close = text.find(U'>', i);
                if (close != std::u32string::npos) {
                    const std::u32string_view tag = std::u32string_view(text).substr(i, close - i + 1);
                    insideTag = ALCXmlUtils::isValidXmlTag(vellumry::fromCodePoints(tag));
                    if (insideTag && tag.starts_with(kSpanOpen)) {
                        openSpan = vellumry::fromCodePoints(tag);
                    } else if (insideTag && tag.starts_with(kSpanClose)) {
                        openSpan.clear();
                    }
                }
            }
            continue;
        }
        if (insideTag && c == U'>') {
            insideTag = false;
            continue;
        }
        // The first character never ends a phrase; it only sets whether a word has begun. This
        // also keeps text[i - 1] in range further down.
        if (i == 0) {
            inWord = !insideTag && isInWord(0);
            wordCount = inWord ? 1 : 0;
            continue;
        }
        // No cut is made within the last four characters, which also keeps text[i + 1] and text[i
        // + 2] in range below. Once the next timing belongs to another verse, the rest is only
        // copied.
        if (insideTag || i + 4 >= n || next == nullptr || next->getVerse() != verse) {
            continue;
        }
        bool phraseCut = false;
        bool wordCut = false;
        if (next->hasPhraseIndex() && isPhraseEnd(c)) {
            const bool numberPunctuation = c == U'.' || c == U',' || c == U':' || c == U'-' || c == U';';
            // In "1,000" and "3, 4" the comma has digits on both sides, in the second case across
            // a space, so it does not end the phrase.
            const bool inNumber = numberPunctuation && isDecimalDigit(text[i - 1]) &&
                                  (isDecimalDigit(text[i + 1]) || (text[i + 1] == U' ' && isDecimalDigit(text[i + 2])));
            phraseCut = !inNumber && !(c == U';' && endsCharacterEntity(output));
            if (phraseCut) {
                // Word indexes count from the last phrase cut, so the count starts again here but
                // runs on over word cuts.
                wordCount = 0;
                if (c == U' ') {
                    // The space is taken back so that the loop below sees it again together with
                    // the character after it, which may be a closing mark.
                    output.pop_back();
                    --i;
                }
            }
        }
        if (!phraseCut && next->hasWordIndex()) {
            if (isInWord(i + 1)) {
                if (!inWord) {
                    ++wordCount;
                }
                inWord = true;
            } else if (inWord) {
                inWord = false;
                // The cut falls behind the word before the timed one. With word index 3, "In the
                // beginning" is cut after "the", when the count stands at 2.
                wordCut = wordCount == next->getWordIndex() - 1;
            }
        }
        if (!phraseCut && !wordCut) {
            continue;
        }
        // This Hebrew accent is written on a letter inside a word, so the word's remaining letters
        // are copied first; otherwise the cut would split the word.
        if (c == chars::kEtnahta) {
            while (i + 1 < n && u_hasBinaryProperty(static_cast<UChar32>(text[i + 1]), UCHAR_ALPHABETIC) != 0) {
                copy(text[++i]);
            }
        }
        // Closing marks, end characters and a closing span stay with the phrase.
        while (i + 1 < n) {
            const char32_t x = text[i + 1];
            const char32_t y = i + 2 < n ? text[i + 2] : U'\0';
            if (isIn(chars::kClosingSpeech, x) || isIn(chars::kClosingParenthesis, x)) {
                copy(x);
                i += 1;
            } else if (x == U' ' && (isIn(chars::kClosingSpeechAfterSpace, y) ||
                                     isIn(chars::kClosingParenthesis, y) || y == U'>')) {
                copy(x);
                copy(y);
                i += 2;
            } else if (x == U' ' && startsWithAt(text, i + 2, kSpanClose)) {
                output += "</span>";
                openSpan.clear();
                // Eight characters are passed over, the space and the seven of the closing tag,
                // but only the tag is written.
                i += 8;
            } else if (x == U'>' || isPhraseEnd(x)) {
                copy(x);
                i += 1;
            } else if (startsWithAt(text, i + 1, kSpanClose)) {
                output += "</span>";
                openSpan.clear();
                i += 7;
            } else {
                break;
            }
        }
        // A footnote caller belongs to the phrase it follows.
        while (startsWithAt(text, i + 1, kFootnoteCaller)) {
            const std::size_t close = text.find(kSpanClose, i + 2);
            if (close == std::u32string::npos) {
                break;
            }
            const std::size_t end = close + kSpanClose.size();
            output += vellumry::fromCodePoints(std::u32string_view(text).substr(i + 1, end - i - 1));
            // The index is left on the last character consumed, since the code below and the main
            // loop both go on from i + 1.
            i = end - 1;
        }
        // Three or fewer remaining characters join the current phrase, so a stray mark at the end
        // gets no section of its own.
        if (n - 1 - i <= 3) {
            output += vellumry::fromCodePoints(std::u32string_view(text).substr(i + 1));
            break;
        }
        std::string blanks;
        while (i + 1 < n && text[i + 1] == U' ') {
            blanks += ' ';
            ++i;
        }
        if (i + 1 >= n) {
            output += blanks;
            break;
        }
        // The span is closed before the section and opened again after the new one starts, so the
        // tags stay properly nested across the cut.
        if (!openSpan.empty()) {
            output += "</span>";
        }
        output += "</div>";
        output += blanks;
        std::string label;
        // After a phrase cut the label is built from the verse and the next letter, and the index
        // is then looked up by that letter. After a word cut the next timing gives the label
        // itself, and the index moves on by one.
        if (phraseCut) {
            const std::string letter = getNextPhraseTimingChar();
            label = ALSTiming::buildLabel(verse, letter);
            currentIndex = timings->getTimingIndex(verse, letter, currentIndex);
        } else {
            label = next->getLabel();
            ++currentIndex;
        }
        startTextSection(output, label, highlight);
        output += openSpan;
        next = timings->getNextTiming(currentIndex);
        inWord = false;
    }
    return output;
}
