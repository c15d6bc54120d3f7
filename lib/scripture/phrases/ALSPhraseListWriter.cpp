/*
 * Walks a chapter's elements and gathers the phrases of the current verse until a verse number, a
 * listed heading or the chapter's end hands them to addPhrasesToWordList for labelling.
 * processContentForPhrases does the cutting on code points, after inline markup has been removed.
 * Hidden text carries INVISIBLE_MARKER from the cutting to the labelling, because the phrases are
 * plain strings in between. The letter count is kept in the object and restarts at a verse number,
 * not at a heading.
 */
#include "scripture/phrases/ALSPhraseListWriter.h"

#include "common/config/ALCChanges.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "common/xml/ALCXmlUtils.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElement.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmPlainText.h"
#include "scripture/phrases/PhraseText.h"
#include "scripture/writer/AudioPhraseEndChars.h"

#include <unicode/uchar.h>

namespace {

bool isDecimalDigit(char32_t c) { return u_isdigit(static_cast<UChar32>(c)) != 0; }
bool isLetter(char32_t c) { return u_isalpha(static_cast<UChar32>(c)) != 0; }

bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

} // namespace

ALSPhraseListWriter::ALSPhraseListWriter(const ALSPhrasesInfo& phrasesInfo, const ALSMarkers& markers)
    : mPhrasesInfo(phrasesInfo), mMarkers(&markers),
      mPhraseEndChars(vellumry::toCodePoints(prepareAudioPhraseEndChars(phrasesInfo.getPhraseEndingChars()))) {}

std::string ALSPhraseListWriter::prepareAudioPhraseEndChars(std::string_view text) {
    return vellumry::prepareAudioPhraseEndChars(text);
}

std::string ALSPhraseListWriter::getPhraseTimingChar(int32_t n) { return ALSTimings::getAlphaStringForIndex(n); }

ALSLabeledPhrases ALSPhraseListWriter::getLabeledPhrases(ALSBook& book, const ALSChapter& chapter) {
    if (book.isSingleAudioFileStoryBook()) {
        return getLabeledPhrasesForStoryBook(book);
    }
    return getLabeledPhrasesForChapter(chapter);
}

ALSLabeledPhrases ALSPhraseListWriter::getLabeledPhrasesForChapter(const ALSChapter& chapter) {
    ALSLabeledPhrases list;
    addLabeledPhrasesForChapter(list, chapter, "");
    return list;
}

ALSLabeledPhrases ALSPhraseListWriter::getLabeledPhrasesForStoryBook(ALSBook& book) {
    ALSLabeledPhrases list;
    for (const ALSChapter& page : book.getChapters()) {
        // The page number stands in for the verse until a verse number is met, so several phrases
        // on page 3 become "3a", "3b", and a first listed "\s" heading "3s1".
        addLabeledPhrasesForChapter(list, page, page.getChapterNumberAsString());
    }
    return list;
}

