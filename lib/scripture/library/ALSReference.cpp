#include "scripture/library/ALSReference.h"

#include "common/utils/ALCNumeralUtils.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "scripture/library/ChapterVerseNumbers.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view kEnDash = "\xE2\x80\x93"; // U+2013

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

int32_t verseNumberFromText(std::string_view text) {
    return vellumry::boundedChapterOrVerseNumber(ALCNumeralUtils::getIntFromNumberString(text));
}

// The first run of digits, so that "ch12" reads as 12; -1 (no chapter) for a
// blank text.
int32_t chapterFromText(std::string_view chapter) {
    return ALCStringUtils::isNotBlank(chapter)
               ? vellumry::boundedChapterOrVerseNumber(ALCStringUtils::getFirstDigitsAsInt(chapter))
               : -1;
}

} // namespace

// A chapter given as a number is taken as it stands, so that -1 keeps meaning
// "no chapter" whichever initialiser receives it.
ALSReference::ALSReference(std::optional<std::string> bookCode, int32_t chapter, std::string_view verse) {
    initialise(std::nullopt, std::move(bookCode), chapter, verse);
}

ALSReference::ALSReference(std::optional<std::string> bookCollectionId, std::optional<std::string> bookCode,
                           int32_t chapter) {
    initialise(std::move(bookCollectionId), std::move(bookCode), chapter, {});
}

ALSReference::ALSReference(std::optional<std::string> bookCollectionId, std::optional<std::string> bookCode,
                           std::string_view chapter, std::string_view verse) {
    initialise(std::move(bookCollectionId), std::move(bookCode), chapterFromText(chapter), verse);
}

ALSReference::ALSReference(std::optional<std::string> bookCollectionId, std::optional<std::string> bookCode,
                           int32_t chapter, std::string_view verse) {
    initialise(std::move(bookCollectionId), std::move(bookCode), chapter, verse);
}

ALSReference::ALSReference(std::optional<std::string> bookCode, std::string_view chapter, std::string_view verse) {
    initialise(std::nullopt, std::move(bookCode), chapterFromText(chapter), verse);
}

ALSReference::ALSReference(std::string_view referenceText) {
    parseReferenceText(referenceText);
}

void ALSReference::initialise(std::optional<std::string> bookCollectionId, std::optional<std::string> bookCode,
                              int32_t chapter, std::string_view verse) {
    mBookCollectionId = std::move(bookCollectionId);
    mBookCode = std::move(bookCode);
    mFromChapter = chapter;
    mToChapter = chapter;
    setVerseRange(verse);
}

void ALSReference::parseReferenceText(std::string_view referenceText) {
    if (ALCStringUtils::isBlank(referenceText)) {
        return;
    }
    std::string text(referenceText);
    for (const std::string_view separator : {"%20", ":", " "}) {
        text = replaceAll(std::move(text), separator, ".");
    }
    text = replaceAll(std::move(text), kEnDash, "-");

    // The unescaped "." takes any one character, so every separator between
    // book, chapter and verses is accepted.
    // A range over chapters ("3.16-4.2") leaves the last verse in group 5.
    static const vellumry::Regex kReference(R"((?:(\w+)[|/])?(\w+)(?:.([0-9-]+))?(?:.([0-9-]+))?(?:\.([0-9]+))?)");
    const auto match = kReference.find(text);
    if (!match) {
        mBookCollectionId = std::string();
        mBookCode = std::string();
        mFromChapter = mToChapter = mFromVerse = mToVerse = -1;
        return;
    }
    if (match->matched(1)) {
        mBookCollectionId = std::string(match->group(1));
    }
    mBookCode = std::string(match->group(2));
    // A run of chapters such as "1-2" is not read: the chapter stays 0.
    const std::string_view chapter = match->group(3);
    if (match->matched(3) && ALCStringUtils::isPositiveInteger(chapter)) {
        mFromChapter = vellumry::boundedChapterOrVerseNumber(ALCStringUtils::getIntFromString(chapter));
        mToChapter = mFromChapter;
    }
    const std::string_view verses = match->group(4);
    const std::size_t hyphen = verses.find('-');
    if (match->matched(5) && mFromChapter > 0 && hyphen != std::string_view::npos && hyphen > 0 &&
        ALCStringUtils::isPositiveInteger(verses.substr(hyphen + 1))) {
        // "16-4" then "2": from verse 16 to verse 2 of chapter 4.
        mFromVerse = verseNumberFromText(verses.substr(0, hyphen));
        mToChapter = vellumry::boundedChapterOrVerseNumber(ALCStringUtils::getIntFromString(verses.substr(hyphen + 1)));
        mToVerse = verseNumberFromText(match->group(5));
    } else if (ALCStringUtils::isNotBlank(verses)) {
        setVerseRange(verses);
    } else {
        mFromVerse = mToVerse = -1;
    }
}

