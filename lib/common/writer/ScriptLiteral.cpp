/*
 * Walks UTF-8 text one code point at a time and appends it between two delimiters, behind whatever
 * the output string already holds. A code point gets a two-character escape if it has one, else a
 * four-digit one if it needs it, and is otherwise written unescaped. Both quotation marks are
 * escaped whichever delimiter is chosen.
 */
#include "common/writer/ScriptLiteral.h"

#include "common/utils/Utf8.h"

#include <array>

namespace vellumry::script {
namespace {

// Writes exactly four digits, highest first, so the code point must be below 0x10000; the largest
// passed in is 0x2029. For "<" (0x3C) the shifts 12, 8, 4 and 0 give 0, 0, 3 and C.
void appendUnicodeEscape(std::string& out, char32_t codePoint) {
    static constexpr std::array<char, 16> kHexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                        '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHexDigits[(codePoint >> static_cast<unsigned>(shift)) & 0xFU];
    }
}

// The escape of an ASCII character; none when it is copied as it is.
std::string_view shortEscape(char c) {
    switch (c) {
    case '\\':
        return "\\\\";
    case '"':
        return "\\\"";
    case '\'':
        return "\\'";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return {};
    }
}

bool needsUnicodeEscape(char32_t codePoint) {
    // "<" would let "</script>" or "<!--" end or change a script element
    // the literal is written into.
    return codePoint < 0x20 || codePoint == '<' || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x2028 ||
           codePoint == 0x2029;
}

} // namespace

void appendLiteral(std::string& out, std::string_view text, Quote quote) {
    const char delimiter = quote == Quote::Single ? '\'' : '"';
    out.reserve(out.size() + text.size() + 2);
    out += delimiter;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t codePoint = utf8::next(text, pos);
        // Below 0x80 the byte at start is the whole character. The short form is tried first
        // because a newline also passes needsUnicodeEscape.
        if (codePoint < 0x80) {
            const std::string_view escape = shortEscape(text[start]);
            if (!escape.empty()) {
                out += escape;
                continue;
            }
        }
        if (needsUnicodeEscape(codePoint)) {
            appendUnicodeEscape(out, codePoint);
        } else if (codePoint == utf8::kReplacementCharacter) {
            // Also what an ill-formed sequence decodes to.
            utf8::append(out, codePoint);
        } else {
            // utf8::next has moved pos past the character, so this copies its original bytes.
            out.append(text, start, pos - start);
        }
    }
    out += delimiter;
}

std::string literal(std::string_view text, Quote quote) {
    std::string out;
    appendLiteral(out, text, quote);
    return out;
}

} // namespace vellumry::script
