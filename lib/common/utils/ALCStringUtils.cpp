// Tests, numbers, splitting, file names and versions. The rewriting half of
// the class is in ALCStringUtilsRewrite.cpp.
#include "common/utils/ALCStringUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "common/utils/Numbers.h"
#include "common/utils/Regex.h"
#include "common/utils/Utf8.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/TextLines.h"

using vellumry::Regex;
namespace utf8 = vellumry::utf8;
namespace text = vellumry::text;

namespace {

// Two notions of a digit are used here: this one for extracting and comparing runs byte by byte,
// isUnicodeDigit for the tests and filters that go by whole characters.
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Accepts decimal digits of any script, so the text must be decoded to code points first.
bool isUnicodeDigit(char32_t c) { return u_isdigit(static_cast<UChar32>(c)) != 0; }

// A run of ASCII digits as a 32-bit integer; 0 when blank or out of range.
int32_t digitsAsInt(std::string_view digits) {
    return vellumry::numbers::parseInt32(digits).value_or(0);
}

// Compares two runs of ASCII digits by value, whatever their length.
int compareDigitRuns(std::string_view a, std::string_view b) {
    // Without leading zeros a longer run is a larger number. A run of zeros and an empty run both
    // become empty and so compare equal.
    const auto significant = [](std::string_view digits) {
        const auto first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : digits.substr(first);
    };
    a = significant(a);
    b = significant(b);
    // "007" against "10" becomes "7" against "10": the shorter one is smaller. At equal length the
    // text order below is also the numeric order.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

// --- Tests -------------------------------------------------------------------

bool ALCStringUtils::isNotBlank(std::string_view text) {
    // Blank means that no byte is above 0x20, so control characters count as blank and an empty
    // text is blank too. The cast matters because char may be signed, which would make UTF-8 bytes
    // negative.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x20; });
}

bool ALCStringUtils::isNotBlank(const std::optional<std::string>& text) {
    return text.has_value() && isNotBlank(std::string_view(*text));
}

bool ALCStringUtils::isPositiveInteger(std::string_view text) {
    if (!isNotBlank(text)) {
        return false;
    }
    // "0" and "007" pass as well; a sign, a space or a point makes the answer false. The length is
    // not limited, so a text that passes may still be too large for an integer.
    bool allDigits = true;
    utf8::forEachCodePoint(text, [&allDigits](char32_t c) { allDigits = allDigits && isUnicodeDigit(c); });
    return allDigits;
}

bool ALCStringUtils::startsWithDigit(std::string_view text) {
    if (!isNotBlank(text)) {
        return false;
    }
    // Just the very first character counts: " 5" gives false.
    std::size_t pos = 0;
    return isUnicodeDigit(utf8::next(text, pos));
}

bool ALCStringUtils::endsWithDigit(std::string_view text) {
    if (!isNotBlank(text)) {
        return false;
    }
    // Reading backwards from the end decodes the whole last character, which may take several
    // bytes.
    std::size_t pos = text.size();
    return isUnicodeDigit(utf8::previous(text, pos));
}

bool ALCStringUtils::containsLowerCase(std::string_view text) {
    bool found = false;
    utf8::forEachCodePoint(text, [&found](char32_t c) { found = found || u_isULowercase(static_cast<UChar32>(c)); });
    return found;
}

bool ALCStringUtils::containsRomanScriptLetter(std::string_view text) {
    // Just the unaccented letters a to z count, so "é" by itself gives false. The expression is
    // built on the first call and reused.
    static const Regex kRomanLetterLine(".*[a-zA-Z].*");
    return kRomanLetterLine.matches(text);
}

bool ALCStringUtils::containsNonAsciiCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

bool ALCStringUtils::isAllCaps(std::string_view text) {
    // At least one capital is required; otherwise "123", which upper-casing leaves unchanged,
    // would count as all caps.
    bool hasUpper = false;
    utf8::forEachCodePoint(text, [&hasUpper](char32_t c) { hasUpper = hasUpper || u_isUUppercase(static_cast<UChar32>(c)); });
    if (!hasUpper) {
        return false;
    }
    icu::UnicodeString unicode = utf8::toUnicode(text);
    icu::UnicodeString upper = unicode;
    // The root locale keeps the result independent of the device's language, for example of the
    // Turkish rule for "i".
    upper.toUpper(icu::Locale::getRoot());
    // Unchanged by upper-casing means that nothing in the text has a different capital form: "ABC
    // 1" passes, "ABc" does not.
    return upper == unicode;
}

bool ALCStringUtils::isCombiningMark(char32_t character) {
    const auto category = u_charType(static_cast<UChar32>(character));
    // Covers the three Unicode mark categories: nonspacing, enclosing and spacing combining marks.
    return category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_COMBINING_SPACING_MARK;
}

bool ALCStringUtils::isRtl(std::string_view text) {
    if (!isNotBlank(text)) {
        return false;
    }
    // The majority decides. Digits, spaces and punctuation have no strong direction and are not
    // counted, so a text made of them gives false, as does a tie.
    int rightToLeft = 0;
    int leftToRight = 0;
    utf8::forEachCodePoint(text, [&](char32_t c) {
        // ICU gives an unassigned code point the direction of its block; it
        // is no letter of either direction.
        if (u_charType(static_cast<UChar32>(c)) == U_UNASSIGNED) {
            return;
        }
        switch (u_charDirection(static_cast<UChar32>(c))) {
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_RIGHT_TO_LEFT_OVERRIDE:
            ++rightToLeft;
            break;
        case U_LEFT_TO_RIGHT:
        case U_LEFT_TO_RIGHT_EMBEDDING:
        case U_LEFT_TO_RIGHT_OVERRIDE:
            ++leftToRight;
            break;
        default:
            break;
        }
    });
    return rightToLeft > leftToRight;
}

// --- Booleans ----------------------------------------------------------------

std::string ALCStringUtils::booleanToString(bool value) { return value ? "true" : "false"; }

bool ALCStringUtils::getBooleanFromString(std::string_view value, bool defaultValue) {
    if (!isNotBlank(value)) {
        return defaultValue;
    }
    // The whole value has to match, ignoring case; anything else, such as "1" or "y", ends in the
    // default.
    if (text::equalsIgnoreAsciiCase(value, "yes") || text::equalsIgnoreAsciiCase(value, "true")) {
        return true;
    }
    if (text::equalsIgnoreAsciiCase(value, "no") || text::equalsIgnoreAsciiCase(value, "false")) {
        return false;
    }
    return defaultValue;
}

bool ALCStringUtils::getBooleanFromString(const std::optional<std::string>& value, bool defaultValue) {
    // A missing value is treated like a blank one.
    return value ? getBooleanFromString(std::string_view(*value), defaultValue) : defaultValue;
}

// --- Digits and numbers ------------------------------------------------------

std::string ALCStringUtils::stripNonDigits(std::string_view text) {
    std::string digits;
    // Works on bytes and keeps ASCII digits alone, joining separate runs: "v1.2.3" gives "123".
    // Digits of other scripts are dropped.
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), isAsciiDigit);
    return digits;
}

