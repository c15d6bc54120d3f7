#pragma once

#include "scripture/phrases/ALSLabeledPhrases.h"
#include "scripture/phrases/ALSPhrasesInfo.h"
#include "scripture/phrases/PhraseCharacters.h"
#include "scripture/writer/ALSTextWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ALSAudioInfo;
class ALSBook;
class ALSChapter;
class ALSMarkers;
class ALSTiming;

// Cuts a chapter's text into phrases at the configured phrase-end characters
// and labels them as the timings are labelled ("3a", "3b", "s1", "." for
// untimed text), so that timing labels, page ids and phrase lists agree.
// From those phrases it gives a chapter's timings their texts and writes the
// builder's phrase list lines.
//
// Made for one use: labelling keeps the phrase letter count of the verse
// being read. The marker table must outlive the writer.
class ALSPhraseListWriter : public ALSTextWriter {
public:
    // Appended to the phrases of invisible elements until they are labelled ".".
    static constexpr std::string_view INVISIBLE_MARKER = "#.#";

    ALSPhraseListWriter(const ALSPhrasesInfo& phrasesInfo, const ALSMarkers& markers);

    // The phrase-end characters of a feature text: blanks removed, "\s" for a
    // blank, "\uXXXX" and "U+XXXX" for any character.
    static std::string prepareAudioPhraseEndChars(std::string_view text);

    bool isPhraseEndChar(char32_t c) const { return mPhraseEndChars.find(c) != std::u32string::npos; }
    bool isClosingSpeechChar(char32_t c) const { return mClosingSpeechChars.find(c) != std::u32string::npos; }
    bool isClosingSpeechCharAfterSpace(char32_t c) const {
        return mClosingSpeechCharsAfterSpace.find(c) != std::u32string::npos;
    }
    bool isClosingParenthesisChar(char32_t c) const {
        return mClosingParenthesisChars.find(c) != std::u32string::npos;
    }

    // --- Labelled phrases ---------------------------------------------------------
    // The whole book for a picture book read from one audio file, else the
    // chapter. The chapters must be loaded.
    ALSLabeledPhrases getLabeledPhrases(ALSBook& book, const ALSChapter& chapter);
    ALSLabeledPhrases getLabeledPhrasesForChapter(const ALSChapter& chapter);
    // Every page, its labels prefixed with the page number ("3a").
    ALSLabeledPhrases getLabeledPhrasesForStoryBook(ALSBook& book);
    void addLabeledPhrasesForChapter(ALSLabeledPhrases& list, const ALSChapter& chapter,
                                     std::string_view labelPrefix);
    // Appends the phrases of one text, each followed by the suffix. Cuts never
    // fall inside a tag, within a number such as "3:16", at the first
    // character or within the last four.
    void processContentForPhrases(std::string_view content, std::vector<std::string>& phrases,
                                  std::string_view suffix) const;
    // Labels the phrases collected for one verse and appends them.
    void addPhrasesToWordList(ALSLabeledPhrases& list, std::string_view verse,
                              const std::vector<std::string>& phrases);
    // The edition's sync changes applied to every phrase.
    void applySyncChanges(ALSLabeledPhrases& list) const;
    static std::string getPhraseTimingChar(int32_t n);
    const ALSMarkers& getMarkers() const { return *mMarkers; }

    // --- Texts of timings ------------------------------------------------------------
    // Gives every timing of the chapter's audio the words heard in it; nothing
    // happens without audio or timings.
    void addPhraseTextToTimings(ALSBook& book, const ALSChapter& chapter);
    // Gives the word timings of one phrase (the timing's verse and letters)
    // their words.
    void getWordLevelTextForTimings(ALSAudioInfo& audioInfo, const ALSTiming& timing,
                                    std::string_view phraseText) const;
    // Letters, digits and combining marks; word-medial punctuation between
    // letters and number-medial punctuation between digits.
    static bool isCharInWord(std::u32string_view text, std::size_t index, std::u32string_view wordMedialPunctuation,
                             std::u32string_view numberMedialPunctuation);

    // --- Phrase list lines (no line ends) ----------------------------------------
    // label TAB phrase
    std::vector<std::string> getPhraseListForTabDelimited(ALSBook& book, const ALSChapter& chapter);
    // "label","phrase" with quotation marks inside the fields doubled
    std::vector<std::string> getPhraseListCsv(ALSBook& book, const ALSChapter& chapter);
    // label|phrase
    std::vector<std::string> getPhraseListForAeneas(ALSBook& book, const ALSChapter& chapter);

private:
    static bool isBlank(char32_t c) { return c == U' '; }
    bool endsPhraseAt(std::u32string_view text, std::size_t i) const;

    ALSPhrasesInfo mPhrasesInfo;
    const ALSMarkers* mMarkers;
    std::u32string mPhraseEndChars;
    std::u32string mClosingSpeechChars{vellumry::phrase_chars::kClosingSpeech};
    std::u32string mClosingSpeechCharsAfterSpace{vellumry::phrase_chars::kClosingSpeechAfterSpace};
    std::u32string mClosingParenthesisChars{vellumry::phrase_chars::kClosingParenthesis};
    int32_t mPhraseCharIndex = 0;
    std::u32string mWordMedialPunctuation{vellumry::phrase_chars::kWordMedial};
    std::u32string mNumberMedialPunctuation{vellumry::phrase_chars::kNumberMedial};
};
