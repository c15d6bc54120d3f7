// The rewriting half of ALCStringUtils: cutting, padding, marks, accents,
// times and sizes, character codes and XML escaping.
#include "common/utils/ALCStringUtils.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <memory>

#include <unicode/decimfmt.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "common/utils/Device.h"
#include "common/utils/Log.h"
#include "common/utils/Regex.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "common/xml/XmlEscaping.h"

using vellumry::Regex;
namespace utf8 = vellumry::utf8;

namespace {

// Enough for any replacement that removes what it matches; a replacement that
// keeps making new matches stops at these bounds instead of looping forever
// or growing without end.
constexpr int kMaxReplacePasses = 100;
// The size bound is the input's size times this factor plus the slack below, so a 10-byte text may
// grow to 10 * 16 + 4096 = 4256 bytes before the passes stop. The slack leaves short and empty
// texts room to grow.
constexpr std::size_t kMaxGrowthFactor = 16;
constexpr std::size_t kMaxGrowthSlack = 4096;

// Replaces literal matches from left to right and resumes after each match in the source, so
// inserted text is not searched again. `from` must not be empty: `find` would return the same
// position each time and the loop would not end.
std::string replaceEvery(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (auto pos = text.find(from); pos != std::string_view::npos; pos = text.find(from, start)) {
        out.append(text.substr(start, pos - start));
        out.append(to);
        start = pos + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// Formats with an ICU decimal pattern and the device's locale.
std::string formatDecimal(double value, const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(vellumry::device::localeId().c_str());
    icu::DecimalFormat format(icu::UnicodeString(pattern, -1, US_INV),
                              icu::DecimalFormatSymbols(locale, status), status);
    // Ties go to the even neighbour: with one decimal, 2.25 becomes 2.2 and 2.75 becomes 2.8.
    format.setRoundingMode(icu::DecimalFormat::kRoundHalfEven);
    icu::UnicodeString out;
    format.format(value, out);
    // If ICU reports an error the number is still shown, but in the plain form of
    // `std::to_string`, with six decimals and no grouping.
    return U_SUCCESS(status) ? utf8::fromUnicode(out) : std::to_string(value);
}

int hexValue(char16_t c) {
    return vellumry::text::hexDigitValue(static_cast<char32_t>(c));
}

// Replaces every `prefix` followed by hexadecimal digits with the code unit of
// the digits' low 16 bits. With `unlessEscaped`, a backslash before the prefix
// keeps the sequence.
icu::UnicodeString replaceCharCodes(const icu::UnicodeString& text, const icu::UnicodeString& prefix, bool unlessEscaped) {
    icu::UnicodeString out;
    const int32_t length = text.length();
    int32_t i = 0;
    while (i < length) {
        const bool atPrefix = text.compare(i, prefix.length(), prefix) == 0;
        const int32_t digitsStart = i + prefix.length();
        const bool escaped = unlessEscaped && i > 0 && text.charAt(i - 1) == u'\\';
        // At least one hexadecimal digit must follow. A bare prefix falls to the else branch and
        // is copied like other text.
        if (atPrefix && !escaped && digitsStart < length && hexValue(text.charAt(digitsStart)) >= 0) {
            uint32_t code = 0;
            int32_t end = digitsStart;
            for (; end < length && hexValue(text.charAt(end)) >= 0; ++end) {
                // The mask after each digit keeps a run of any length within 16 bits: the digits
                // 10041 end as 0x0041.
                code = ((code << 4) | static_cast<uint32_t>(hexValue(text.charAt(end)))) & 0xFFFF;
            }
            out.append(static_cast<char16_t>(code));
            // Continues after the whole run of digits, so the unit just written cannot become part
            // of another sequence in this pass.
            i = end;
        } else {
            out.append(text.charAt(i));
            ++i;
        }
    }
    return out;
}

} // namespace

// --- Cutting and joining -----------------------------------------------------

std::string ALCStringUtils::left(std::string_view text, std::size_t count) {
    // The code point count is turned into a byte offset first, so the cut does not fall inside a
    // multi-byte character.
    return std::string(text.substr(0, utf8::offsetOfCodePoint(text, count)));
}

std::string ALCStringUtils::right(std::string_view text, std::size_t count) {
    const std::size_t length = utf8::codePointCount(text);
    // Returning early for short texts also keeps `length - count` below from wrapping around, as
    // both are unsigned.
    if (length <= count) {
        return std::string(text);
    }
    return std::string(text.substr(utf8::offsetOfCodePoint(text, length - count)));
}

// Walks back from the end one code point at a time; the loop relies on `utf8::previous` moving
// `pos` towards 0. The order is by code point, so a combining mark comes out before its base
// letter.
std::string ALCStringUtils::reverse(std::string_view text) {
    std::string reversed;
    reversed.reserve(text.size());
    std::size_t pos = text.size();
    while (pos > 0) {
        utf8::append(reversed, utf8::previous(text, pos));
    }
    return reversed;
}

std::string ALCStringUtils::stripTags(std::string_view text) {
    // One pass: each "<" up to the next ">" goes, also when its attributes
    // span lines; a "<" with no ">" after it is text.
    std::string stripped;
    stripped.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('<', pos);
        // With no "<" left, `close` takes the same npos, so the one test below covers both a
        // missing "<" and a missing ">". In "a<b>c", `open` is 1 and `close` is 3; "a" is copied
        // and the scan goes on at "c".
        const std::size_t close = open == std::string_view::npos ? open : text.find('>', open + 1);
        if (close == std::string_view::npos) {
            stripped.append(text.substr(pos));
            break;
        }
        stripped.append(text.substr(pos, open - pos));
        pos = close + 1;
    }
    return stripped;
}

// Feeds each result back in until a pass changes nothing. Replacing "aa" by "a" in "aaaa" gives
// "aa", then "a", and the third pass finds it unchanged and returns it.
std::string ALCStringUtils::recursiveReplaceAll(std::string_view text, const Regex& expression,
                                                std::string_view replacement) {
    std::string current(text);
    const std::size_t sizeLimit = text.size() * kMaxGrowthFactor + kMaxGrowthSlack;
    for (int pass = 0; pass < kMaxReplacePasses && current.size() <= sizeLimit; ++pass) {
        std::string next = expression.replaceAll(current, replacement);
        if (next == current) {
            return current;
        }
        current = std::move(next);
    }
    // Reached when the pass or size limit ends the loop before a pass left the text unchanged. The
    // caller gets the last result, which may still contain matches.
    vellumry::log::write("recursiveReplaceAll: stopped a replacement that keeps matching");
    return current;
}

// --- Padding and spacing -----------------------------------------------------

std::string ALCStringUtils::padWithInitialZeros(std::string_view text, std::size_t width) {
    const std::size_t length = utf8::codePointCount(text);
    // A text already as wide as `width` is returned whole, never cut. The comparison comes first
    // because the unsigned subtraction would otherwise wrap to a huge count.
    return std::string(length < width ? width - length : 0, '0') + std::string(text);
}

std::string ALCStringUtils::padWithInitialZeros(int64_t number, std::size_t width) {
    return padWithInitialZeros(std::to_string(number), width);
}

std::string ALCStringUtils::padWithTrailingSpaces(std::string_view text, std::size_t width) {
    const std::size_t length = utf8::codePointCount(text);
    return std::string(text) + std::string(length < width ? width - length : 0, ' ');
}

std::string ALCStringUtils::spaces(int count) {
    // A negative count gives an empty string; cast without the test it would become an enormous
    // size.
    return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' ');
}