std::string ALCStringUtils::stripAllExceptDigitsAndHyphens(std::string_view text) {
    std::string kept;
    utf8::forEachCodePoint(text, [&kept](char32_t c) {
        // Keeps digits of any script, unlike stripNonDigits, and the ASCII hyphen but no other
        // dash.
        if (c == U'-' || isUnicodeDigit(c)) {
            utf8::append(kept, c);
        }
    });
    return kept;
}

std::string ALCStringUtils::removeDigits(std::string_view text) {
    std::string kept;
    utf8::forEachCodePoint(text, [&kept](char32_t c) {
        if (!isUnicodeDigit(c)) {
            utf8::append(kept, c);
        }
    });
    return kept;
}

std::string ALCStringUtils::nextDigits(std::string_view text, std::size_t start) {
    // `start` counts characters, not bytes, so it is converted before it is used on the UTF-8
    // text.
    const std::size_t from = utf8::offsetOfCodePoint(text, start);
    const auto first = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), isAsciiDigit);
    // A start inside a run gives the rest of that run: "123" from 1 gives "23". Without a digit
    // both ends meet at the end of the text and the result is empty.
    const auto last = std::find_if_not(first, text.end(), isAsciiDigit);
    return std::string(first, last);
}

std::string ALCStringUtils::getFirstDigits(std::string_view text) { return nextDigits(text, 0); }

int32_t ALCStringUtils::getFirstDigitsAsInt(std::string_view text) { return digitsAsInt(getFirstDigits(text)); }

// Joins all digits before reading: "a1b2" gives 12, where getFirstDigitsAsInt gives 1. A minus is
// lost, and a number beyond 32 bits reads as 0.
int32_t ALCStringUtils::getIntFromString(std::string_view text) { return getFirstDigitsAsInt(stripNonDigits(text)); }

std::string ALCStringUtils::getLastDigits(std::string_view text) {
    // Searches from the back: `last` finds the end of the final run and `first` its beginning, so
    // "a12b34c" gives "34".
    const auto last = std::find_if(text.rbegin(), text.rend(), isAsciiDigit);
    const auto first = std::find_if_not(last, text.rend(), isAsciiDigit);
    // The base of a reverse iterator lies one place further on, which swaps the two into a forward
    // range. Without a digit both are the start of the text and the result is empty.
    return std::string(first.base(), last.base());
}