void ALSPhraseListWriter::addLabeledPhrasesForChapter(ALSLabeledPhrases& list, const ALSChapter& chapter,
                                                      std::string_view labelPrefix) {
    std::string verse(labelPrefix);
    std::vector<std::string> phrases;
    mPhraseCharIndex = 0;
    int32_t headingNumber = 1;
    for (const ALSElement& element : chapter.getElements()) {
        const vellumry::SfmMarkerTypeSet roles = mMarkers->getMarkerTypes(element.getMarker());
        const std::string_view suffix = roles.contains(ALSSfmMarkerType::INVISIBLE) ? INVISIBLE_MARKER : "";
        if (roles.contains(ALSSfmMarkerType::VERSE_NUMBER)) {
            // The gathered phrases belong to the verse just ended, so they are labelled before the
            // verse and the letter count change.
            addPhrasesToWordList(list, verse, phrases);
            verse = element.getIndex();
            phrases.clear();
            mPhraseCharIndex = 0;
        } else if (roles.contains(ALSSfmMarkerType::SECTION_HEADING) || roles.contains(ALSSfmMarkerType::MAJOR_TITLE)) {
            // A title in a chapter ("\mte" after the last verse) is a heading
            // on the page, not words of the verse before it.
            const std::string headingMarker = ALCStringUtils::removeDigits(element.getMarker());
            // Digits are dropped, so "\s1" and "\s2" both count as "s". One counter serves both
            // kinds: "\is", "\s1", "\s2" give "is1", "s2", "s3". The verse's phrases go in first
            // to keep text order.
            if (mPhrasesInfo.isIncludeSectionHeadings() && (headingMarker == "s" || headingMarker == "is")) {
                addPhrasesToWordList(list, verse, phrases);
                phrases.clear();
                // A heading is read as its words, as the page shows them.
                list.add(std::string(labelPrefix) + headingMarker + std::to_string(headingNumber),
                         removeAllInlineMarkup(element.getContent(), *mMarkers));
                ++headingNumber;
            }
            // A heading that is not listed leaves the gathered phrases alone, so the verse's text
            // before and after it is still labelled together.
            continue;
        }
        // Invisible text is cut into untimed phrases; what else the page
        // shows no text of (a blank line, a rule) has none.
        const bool shown = vellumry::isSfmVerseText(roles) || roles.contains(ALSSfmMarkerType::INVISIBLE);
        if (shown && ALCStringUtils::isNotBlank(element.getContent())) {
            processContentForPhrases(removeAllInlineMarkup(element.getContent(), *mMarkers), phrases, suffix);
        }
    }
    addPhrasesToWordList(list, verse, phrases);
    if (mPhrasesInfo.isAeneas()) {
        applySyncChanges(list);
    }
}

// Punctuation after a digit does not end a phrase when another digit follows, directly or after
// one blank: the colon in "3:16" and the comma in "1, 2" are passed over, the comma in "12, and"
// is not. The index must lie inside the text.
bool ALSPhraseListWriter::endsPhraseAt(std::u32string_view text, std::size_t i) const {
    const char32_t c = text[i];
    const bool numberPunctuation = c == U',' || c == U'.' || c == U':' || c == U';';
    if (numberPunctuation && i > 0 && isDecimalDigit(text[i - 1])) {
        const bool digitNext = i + 1 < text.size() && isDecimalDigit(text[i + 1]);
        const bool digitAfterBlank = i + 2 < text.size() && isBlank(text[i + 1]) && isDecimalDigit(text[i + 2]);
        if (digitNext || digitAfterBlank) {
            return false;
        }
    }
    return isPhraseEndChar(c);
}

void ALSPhraseListWriter::processContentForPhrases(std::string_view content, std::vector<std::string>& phrases,
                                                   std::string_view suffix) const {
    const std::u32string text = vellumry::toCodePoints(content);
    const std::size_t len = text.size();
    std::u32string buffer;
    const auto emit = [&]() {
        std::string phrase = vellumry::fromCodePoints(buffer);
        phrase += suffix;
        phrases.push_back(std::move(phrase));
        buffer.clear();
    };
    bool insideTag = false;
    for (std::size_t i = 0; i < len; ++i) {
        const char32_t c = text[i];
        buffer += c;
        // A "<" starts a tag only when a letter follows and the text up to the next ">" is a valid
        // tag; in "a < b" it is ordinary text.
        if (!insideTag && c == U'<') {
            insideTag = false;
            if (i + 1 < len && isLetter(text[i + 1])) {
                const std::size_t close = text.find(U'>', i);
                if (close != std::u32string::npos) {
                    const std::string tag = vellumry::fromCodePoints(text.substr(i, close - i + 1));
                    insideTag = ALCXmlUtils::isValidXmlTag(tag);
                }
            }
            continue;
        }
        if (insideTag && c == U'>') {
            insideTag = false;
            continue;
        }
        // A phrase never ends at the first character nor within the last four.
        if (insideTag || i < 1 || i + 4 >= len) {
            continue;
        }
        if (!endsPhraseAt(text, i)) {
            continue;
        }
        // The Alphabetic property is wider than isLetter: it also covers Hebrew vowel points, so a
        // pointed word is not broken at its first vowel.
        if (c == vellumry::phrase_chars::kEtnahta) {
            // The accent marks the middle of a word: the phrase ends with the word.
            while (i + 1 < len && u_hasBinaryProperty(static_cast<UChar32>(text[i + 1]), UCHAR_ALPHABETIC) != 0) {
                buffer += text[++i];
            }
        } else if (isBlank(c)) {
            // Stepping back lets the loop below see this blank as the next character, so it can be
            // taken as a pair with a closing mark after it. Otherwise the loop takes it back as a
            // phrase-end character, and setPhrase trims it later. The index is at least 1 here, so
            // it cannot wrap.
            buffer.pop_back();
            --i;
        }
        // Closing marks and further end characters stay with the phrase they close: with "." as an
        // end character, "Wait... then" is cut once, after the third dot.
        while (i + 1 < len) {
            const char32_t x = text[i + 1];
            const char32_t y = i + 2 < len ? text[i + 2] : U'\0';
            if (isClosingSpeechChar(x) || isClosingParenthesisChar(x)) {
                buffer += x;
                i += 1;
            } else if (isBlank(x) && (isClosingSpeechCharAfterSpace(y) || isClosingParenthesisChar(y) || y == U'>')) {
                buffer += x;
                buffer += y;
                i += 2;
            } else if (x == U'>' || isPhraseEndChar(x)) {
                buffer += x;
                i += 1;
            } else {
                break;
            }
        }
        // Blanks between two phrases belong to neither; the index stops on the last one and the
        // outer loop moves past it.
        while (i + 1 < len && isBlank(text[i + 1])) {
            ++i;
        }
        if (!buffer.empty()) {
            emit();
        }
    }
    // What follows the last cut is the final phrase. A text of five characters or fewer is never
    // cut and arrives here whole.
    if (!buffer.empty()) {
        emit();
    }
}

