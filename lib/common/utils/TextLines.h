#pragma once

#include "common/utils/WorkMeter.h"

#include <cstddef>
#include <string_view>

namespace vellumry::text {

// Calls `visit(line)` for every line of the text. LF, CRLF and a lone CR
// (files from old Macintosh editors, or files joined from both kinds) each
// end one line, and no empty line follows a final line end. `meter` gets the
// bytes of each line with its end.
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

} // namespace vellumry::text