int32_t ALCStringUtils::getLastDigitsAsInt(std::string_view text) { return digitsAsInt(getLastDigits(text)); }

std::vector<int32_t> ALCStringUtils::getIntegersFromString(std::string_view value, char separator) {
    std::vector<int32_t> numbers;
    for (const auto& piece : split(value, separator)) {
        const std::string_view trimmed = text::trimBlanks(piece);
        // Pieces with a sign or any other character are skipped, so the result can be shorter than
        // the list of pieces: "1, -2, 3" with a comma gives 1 and 3.
        if (!isPositiveInteger(trimmed)) {
            continue;
        }
        // Digits of any script count by their value; a run beyond 32 bits is skipped.
        if (const auto number = text::readDecimalDigits(trimmed)) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

std::vector<float> ALCStringUtils::getFloatNumbersFromString(std::string_view value, char separator) {
    std::vector<float> numbers;
    for (auto piece : split(value, separator)) {
        // Accepts a decimal comma, which works just when the separator is something else: "1,5;2"
        // split at ";" gives 1.5 and 2. A piece that is no number is skipped.
        std::replace(piece.begin(), piece.end(), ',', '.');
        if (const auto number = vellumry::numbers::parseFloat(piece)) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

int64_t ALCStringUtils::getMillisecondsFromSecondsString(std::string_view value) {
    std::string seconds(value);
    std::replace(seconds.begin(), seconds.end(), ',', '.');
    const auto number = vellumry::numbers::parseFloat(seconds);
    // Infinity and not-a-number are refused here, because neither is a usable time.
    if (!number || !std::isfinite(*number)) {
        return 0;
    }
    // Rounded half up in single precision, as the stored timings were written.
    const float milliseconds = *number * 1000.0F;
    // Adding 0.5 in double precision avoids a second rounding in float. "0.0625" is 62.5
    // milliseconds and gives 63; the same value with a minus gives -62.
    const double rounded = std::floor(static_cast<double>(milliseconds) + 0.5);
    // A huge number of seconds (or one that overflows to infinity once
    // multiplied) saturates instead of making an undefined conversion.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    // The two limits are tested differently on purpose: 2^63 does not fit into 64 signed bits,
    // while -2^63 does.
    if (rounded >= kLimit) {
        return std::numeric_limits<int64_t>::max();
    }
    if (rounded < -kLimit) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(rounded);
}

// --- Splitting, joining and lists --------------------------------------------

std::vector<std::string> ALCStringUtils::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t pos = text.find(separator); pos != std::string_view::npos; pos = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    // Empty pieces between separators are kept, but nothing is added behind a separator at the
    // very end: "a,,b," gives "a", "" and "b". An empty text gives an empty list.
    if (start < text.size()) {
        pieces.emplace_back(text.substr(start));
    }
    return pieces;
}

std::vector<std::string> ALCStringUtils::splitByNewLine(std::string_view text) {
    // An empty text gives one empty line, whereas a text of nothing but line breaks gives an empty
    // list, because the loop below removes the empty lines at the end.
    if (text.empty()) {
        return {std::string()};
    }
    std::vector<std::string> lines;
    text::forEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::vector<std::string> ALCStringUtils::getArgsFromString(std::string_view text) {
    std::vector<std::string> args;
    std::string piece;
    bool insideQuotes = false;
    for (const char c : text) {
        // Just a space outside quotes ends a piece. Several spaces in a row add nothing, since an
        // empty piece is not stored here.
        if (c == ' ' && !insideQuotes) {
            if (!piece.empty()) {
                args.push_back(std::move(piece));
                // A moved-from string has an unspecified value, so it is cleared before it
                // collects the next piece.
                piece.clear();
            }
        } else if (c == '"') {
            // A closing quote stores the piece even when it is empty, so a pair of quotes can pass
            // an empty argument. An opening quote starts no new piece: ab"c d"e gives "abc d" and
            // "e".
            if (insideQuotes) {
                args.push_back(std::move(piece));
                piece.clear();
            }
            insideQuotes = !insideQuotes;
        } else {
            piece += c;
        }
    }
    // Stores what follows the last space or quote. With an unclosed quote that is the whole rest,
    // spaces included.
    if (!piece.empty()) {
        args.push_back(std::move(piece));
    }
    return args;
}

std::string ALCStringUtils::concatStringList(const std::vector<std::string>& list) {
    std::string joined;
    for (const auto& item : list) {
        joined += item;
    }
    return joined;
}

std::string ALCStringUtils::joinStrings(const std::vector<std::string>& list, std::string_view separator) {
    std::string joined;
    for (const auto& item : list) {
        // Tests the joined text, not the position, so empty items at the front leave no separator:
        // "", "a", "b" give "a,b", while "a", "", "b" give "a,,b".
        if (!joined.empty()) {
            joined += separator;
        }
        joined += item;
    }
    return joined;
}

void ALCStringUtils::removeDuplicatesFromStringList(std::vector<std::string>& list) {
    // Keeps the first copy of each text, in order (callers may not rely on it).
    std::unordered_set<std::string> seen;
    // insert reports whether the text was new, so one set lookup both tests and records it.
    std::erase_if(list, [&seen](const std::string& item) { return !seen.insert(item).second; });
}

// --- File names and paths ----------------------------------------------------

std::string ALCStringUtils::filenameWithoutExt(std::string_view name) {
    const auto dot = name.rfind('.');
    const auto slash = name.rfind('/');
    // A dot before the last "/" belongs to a folder name: "a.b/c" stays whole. Just "/" counts as
    // a separator here.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::string(name);
    }
    return std::string(name.substr(0, dot));
}

std::string ALCStringUtils::filenameWithoutPath(std::string_view path) {
    if (!isNotBlank(path)) {
        return {};
    }
    std::string converted(path);
    // Backslashes are turned into "/" first, so paths of either style work. A path that ends in a
    // separator gives an empty name.
    std::replace(converted.begin(), converted.end(), '\\', '/');
    const auto slash = converted.rfind('/');
    return slash == std::string::npos ? converted : converted.substr(slash + 1);
}

std::string ALCStringUtils::filenameWithoutPathAndExt(std::string_view path) {
    // The path has to go first: it also removes backslash folders, which filenameWithoutExt does
    // not recognise.
    return filenameWithoutExt(filenameWithoutPath(path));
}

std::string ALCStringUtils::getFilenameExt(std::string_view name) {
    if (!isNotBlank(name)) {
        return {};
    }
    const auto dot = name.rfind('.');
    const auto separator = name.find_last_of("/\\");
    // Both kinds of separator are respected, so a dot in a folder name is no extension. "a.tar.gz"
    // gives "gz", without the dot.
    if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) {
        return {};
    }
    return std::string(name.substr(dot + 1));
}

std::string ALCStringUtils::removePathFromUrl(std::string_view address) {
    const auto slash = address.rfind('/');
    // Cuts at the last "/" wherever it stands, also behind a "?"; an address that ends in "/"
    // gives an empty text.
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

std::string ALCStringUtils::normalizePath(std::string_view path) {
    std::string normalized(path);
    // Just the separators change; "..", doubled separators and a trailing one stay.
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    return normalized;
}

std::vector<std::string> ALCStringUtils::getImageFilenamesFromText(std::string_view text) {
    // The name part admits "/", so a match keeps its folders: "images/a-1.png" is found whole. A
    // name that occurs twice is listed twice.
    static const Regex kImageName(R"(([A-Za-z0-9_/\-]+).(jpg|jpeg|JPG|png|PNG))");
    std::vector<std::string> names;
    for (const auto& match : kImageName.findAll(text)) {
        names.emplace_back(match.str());
    }
    return names;
}

// --- Versions ----------------------------------------------------------------

int ALCStringUtils::compareVersions(std::string_view version1, std::string_view version2) {
    // Three digit runs, each of them optional, with optional points between. A missing part is
    // empty and compares like 0, so "2" equals "2.0.0"; a fourth part is not looked at.
    static const Regex kVersion("([0-9]*)[.]?([0-9]*)[.]?([0-9]*)");
    return compareVersions(version1, version2, kVersion);
}

// The pattern must have at least three groups, ordered from the most to the least significant
// part, each capturing ASCII digits.
int ALCStringUtils::compareVersions(std::string_view version1, std::string_view version2, const Regex& pattern) {
    const auto match1 = pattern.find(version1);
    const auto match2 = pattern.find(version2);
    // A version the pattern does not fit is not ordered: 0 here means either equal or not
    // comparable.
    if (!match1 || !match2) {
        return 0;
    }
    // Parts are compared as digit runs, so a long run never overflows.
    for (std::size_t group = 1; group <= 3; ++group) {
        const int order = compareDigitRuns(match1->group(group), match2->group(group));
        // The first part that differs decides: "1.10" is above "1.9", because 10 and 9 are
        // compared as numbers and not as text.
        if (order != 0) {
            return order;
        }
    }
    return 0;
}