// A single phrase of verse 3 is labelled "3". Several are joined under "3" at verse level;
// otherwise they become "3a", "3b", or "3" and an empty label when letters are left out.
void ALSPhraseListWriter::addPhrasesToWordList(ALSLabeledPhrases& list, std::string_view verse,
                                               const std::vector<std::string>& phrases) {
    if (phrases.empty()) {
        return;
    }
    const auto withoutMarker = [](std::string_view phrase) {
        return endsWith(phrase, INVISIBLE_MARKER) ? phrase.substr(0, phrase.size() - INVISIBLE_MARKER.size())
                                                  : phrase;
    };
    if (phrases.size() == 1) {
        const std::string& phrase = phrases.front();
        if (endsWith(phrase, INVISIBLE_MARKER)) {
            list.add(".", withoutMarker(phrase));
        } else {
            list.add(verse, phrase);
        }
        return;
    }
    if (mPhrasesInfo.getTimingLevel() == ALSTimingLevel::VERSE_LEVEL) {
        std::string joined;
        for (const std::string& phrase : phrases) {
            if (!joined.empty()) {
                joined += ' ';
            }
            joined += vellumry::text::trimBlanks(withoutMarker(phrase));
        }
        list.add(verse, joined);
        return;
    }
    for (const std::string& phrase : phrases) {
        if (endsWith(phrase, INVISIBLE_MARKER)) {
            // Hidden phrases use up no letter: shown, hidden, shown gives "3a", ".", "3b".
            list.add(".", withoutMarker(phrase));
            continue;
        }
        // Without a verse the letter is all a label can show, so it is used whatever the setting.
        if (mPhrasesInfo.isIncludeAbcInPhraseMarkers() || ALCStringUtils::isBlank(verse)) {
            list.add(ALSTiming::buildLabel(verse, ALSTimings::getAlphaStringForIndex(mPhraseCharIndex)), phrase);
        } else {
            list.add(mPhraseCharIndex == 0 ? verse : std::string_view(), phrase);
        }
        ++mPhraseCharIndex;
    }
}

void ALSPhraseListWriter::applySyncChanges(ALSLabeledPhrases& list) const {
    const ALCChanges* changes = mPhrasesInfo.getSyncChanges();
    if (changes == nullptr) {
        return;
    }
    for (ALSLabeledPhrase& phrase : list) {
        // Going through setPhrase trims blanks that a replacement leaves at either end.
        phrase.setPhrase(changes->findAndReplace(phrase.getPhrase(), 0));
    }
}