std::string ALCStringUtils::spaceOutCharacters(std::string_view text, std::size_t group) {
    // Guards the modulo below against division by zero.
    if (group == 0) {
        return std::string(text);
    }
    std::string spaced;
    std::size_t index = 0;
    utf8::forEachCodePoint(text, [&](char32_t c) {
        // The space is written before a character rather than after a group, so none appears at
        // either end: "12345678" in groups of 4 becomes "1234 5678".
        if (index > 0 && index % group == 0) {
            spaced += ' ';
        }
        utf8::append(spaced, c);
        ++index;
    });
    return spaced;
}

// --- Line breaks, marks and punctuation --------------------------------------

std::string ALCStringUtils::convertToWindowsNewLines(std::string_view text) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a line feed without a carriage return before it gets one, so existing Windows
        // breaks stay as they are and converting twice changes nothing more.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            converted += '\r';
        }
        converted += text[i];
    }
    return converted;
}

// Only the pair is replaced; a carriage return standing alone stays in the text.
std::string ALCStringUtils::convertToSimpleNewLines(std::string_view text) {
    return replaceEvery(text, "\r\n", "\n");
}

std::string ALCStringUtils::removeUTF8BOM(std::string_view text) {
    return std::string(text.starts_with(UTF8_BOM) ? text.substr(UTF8_BOM.size()) : text);
}

