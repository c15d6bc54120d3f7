#include "scripture/parser/brisel/CssScanner.h"

// locals
#include "common/utils/Utf8.h"

// std
#include <algorithm>

// ICU
#include <unicode/uchar.h>

namespace vellumry::css {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// \s of the regular-expression engine: the White_Space property.
bool isSpace(char32_t c) {
    if (c < 0x80) {
        return c == ' ' || (c >= 0x09 && c <= 0x0D);
    }
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE) != 0;
}

// \w of the regular-expression engine, or "-".
bool isPropertyCharacter(char32_t c) {
    if (c < 0x80) {
        return c == '-' || c == '_' || (c >= '0' && c <= '9') || ((c | 0x20U) >= 'a' && (c | 0x20U) <= 'z');
    }
    const auto codePoint = static_cast<UChar32>(c);
    return u_hasBinaryProperty(codePoint, UCHAR_ALPHABETIC) != 0 ||
           (U_GET_GC_MASK(codePoint) & (U_GC_M_MASK | U_GC_ND_MASK | U_GC_PC_MASK)) != 0 || c == 0x200C || c == 0x200D;
}

// What "." without dot-all does not match.
bool isLineTerminator(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The offset just past the blanks that start at `pos`.
std::size_t skipSpaces(std::string_view text, std::size_t pos, WorkMeter* meter) {
    const std::size_t start = pos;
    while (pos < text.size()) {
        std::size_t next = pos;
        if (!isSpace(utf8::next(text, next))) {
            break;
        }
        pos = next;
    }
    addWork(meter, pos - start + 1);
    return pos;
}

// The start of the run of characters before `pos`, not before `floor`, that
// `belongs` accepts.
template <typename Accepts>
std::size_t runStartBefore(std::string_view text, std::size_t pos, std::size_t floor, Accepts belongs,
                           WorkMeter* meter) {
    const std::size_t end = pos;
    while (pos > floor) {
        std::size_t previous = pos;
        if (!belongs(utf8::previous(text, previous)) || previous < floor) {
            break;
        }
        pos = previous;
    }
    addWork(meter, end - pos + 1);
    return pos;
}

// `text.find(c, from)`, counting the bytes passed over.
std::size_t findCounted(std::string_view text, std::string_view wanted, std::size_t from, WorkMeter* meter) {
    const std::size_t found = text.find(wanted, from);
    addWork(meter, (found == npos ? text.size() : found) - std::min(from, text.size()) + 1);
    return found;
}

// How "\s*(.*?)\s*;" fares from the colon's value on: the semicolon that
// ends the declaration, or where it fails. "." stops at line ends, so after
// a line end only blanks may come before the semicolon.
struct ValueEnd {
    enum class Kind { Semicolon, Fails, NoSemicolon } kind;
    std::size_t semicolon = npos; // with Semicolon
    std::size_t lineEnd = npos;   // with Fails: the first line end passed
};

ValueEnd findValueEnd(std::string_view text, std::size_t valueStart, WorkMeter* meter) {
    std::size_t pos = valueStart;
    std::size_t lineEnd = npos;
    ValueEnd result{ValueEnd::Kind::NoSemicolon};
    while (pos < text.size()) {
        if (text[pos] == ';') {
            result = {ValueEnd::Kind::Semicolon, pos};
            break;
        }
        std::size_t next = pos;
        const char32_t c = utf8::next(text, next);
        if (isLineTerminator(c)) {
            lineEnd = std::min(lineEnd, pos);
        } else if (lineEnd != npos && !isSpace(c)) {
            result = {ValueEnd::Kind::Fails, npos, lineEnd};
            break;
        }
        pos = next;
    }
    addWork(meter, pos - valueStart + 1);
    return result;
}

} // namespace

std::string removeComments(std::string_view sheet, WorkMeter* meter) {
    std::string kept;
    kept.reserve(sheet.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = findCounted(sheet, "/*", pos, meter);
        if (open == npos) {
            break;
        }
        const std::size_t close = findCounted(sheet, "*/", open + 2, meter);
        if (close == npos) {
            // No comment ends after this one starts, nor after any later one.
            break;
        }
        kept.append(sheet, pos, open - pos);
        pos = close + 2;
    }
    kept.append(sheet, pos);
    return kept;
}

std::string replaceRules(std::string_view sheet, const std::function<std::string(const Rule&)>& replace,
                         WorkMeter* meter) {
    std::string written;
    written.reserve(sheet.size());
    std::size_t pos = 0;
    while (true) {
        // A rule starts where the last one ended: its selector runs to the
        // first "{" that a "}" follows. When the first "{" has none, no later
        // one has either.
        const std::size_t open = findCounted(sheet, "{", pos, meter);
        if (open == npos) {
            break;
        }
        const std::size_t close = findCounted(sheet, "}", open + 1, meter);
        if (close == npos) {
            break;
        }
        // "\s?" before "{" takes one blank away from the selector, but not
        // the line feed of a CR LF pair: "." takes the pair as one.
        std::size_t selectorEnd = open;
        if (open > pos) {
            std::size_t previous = open;
            const bool pairedLineFeed = sheet[open - 1] == '\n' && open - 1 > pos && sheet[open - 2] == '\r';
            if (isSpace(utf8::previous(sheet, previous)) && previous >= pos && !pairedLineFeed) {
                selectorEnd = previous;
            }
        }
        std::size_t end = close + 1;
        const std::size_t afterBlanks = skipSpaces(sheet, end, meter);
        const bool nested = afterBlanks < sheet.size() && sheet[afterBlanks] == '}';
        if (nested) {
            end = afterBlanks + 1;
        }
        written.append(
            replace(Rule{sheet.substr(pos, selectorEnd - pos), sheet.substr(open + 1, close - open - 1), nested}));
        pos = end;
    }
    written.append(sheet, pos);
    return written;
}

std::string replaceDeclarations(std::string_view declarations,
                                const std::function<std::string(const Declaration&)>& replace, WorkMeter* meter) {
    std::string written;
    written.reserve(declarations.size());
    std::size_t pos = 0;              // where the search for the next declaration starts
    std::size_t nextColon = 0;        // where the next colon to try is looked for
    std::size_t failedLineEnd = npos; // the line end that made the last try fail
    while (true) {
        const std::size_t colon = findCounted(declarations, ":", nextColon, meter);
        if (colon == npos) {
            break;
        }
        nextColon = colon + 1;
        const std::size_t valueStart = skipSpaces(declarations, colon + 1, meter);
        // A value that starts before the line end of the last failed try
        // meets that line end and the same text after it, and fails too.
        if (failedLineEnd != npos && valueStart <= failedLineEnd) {
            continue;
        }
        const ValueEnd end = findValueEnd(declarations, valueStart, meter);
        if (end.kind == ValueEnd::Kind::NoSemicolon) {
            break;
        }
        if (end.kind == ValueEnd::Kind::Fails) {
            failedLineEnd = end.lineEnd;
            continue;
        }
        // The declaration starts at the first position from which the word
        // characters and blanks before the colon reach it.
        const std::size_t propertyEnd = runStartBefore(declarations, colon, pos, isSpace, meter);
        const std::size_t start = runStartBefore(declarations, propertyEnd, pos, isPropertyCharacter, meter);
        written.append(declarations, pos, start - pos);
        written.append(replace(Declaration{declarations.substr(start, propertyEnd - start),
                                           declarations.substr(start, end.semicolon + 1 - start)}));
        pos = end.semicolon + 1;
        nextColon = pos;
        failedLineEnd = npos;
    }
    written.append(declarations, pos);
    return written;
}

} // namespace vellumry::css
