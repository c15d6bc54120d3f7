#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <unicode/unistr.h>

#include "common/utils/WorkMeter.h"

// UTF-8 is the one text type of the core. These helpers walk it by code point,
// count it the way page scripts do (UTF-16 units) and cross into ICU.
namespace vellumry::utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at byte `pos` and moves `pos` past it.
// An ill-formed sequence gives U+FFFD and is skipped as one unit.
// Precondition: pos < text.size().
char32_t next(std::string_view text, std::size_t& pos);

// Decodes the code point that ends just before byte `pos` and moves `pos` to
// its first byte. Precondition: pos > 0.
char32_t previous(std::string_view text, std::size_t& pos);

void append(std::string& out, char32_t codePoint);
std::string encode(char32_t codePoint);

std::size_t codePointCount(std::string_view text);

// How many bytes from `pos` on, at most `limit`, are ASCII: a quick way
// through the long runs of it in most texts.
std::size_t asciiRunLength(std::string_view text, std::size_t pos, std::size_t limit = std::string_view::npos);

// Number of UTF-16 code units the text takes: the length a page script sees.
std::size_t utf16Length(std::string_view text);

// Byte offset of the code point with the given index; text.size() when the
// text has no more code points than that.
std::size_t offsetOfCodePoint(std::string_view text, std::size_t index);

// Whether the text is well-formed UTF-8 (a U+FFFD written as such counts
// as well-formed). `meter` gets the bytes looked at.
bool isValid(std::string_view text, WorkMeter* meter = nullptr);

// The text with every ill-formed sequence replaced by U+FFFD.
std::string sanitize(std::string_view text);

// Orders two texts as their UTF-16 forms compare, unit by unit with a prefix
// first: negative, zero or positive. It differs from byte order only in
// putting U+E000..U+FFFF after the code points above U+FFFF.
int compareAsUtf16(std::string_view a, std::string_view b);

icu::UnicodeString toUnicode(std::string_view text);
std::string fromUnicode(const icu::UnicodeString& text);

// Calls `visit(codePoint)` for every code point of the text, in order.
template <typename Visitor>
void forEachCodePoint(std::string_view text, Visitor&& visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        visit(next(text, pos));
    }
}

} // namespace vellumry::utf8