std::string ALCStringUtils::removeRTLMarkers(std::string_view text) {
    return replaceEvery(text, RIGHT_TO_LEFT_MARK, "");
}

// Removes the whole run of these four characters at the end, so "Wait..." becomes "Wait". Another
// character stops it: "No?." keeps its question mark. A text made only of them becomes empty.
std::string ALCStringUtils::removeEndPunctuation(std::string_view text) {
    const auto last = text.find_last_not_of(":.,;");
    return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

std::string ALCStringUtils::removeDoubleSpaces(std::string_view text) {
    if (text.find("  ") == std::string_view::npos) {
        return std::string(text);
    }
    std::string collapsed;
    collapsed.reserve(text.size());
    for (const char c : text) {
        // Compares with the last character written, so a run of any length shrinks to one space,
        // also at the start or end. Tabs and line breaks are not touched.
        if (c != ' ' || collapsed.empty() || collapsed.back() != ' ') {
            collapsed += c;
        }
    }
    return collapsed;
}

// Canonical decomposition splits "é" into "e" and U+0301, and the mark is then dropped. Letters
// without a decomposition, such as "ø", stay. The result is not composed again, so what remains is
// in decomposed form.
std::string ALCStringUtils::stripAccents(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        return std::string(text);
    }
    const icu::UnicodeString decomposed = nfd->normalize(utf8::toUnicode(text), status);
    std::string stripped;
    stripped.reserve(text.size());
    utf8::forEachCodePoint(utf8::fromUnicode(decomposed), [&stripped](char32_t c) {
        // The block Combining Diacritical Marks.
        if (c < 0x0300 || c > 0x036F) {
            utf8::append(stripped, c);
        }
    });
    return stripped;
}

std::string ALCStringUtils::toMixedCase(std::string_view text) {
    std::string mixed;
    mixed.reserve(text.size());
    bool wordStart = true;
    utf8::forEachCodePoint(text, [&](char32_t c) {
        const auto cp = static_cast<UChar32>(c);
        // Separators are copied and make the next character a word start; an apostrophe is not
        // one, so "JEAN-PAUL O'NEIL" becomes "Jean-Paul O'neil".
        if (u_isJavaSpaceChar(cp) || c == U'-') {
            utf8::append(mixed, c);
            wordStart = true;
            return;
        }
        // Title case differs from upper case for digraph letters: U+01C6 becomes U+01C5, not
        // U+01C4. These mappings go from one code point to one, so "ß" stays as it is.
        utf8::append(mixed, static_cast<char32_t>(wordStart ? u_totitle(cp) : u_tolower(cp)));
        wordStart = false;
    });
    return mixed;
}

