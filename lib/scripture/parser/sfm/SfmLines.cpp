#include "scripture/parser/sfm/SfmLines.h"

#include "common/utils/Utf8.h"
#include "common/utils/WorkMeter.h"

#include <algorithm>
#include <utility>

namespace vellumry {

namespace {

// Calls `visit(line)` for every line of the text. LF, CRLF and a lone CR
// (files from old Macintosh editors, or files joined from both kinds) each
// end one line.
template <typename Visit>
void forEachLine(std::string_view text, Visit&& visit, WorkMeter* meter = nullptr) {
    constexpr std::size_t npos = std::string_view::npos;
    // The next LF and the next CR, each looked for again only once passed,
    // so that the text is read in one pass whatever its line ends, and a
    // text without CR is looked through for one only once.
    std::size_t lineFeed = text.find('\n');
    std::size_t carriageReturn = text.find('\r');
    std::size_t start = 0;
    while (start < text.size()) {
        if (lineFeed != npos && lineFeed < start) {
            lineFeed = text.find('\n', start);
        }
        if (carriageReturn != npos && carriageReturn < start) {
            carriageReturn = text.find('\r', start);
        }
        const std::size_t end = lineFeed == npos ? text.size() : lineFeed;
        std::size_t lineEnd = end;
        std::size_t next = end + 1;
        if (carriageReturn < end) {
            // A CR just before the LF belongs to it; any other ends its line.
            lineEnd = carriageReturn;
            next = carriageReturn + 1 == end ? end + 1 : carriageReturn + 1;
        }
        addWork(meter, next - start);
        visit(text.substr(start, lineEnd - start));
        start = next;
    }
}

// The room to reserve: lines that a lone CR ends are not counted.
std::size_t expectedLineCount(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Scripture lines run to some forty bytes; a guess spares a counting pass,
// and a list that outgrows it only moves small views.
constexpr std::size_t kTypicalLineBytes = 40;

} // namespace

std::vector<std::string> splitSfmLines(std::string_view text) {
    std::string sanitized;
    if (!utf8::isValid(text)) {
        sanitized = utf8::sanitize(text);
        text = sanitized;
    }
    std::vector<std::string> lines;
    lines.reserve(expectedLineCount(text));
    forEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

SfmText::SfmText(std::string text, WorkMeter* meter) {
    if (!utf8::isValid(text, meter)) {
        // Rare: the lines are looked at one by one only to name them.
        std::size_t number = 0;
        forEachLine(
            text,
            [this, &number, meter](std::string_view line) {
                ++number;
                if (!utf8::isValid(line, meter)) {
                    mInvalidLines.push_back(number);
                }
            },
            meter);
        addWork(meter, text.size());
        text = utf8::sanitize(text);
    }
    mText = std::make_unique<const std::string>(std::move(text));
    mLines.reserve(mText->size() / kTypicalLineBytes + 1);
    forEachLine(
        *mText, [this](std::string_view line) { mLines.push_back(line); }, meter);
}

} // namespace vellumry
