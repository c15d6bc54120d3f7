#include "scripture/writer/ListPageNumbers.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace vellumry::listpage {

namespace {

bool isFigure(UChar32 c) {
    const int8_t type = u_charType(c);
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_OTHER_NUMBER;
}

// What may stand between two figures of one number: "3:16", "1.000",
// "12-14", "3\u200F:16".
bool joinsFigures(UChar32 c) {
    switch (c) {
    case ':':
    case '.':
    case ',':
    case '-':
    case '/':
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x2013: // en dash
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
        return true;
    default:
        return false;
    }
}

// The code point at `at` and where the next one starts; U+FFFD for bytes
// that are no UTF-8.
UChar32 codePointAt(std::string_view text, std::size_t at, std::size_t& next) {
    auto offset = static_cast<int32_t>(at);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), offset, static_cast<int32_t>(text.size()), c);
    next = static_cast<std::size_t>(offset);
    return c < 0 ? 0xFFFD : c;
}

// Where the run of figures that starts at `at` ends: after its last figure.
// Joiners belong to it only where a figure follows them ("3\u200F:16").
std::size_t endOfNumber(std::string_view html, std::size_t at) {
    std::size_t end = at;
    std::size_t i = at;
    std::size_t next = 0;
    while (i < html.size()) {
        const UChar32 c = codePointAt(html, i, next);
        if (isFigure(c)) {
            end = next;
            i = next;
            continue;
        }
        if (!joinsFigures(c)) {
            break;
        }
        std::size_t j = next;
        while (j < html.size() && joinsFigures(codePointAt(html, j, next))) {
            j = next;
        }
        if (j >= html.size() || !isFigure(codePointAt(html, j, next))) {
            break;
        }
        i = j;
    }
    return end;
}

} // namespace

std::string numbersInProgramFont(std::string_view html) {
    std::string result;
    result.reserve(html.size() + html.size() / 4);
    const std::string open = "<span class=\"" + std::string(kNumberClass) + "\">";
    // The text between two tags or character references, its figures set apart.
    const auto appendText = [&result, &open](std::string_view text) {
        std::size_t done = 0;
        for (const FigureRun& run : figureRuns(text)) {
            result.append(text.substr(done, run.begin - done));
            result += open;
            result.append(text.substr(run.begin, run.end - run.begin));
            result += "</span>";
            done = run.end;
        }
        result.append(text.substr(done));
    };
    std::size_t i = 0;
    while (i < html.size()) {
        const std::size_t markup = html.find_first_of("<&", i);
        if (markup == std::string_view::npos) {
            appendText(html.substr(i));
            break;
        }
        appendText(html.substr(i, markup - i));
        // A tag or a character reference, kept whole.
        const std::size_t close = html.find(html[markup] == '<' ? '>' : ';', markup);
        const std::size_t end = close == std::string_view::npos ? html.size() : close + 1;
        result.append(html.substr(markup, end - markup));
        i = end;
    }
    return result;
}

std::vector<FigureRun> figureRuns(std::string_view text) {
    std::vector<FigureRun> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t next = 0;
        if (isFigure(codePointAt(text, i, next))) {
            const std::size_t end = endOfNumber(text, i);
            runs.push_back({i, end});
            i = end;
        } else {
            i = next;
        }
    }
    return runs;
}

std::string programFontRules(std::string_view wholeClasses) {
    std::string selectors = "." + std::string(kNumberClass);
    std::size_t start = 0;
    while (start < wholeClasses.size()) {
        std::size_t end = wholeClasses.find(' ', start);
        if (end == std::string_view::npos) {
            end = wholeClasses.size();
        }
        if (end > start) {
            selectors += ", ." + std::string(wholeClasses.substr(start, end - start));
        }
        start = end + 1;
    }
    return selectors + " { font-family: " + std::string(kProgramFontFamily) + " !important; }";
}

} // namespace vellumry::listpage
