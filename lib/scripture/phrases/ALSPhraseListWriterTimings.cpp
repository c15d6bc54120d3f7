// Phrase texts for timings and the phrase list lines of ALSPhraseListWriter.
#include "scripture/phrases/ALSPhraseListWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/phrases/PhraseText.h"

#include <unicode/uchar.h>

namespace {

bool isDecimalDigit(char32_t c) { return u_isdigit(static_cast<UChar32>(c)) != 0; }
bool isLetter(char32_t c) { return u_isalpha(static_cast<UChar32>(c)) != 0; }

// The phrases of a verse: those whose label starts with a digit and whose
// digits and hyphens are the verse ("3a" and "3b" for "3"), joined by blanks.
std::string getVerseText(const ALSLabeledPhrases& phrases, std::string_view verse) {
    std::string text;
    bool first = true;
    for (const ALSLabeledPhrase& phrase : phrases) {
        // The first test keeps headings out: "s3" would otherwise be stripped to "3" and taken for
        // verse 3. Hyphens are kept so that "3-4a" belongs to the verse run "3-4".
        if (ALCStringUtils::startsWithDigit(phrase.getLabel()) &&
            ALCStringUtils::stripAllExceptDigitsAndHyphens(phrase.getLabel()) == verse) {
            if (!first) {
                text += ' ';
            }
            text += phrase.getPhrase();
            first = false;
        }
    }
    return text;
}

// An unknown label gives an empty text, so its timing ends up without words.
std::string getPhraseText(const ALSLabeledPhrases& phrases, std::string_view label) {
    const ALSLabeledPhrase* phrase = phrases.getFromLabel(label);
    return phrase != nullptr ? phrase->getPhrase() : std::string();
}

// The phrase timing itself stands for its first word.
int32_t getWordNumber(const ALSTiming& timing) { return timing.hasWordIndex() ? timing.getWordIndex() : 1; }

} // namespace

// Labels the phrases once, then fills each timing by its level. A verse timing gets all phrases of
// its verse, a phrase or heading timing the phrase with exactly its label, and word timings share
// out the words of their phrase.
void ALSPhraseListWriter::addPhraseTextToTimings(ALSBook& book, const ALSChapter& chapter) {
    ALSAudioInfo* audioInfo = book.getAudioInfo(&chapter);
    if (audioInfo == nullptr || !audioInfo->hasTimings()) {
        return;
    }
    const ALSLabeledPhrases phrases = getLabeledPhrases(book, chapter);
    ALSTimings& timings = audioInfo->getTimings();
    // Old texts must go first: a blank text is the sign below that a word timing has not been
    // filled yet.
    timings.removeText();
    for (ALSTiming& timing : timings) {
        switch (timing.getLevel()) {
        case ALSTimingLevel::VERSE_LEVEL:
            timing.setText(getVerseText(phrases, timing.getVerse()));
            break;
        case ALSTimingLevel::PHRASE_LEVEL:
            if (!timing.hasWordIndex()) {
                timing.setText(getPhraseText(phrases, timing.getLabel()));
            } else if (ALCStringUtils::isBlank(timing.getText())) {
                // The first word timing of a phrase gives the whole phrase its words.
                const std::string label = ALSTiming::buildLabel(timing.getVerse(), timing.getPhraseIndex());
                if (const ALSLabeledPhrase* phrase = phrases.getFromLabel(label)) {
                    getWordLevelTextForTimings(*audioInfo, timing, phrase->getPhrase());
                }
            }
            break;
        case ALSTimingLevel::HEADING_LEVEL:
            timing.setText(getPhraseText(phrases, timing.getLabel()));
            break;
        default:
            break;
        }
    }
}