std::string ALCStringUtils::quoteString(std::string_view text) {
    // Text already in quotes is returned unchanged, so quoting twice adds no second pair. Quotes
    // inside the text are not escaped.
    if (text.starts_with('"') && text.ends_with('"')) {
        return std::string(text);
    }
    return "\"" + std::string(text) + "\"";
}

// --- Times and sizes ---------------------------------------------------------

std::string ALCStringUtils::formatMillisecondsAsMinutesSeconds(int64_t milliseconds) {
    char buffer[48];
    // Minutes wrap at 60 and whole hours are not shown: 3725000 ms is 62 minutes and 5 seconds and
    // gives "02:05".
    std::snprintf(buffer, sizeof buffer, "%02" PRId64 ":%02" PRId64, (milliseconds / 60000) % 60,
                  (milliseconds / 1000) % 60);
    return buffer;
}

std::string ALCStringUtils::formatMillisecondsAsHoursMinutesSeconds(int64_t milliseconds) {
    char buffer[64];
    // Hours do not wrap, and two digits are only the minimum width: 3725000 ms gives "01:02:05",
    // 360000000 ms gives "100:00:00".
    std::snprintf(buffer, sizeof buffer, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, milliseconds / 3600000,
                  (milliseconds / 60000) % 60, (milliseconds / 1000) % 60);
    return buffer;
}

std::string ALCStringUtils::getFileSizeAsString(int64_t bytes) {
    static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    // Also keeps zero and negative sizes away from the logarithm below, which has no usable value
    // for them.
    if (bytes <= 0) {
        return "0";
    }
    const auto size = static_cast<double>(bytes);
    // Sizes beyond the table stay in its largest unit.
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(std::log10(size) / std::log10(1024.0)), 4);
    // For 1536 bytes the logarithm to base 1024 is about 1.06, so the index is 1 and 1536 / 1024
    // gives "1.5 KB", with the locale's decimal separator.
    return formatDecimal(size / std::pow(1024.0, static_cast<double>(index)), "#,##0.#") + " " + kUnits[index];
}

std::string ALCStringUtils::getFileSizeAsStringInKb(int64_t bytes) {
    if (bytes < 1) {
        return "0 KB";
    }
    // The integer division drops a started kilobyte before formatting, so 2047 bytes give "1 KB"
    // and 1023 give "0 KB".
    return formatDecimal(static_cast<double>(bytes / 1024), "#,##0") + " KB";
}

// --- Character codes and XML -------------------------------------------------

std::string ALCStringUtils::convertCharCodesToString(std::string_view text) {
    // Works on UTF-16 units so that two escaped halves of a surrogate pair
    // join into one character; a lone half becomes U+FFFD in the result.
    icu::UnicodeString converted = replaceCharCodes(utf8::toUnicode(text), u"\\u", true);
    // The second pass reads the first one's result, and here a backslash before the prefix does
    // not keep the sequence.
    if (converted.indexOf(u"U+") >= 0) {
        converted = replaceCharCodes(converted, u"U+", false);
    }
    return utf8::fromUnicode(converted);
}

std::string ALCStringUtils::encodeAmpForXml(std::string_view text) {
    // Existing "&amp;" are first folded to "&", otherwise they would become "&amp;amp;". Other
    // entities are not recognised: "&lt;" turns into "&amp;lt;".
    return replaceEvery(replaceEvery(text, "&amp;", "&"), "&", "&amp;");
}

std::string ALCStringUtils::encodeForXml(std::string_view text) {
    return vellumry::xml::escapeTextKeepingAmpEntities(text);
}

std::string ALCStringUtils::convertLtGtToAngleBrackets(std::string_view text) {
    if (!isNotBlank(text)) {
        return std::string(text);
    }
    // Only these two entities are decoded; "&amp;lt;" stays as it is because it does not contain
    // "&lt;".
    return replaceEvery(replaceEvery(text, "&lt;", "<"), "&gt;", ">");
}
