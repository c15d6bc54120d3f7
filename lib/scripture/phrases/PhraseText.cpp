/*
 * Converts text between UTF-8 bytes and code points.
 */
#include "scripture/phrases/PhraseText.h"

#include "common/utils/Utf8.h"

namespace vellumry {

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    // The byte count is enough room, as a code point takes at least one byte.
    codePoints.reserve(text.size());
    utf8::forEachCodePoint(text, [&codePoints](char32_t c) { codePoints += c; });
    return codePoints;
}

std::string fromCodePoints(std::u32string_view text) {
    std::string bytes;
    // A lower bound: characters beyond ASCII need more bytes, and the string then grows.
    bytes.reserve(text.size());
    for (const char32_t c : text) {
        utf8::append(bytes, c);
    }
    return bytes;
}

} // namespace vellumry