// Gathers characters for the current timing until the word before the next timing's word ends,
// then moves on. With timings for words 1 and 3 of "one two three", the count is 2 when "two"
// ends, which is 3 - 1, so the first timing gets "one two" and the second "three".
void ALSPhraseListWriter::getWordLevelTextForTimings(ALSAudioInfo& audioInfo, const ALSTiming& timing,
                                                     std::string_view phraseText) const {
    ALSTimings phraseTimings = audioInfo.getTimings().getMatchingTimings(timing.getVerse(), timing.getPhraseIndex());
    if (phraseTimings.isEmpty()) {
        return;
    }
    const std::u32string text = vellumry::toCodePoints(phraseText);
    std::size_t nextIndex = 1;
    ALSTiming* current = phraseTimings.get(0);
    ALSTiming* next = phraseTimings.get(nextIndex);
    std::u32string buffer;
    int32_t wordNumber = 1;
    // Starting inside word 1 means that one opening quotation mark does not make the first letter
    // count as the start of word 2.
    bool inWord = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        buffer += text[i];
        if (next == nullptr || i + 1 >= text.size()) {
            continue;
        }
        const bool followingInWord = isCharInWord(text, i + 1, mWordMedialPunctuation, mNumberMedialPunctuation);
        if (followingInWord && !inWord) {
            ++wordNumber;
            inWord = true;
        } else if (!followingInWord && inWord) {
            // The count only grows, so the timings must come in rising order of word number; a
            // number already passed would leave the rest of the text with the current timing.
            if (wordNumber == getWordNumber(*next) - 1) {
                current->setText(std::string(vellumry::text::trimBlanks(vellumry::fromCodePoints(buffer))));
                buffer.clear();
                current = next;
                next = phraseTimings.get(++nextIndex);
            }
            inWord = false;
        }
    }
    // The last timing reached takes all the remaining text. Timings for words beyond the end of
    // the phrase are not touched.
    current->setText(std::string(vellumry::text::trimBlanks(vellumry::fromCodePoints(buffer))));
}

// Punctuation counts only by its two neighbours, which must both be letters or both be digits. If
// the apostrophe is word-medial, "don't" is one word, but the mark ending "dogs'" is outside it.
// The first and last characters of the text have only one neighbour, so punctuation there is never
// part of a word.
bool ALSPhraseListWriter::isCharInWord(std::u32string_view text, std::size_t index,
                                       std::u32string_view wordMedialPunctuation,
                                       std::u32string_view numberMedialPunctuation) {
    if (index >= text.size()) {
        return false;
    }
    const char32_t c = text[index];
    if (isLetter(c) || isDecimalDigit(c) || ALCStringUtils::isCombiningMark(c)) {
        return true;
    }
    const bool between = index > 0 && index + 1 < text.size();
    if (!between) {
        return false;
    }
    const char32_t before = text[index - 1];
    const char32_t after = text[index + 1];
    if (wordMedialPunctuation.find(c) != std::u32string_view::npos && isLetter(before) && isLetter(after)) {
        return true;
    }
    return numberMedialPunctuation.find(c) != std::u32string_view::npos && isDecimalDigit(before) &&
           isDecimalDigit(after);
}

std::vector<std::string> ALSPhraseListWriter::getPhraseListForTabDelimited(ALSBook& book,
                                                                           const ALSChapter& chapter) {
    std::vector<std::string> lines;
    for (const ALSLabeledPhrase& phrase : getLabeledPhrases(book, chapter)) {
        // A phrase with an empty label still gives a line, which then starts with the tab.
        lines.push_back(phrase.getLabel() + '\t' + phrase.getPhrase());
    }
    return lines;
}

namespace {

// Every field is quoted, so only quotation marks inside it need doubling.
std::string quoteCsvField(std::string_view text) {
    std::string field = "\"";
    for (const char c : text) {
        field += c;
        // Going byte by byte is enough, since in UTF-8 the quotation mark's byte never occurs
        // inside a longer character. A field holding say "go" is written as "say ""go""".
        if (c == '"') {
            field += '"';
        }
    }
    field += '"';
    return field;
}

} // namespace

std::vector<std::string> ALSPhraseListWriter::getPhraseListCsv(ALSBook& book, const ALSChapter& chapter) {
    std::vector<std::string> lines;
    for (const ALSLabeledPhrase& phrase : getLabeledPhrases(book, chapter)) {
        // An empty label is written as a pair of quotation marks, so the line keeps its two
        // fields.
        lines.push_back(quoteCsvField(phrase.getLabel()) + ',' + quoteCsvField(phrase.getPhrase()));
    }
    return lines;
}

std::vector<std::string> ALSPhraseListWriter::getPhraseListForAeneas(ALSBook& book, const ALSChapter& chapter) {
    std::vector<std::string> lines;
    for (const ALSLabeledPhrase& phrase : getLabeledPhrases(book, chapter)) {
        // Nothing is escaped, so the first bar divides the line as long as the label holds none.
        // Sync changes are already in the phrases if the writer's phrases info has isAeneas() set;
        // none are applied here.
        lines.push_back(phrase.getLabel() + '|' + phrase.getPhrase());
    }
    return lines;
}
