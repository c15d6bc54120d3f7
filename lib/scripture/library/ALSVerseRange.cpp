/*
 * Splits a verse text into numbers, segment letters and a separator, then compares two such ranges
 * by their ends. Each end is compared by number first, then by whole text, then by segment. The
 * inside test joins the two end comparisons, and the overlap test is built on the inside test. A
 * single verse has no second text, so getTo and getToAsInt fall back to the first.
 */
#include "scripture/library/ALSVerseRange.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "common/utils/Utf8.h"
#include "scripture/library/ChapterVerseNumbers.h"

namespace {

// A number beyond the bound becomes 0, so such a verse keeps its text but compares as verse 0.
int32_t verseNumberOf(std::string_view verse) {
    return vellumry::boundedChapterOrVerseNumber(ALCStringUtils::getFirstDigitsAsInt(verse));
}

// Segments are ordered as plain text in UTF-16 code units, which differs from
// code point order for characters beyond U+FFFF.
int compareSegments(std::string_view a, std::string_view b) {
    return vellumry::utf8::toUnicode(a).compare(vellumry::utf8::toUnicode(b));
}

} // namespace

ALSVerseRange::ALSVerseRange(std::string_view text) {
    parseVerseRangeString(text);
}

void ALSVerseRange::parseVerseRangeString(std::string_view text) {
    // ASCII digits with one optional segment character, then optionally a
    // right-to-left mark, a separator and the second verse. Text before the
    // first digit is skipped ("v4a" reads as 4a).
    static const vellumry::Regex kVerseRange(R"(([0-9]+(\w?))(?:\u200F?([\-,])([0-9]+(\w?)))?)");
    const auto match = kVerseRange.find(text);
    if (!match) {
        return;
    }
    // A match overwrites every field, so nothing of an earlier parse remains. "4a-5" gives "4a",
    // 4, "a", "-", "5", 5 and an empty last segment; "1,3,5" stops after 1 and 3.
    mFrom = std::string(match->group(1));
    mFromInt = verseNumberOf(mFrom);
    mFromSegment = std::string(match->group(2));
    mSeparator = std::string(match->group(3));
    mTo = std::string(match->group(4));
    mToInt = verseNumberOf(mTo);
    mToSegment = std::string(match->group(5));
}

// Looks for the hyphen alone, so "1,3" answers false here although isRange is true once it is
// parsed.
bool ALSVerseRange::isVerseRange(std::string_view text) {
    return text.find('-') != std::string_view::npos;
}

bool ALSVerseRange::hasFromSegment() const {
    return ALCStringUtils::isNotBlank(mFromSegment);
}

const std::string& ALSVerseRange::getTo() const {
    return ALCStringUtils::isNotBlank(mTo) ? mTo : mFrom;
}

int32_t ALSVerseRange::getToAsInt() const {
    return ALCStringUtils::isNotBlank(mTo) ? mToInt : mFromInt;
}

bool ALSVerseRange::hasToSegment() const {
    return ALCStringUtils::isNotBlank(mToSegment);
}

bool ALSVerseRange::isRange() const {
    return ALCStringUtils::isNotBlank(mTo);
}

bool ALSVerseRange::isOnOrAfterFromVerseOfRange(const ALSVerseRange& other) const {
    if (getFromAsInt() != other.getFromAsInt()) {
        return getFromAsInt() > other.getFromAsInt();
    }
    if (getFrom() == other.getFrom()) {
        return true;
    }
    if (hasFromSegment() && other.hasFromSegment()) {
        return compareSegments(getFromSegment(), other.getFromSegment()) >= 0;
    }
    // At most one side has a segment by now: "4a" starts after "4", while "4" does not start on or
    // after "4a".
    return hasFromSegment();
}

bool ALSVerseRange::isOnOrBeforeToVerseOfRange(const ALSVerseRange& other) const {
    if (getToAsInt() != other.getToAsInt()) {
        return getToAsInt() < other.getToAsInt();
    }
    if (getTo() == other.getTo()) {
        return true;
    }
    if (hasToSegment() && other.hasToSegment()) {
        return compareSegments(getToSegment(), other.getToSegment()) <= 0;
    }
    // A range ending in "4a" ends before one ending in "4", but not the other way round.
    return hasToSegment();
}

bool ALSVerseRange::isInsideOfRange(const ALSVerseRange& other) const {
    if (!isRange() && !other.isRange()) {
        // "4a" is not inside "4".
        return getFrom() == other.getFrom();
    }
    return isOnOrAfterFromVerseOfRange(other) && isOnOrBeforeToVerseOfRange(other);
}

// A partial overlap shows at one of this range's ends, which are parsed again as single verses.
// Neither of "3-5" and "5-8" is inside the other, but "5" is inside "5-8".
bool ALSVerseRange::isOverlappingWithRange(const ALSVerseRange& other) const {
    return isInsideOfRange(other) || other.isInsideOfRange(*this) || ALSVerseRange(getFrom()).isInsideOfRange(other) ||
           ALSVerseRange(getTo()).isInsideOfRange(other);
}
