/*
 * Walks, measures, checks and orders UTF-8 text on top of ICU's macros. Forward passes go through
 * next(), which turns an ill-formed sequence into U+FFFD and always moves on, so loops over
 * damaged text still end. Counting, repair and comparison therefore treat such a sequence as one
 * U+FFFD. Validation and lookup by index first skip runs of ASCII and decode only what lies
 * between them.
 */
#include "common/utils/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <unicode/utf8.h>

namespace vellumry::utf8 {

char32_t next(std::string_view text, std::size_t& pos) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    auto index = static_cast<int32_t>(pos);
    UChar32 codePoint = 0;
    // The macro moves the index past what it read and gives a negative code point for an
    // ill-formed sequence. It reads a byte before any check of the length, hence the precondition
    // on `pos`.
    U8_NEXT(bytes, index, length, codePoint);
    pos = static_cast<std::size_t>(index);
    return codePoint < 0 ? kReplacementCharacter : static_cast<char32_t>(codePoint);
}

char32_t previous(std::string_view text, std::size_t& pos) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto index = static_cast<int32_t>(pos);
    UChar32 codePoint = 0;
    // ICU's macro casts in C style.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
    U8_PREV(bytes, 0, index, codePoint);
#pragma GCC diagnostic pop
    pos = static_cast<std::size_t>(index);
    return codePoint < 0 ? kReplacementCharacter : static_cast<char32_t>(codePoint);
}

void append(std::string& out, char32_t codePoint) {
    // Surrogates and values above U+10FFFF have no UTF-8 form. Replacing them first means that the
    // macro below always gets a code point it can write, so its error flag needs no check.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacementCharacter;
    }
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    [[maybe_unused]] UBool error = false;
    // ICU's macro converts the signed code point it takes to unsigned.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-conversion"
    U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(codePoint), error);
#pragma GCC diagnostic pop
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

std::string encode(char32_t codePoint) {
    std::string out;
    append(out, codePoint);
    return out;
}

std::size_t asciiRunLength(std::string_view text, std::size_t pos, std::size_t limit) {
    // Clamping to the bytes left keeps the sum from overflowing when `limit` is npos. A `pos` at
    // or past the end gives a run of 0.
    const std::size_t end = pos + std::min(limit, text.size() - std::min(pos, text.size()));
    std::size_t at = pos;
    // Eight bytes at a time, then one by one.
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    for (std::uint64_t eight = 0; end - at >= sizeof eight; at += sizeof eight) {
        // Copying the bytes allows any alignment, and the mask tests the top bit of each byte, so
        // byte order does not matter. A block with a non-ASCII byte is left to the loop below, as
        // are the last bytes that fill no block: ten ASCII letters and "é" (12 bytes) pass 8 here
        // and 2 there, giving 10.
        std::memcpy(&eight, text.data() + at, sizeof eight);
        if ((eight & kHighBits) != 0) {
            break;
        }
    }
    while (at < end && static_cast<unsigned char>(text[at]) < 0x80) {
        ++at;
    }
    return at - pos;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    forEachCodePoint(text, [&count](char32_t) { ++count; });
    return count;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t count = 0;
    // Code points above U+FFFF take a surrogate pair: "a" followed by U+1F600 gives 1 + 2 = 3.
    forEachCodePoint(text, [&count](char32_t codePoint) { count += codePoint > 0xFFFF ? 2 : 1; });
    return count;
}

std::size_t offsetOfCodePoint(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    std::size_t i = 0;
    while (i < index && pos < text.size()) {
        // An ASCII byte is one code point, so the run moves both counters equally, and its limit
        // keeps it from passing the index. In "aéb" with index 2, the run passes "a" (byte 1),
        // next() passes "é" (byte 3), and 3 is returned.
        const std::size_t run = asciiRunLength(text, pos, index - i);
        pos += run;
        i += run;
        if (i < index && pos < text.size()) {
            next(text, pos);
            ++i;
        }
    }
    return pos;
}

bool isValid(std::string_view text, WorkMeter* meter) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Runs of ASCII, most of most texts, are passed eight bytes at a time.
        const std::size_t run = asciiRunLength(text, pos);
        addWork(meter, run);
        pos += run;
        // The run may have reached the end, where next() must not be called.
        if (pos == text.size()) {
            break;
        }
        const std::size_t start = pos;
        const char32_t codePoint = next(text, pos);
        addWork(meter, pos - start);
        // next() gives U+FFFD both for an ill-formed sequence and for a U+FFFD that the text
        // really holds. Only the bytes just read tell them apart, and EF BF BD is the written
        // character.
        if (codePoint == kReplacementCharacter && text.substr(start, pos - start) != "\xEF\xBF\xBD") {
            return false;
        }
    }
    return true;
}

std::string sanitize(std::string_view text) {
    if (isValid(text)) {
        return std::string(text);
    }
    std::string out;
    // Only a first guess at the size: a single ill-formed byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    forEachCodePoint(text, [&out](char32_t codePoint) { append(out, codePoint); });
    return out;
}

namespace {
// A code point's rank in UTF-16 order: above U+FFFF the first unit is a
// surrogate (U+D800..U+DBFF), which sorts before U+E000..U+FFFF.
uint32_t utf16Rank(char32_t codePoint) {
    // The shift puts these above U+10FFFF, the highest other rank: U+FF5E becomes 0x11FF5E and so
    // sorts after U+1F600, as its unit FF5E does after the surrogate D83D.
    return codePoint >= 0xE000 && codePoint <= 0xFFFF ? codePoint + 0x110000 : codePoint;
}
} // namespace

int compareAsUtf16(std::string_view a, std::string_view b) {
    std::size_t posA = 0;
    std::size_t posB = 0;
    while (posA < a.size() && posB < b.size()) {
        // Decoding both sides makes an ill-formed sequence rank as U+FFFD, so two texts with
        // different bytes can compare as equal.
        const uint32_t rankA = utf16Rank(next(a, posA));
        const uint32_t rankB = utf16Rank(next(b, posB));
        if (rankA != rankB) {
            return rankA < rankB ? -1 : 1;
        }
    }
    if (posA < a.size()) {
        return 1;
    }
    return posB < b.size() ? -1 : 0;
}

icu::UnicodeString toUnicode(std::string_view text) {
    // The length is passed along, so the view needs no terminating zero. ICU puts U+FFFD in place
    // of ill-formed input.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string fromUnicode(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace vellumry::utf8