void ALSReference::setBookCollectionId(std::optional<std::string> bookCollectionId) {
    mBookCollectionId = std::move(bookCollectionId);
}

bool ALSReference::hasBookCollectionId() const {
    return ALCStringUtils::isNotBlank(mBookCollectionId);
}

bool ALSReference::hasBookId() const {
    return ALCStringUtils::isNotBlank(mBookCode);
}

std::string ALSReference::getChapterNumberAsString() const {
    return std::to_string(mFromChapter);
}

int32_t ALSReference::getChapterCount() const {
    const int64_t count = int64_t{mToChapter} - int64_t{mFromChapter} + 1;
    return static_cast<int32_t>(std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void ALSReference::setFromVerse(std::string_view verse) {
    mFromVerse = ALCStringUtils::isBlank(verse) ? -1 : verseNumberFromText(verse);
}

void ALSReference::setToVerse(std::string_view verse) {
    mToVerse = ALCStringUtils::isBlank(verse) ? -1 : verseNumberFromText(verse);
}

void ALSReference::setVerseRange(std::string_view verses) {
    if (ALCStringUtils::isBlank(verses)) {
        mFromVerse = mToVerse = -1;
        return;
    }
    // Segment letters and other marks drop out: "4a-6b" reads as 4 to 6.
    const std::string digits =
        ALCStringUtils::stripAllExceptDigitsAndHyphens(replaceAll(std::string(verses), kEnDash, "-"));
    const std::size_t hyphen = digits.find('-');
    if (hyphen == std::string::npos || hyphen == 0) {
        mFromVerse = verseNumberFromText(digits);
        mToVerse = -1;
    } else {
        mFromVerse = verseNumberFromText(std::string_view(digits).substr(0, hyphen));
        mToVerse = verseNumberFromText(std::string_view(digits).substr(hyphen + 1));
    }
}

std::string ALSReference::getVerseRange() const {
    if (mFromVerse < 0) {
        return {};
    }
    std::string text = std::to_string(mFromVerse);
    if (mToVerse >= 1 && !isMultipleChapters()) {
        text += '-';
        text += std::to_string(mToVerse);
    }
    return text;
}

std::string ALSReference::getUsfmReferenceString() const {
    std::string text = mBookCode.value_or(std::string());
    if (mFromChapter >= 0) {
        text += '.';
        text += std::to_string(mFromChapter);
    }
    if (hasVerse()) {
        text += '.';
        text += getVerseRange();
    }
    if (hasBookCollectionId()) {
        text.insert(0, *mBookCollectionId + "|");
    }
    return text;
}

bool ALSReference::containsVerse(int32_t verse) const {
    if (hasVerseRange()) {
        return mFromVerse <= verse && verse <= mToVerse;
    }
    return verse == mFromVerse;
}

bool ALSReference::isEqual(const ALSReference& other) const {
    // A blank id or code counts as the empty text on both sides.
    const auto textOf = [](const std::optional<std::string>& text) -> std::string_view {
        return ALCStringUtils::isBlank(text) ? std::string_view() : std::string_view(*text);
    };
    return textOf(mBookCollectionId) == textOf(other.mBookCollectionId) &&
           textOf(mBookCode) == textOf(other.mBookCode) && mFromChapter == other.mFromChapter &&
           mFromVerse == other.mFromVerse && mToVerse == other.mToVerse;
}
