#include "scripture/parser/sfm/SfmNoteOpenings.h"

#include "scripture/parser/sfm/SfmInlineTokens.h"

#include <cstddef>

namespace vellumry {

namespace {

constexpr std::size_t npos = std::string_view::npos;

std::size_t endOfBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    return at;
}

// At a backslash: the end of a note's marker name when one opens there
// followed by a blank ("\f ", "\fe ", "\ef ", "\x ", "\ex "), else npos.
std::size_t endOfNoteMarker(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && text[end] >= 'a' && text[end] <= 'z') {
        ++end;
    }
    const bool note = isSfmNoteName(text.substr(at + 1, end - at - 1));
    return note && end < text.size() && text[end] == ' ' ? end : npos;
}

} // namespace

std::optional<std::string> tidyNoteOpenings(std::string_view text) {
    std::optional<std::string> tidy;
    std::size_t copied = 0;
    for (std::size_t at = text.find('\\'); at != npos; at = text.find('\\', at + 1)) {
        const std::size_t nameEnd = endOfNoteMarker(text, at);
        if (nameEnd == npos) {
            continue;
        }
        const std::size_t callerStart = endOfBlanks(text, nameEnd);
        std::size_t callerEnd = callerStart;
        while (callerEnd < text.size() && text[callerEnd] != ' ' && text[callerEnd] != '\\') {
            ++callerEnd;
        }
        if (callerEnd == callerStart) {
            continue;
        }
        const std::size_t after = endOfBlanks(text, callerEnd);
        const bool runIntoMarker = after == callerEnd && after < text.size() && text[after] == '\\';
        const bool extraBlanks = callerStart > nameEnd + 1 || after > callerEnd + 1;
        if (!runIntoMarker && !extraBlanks) {
            continue;
        }
        if (!tidy) {
            tidy.emplace();
            tidy->reserve(text.size() + 1);
        }
        tidy->append(text.substr(copied, nameEnd - copied));
        tidy->append(" ").append(text.substr(callerStart, callerEnd - callerStart));
        if (after < text.size()) {
            tidy->append(" ");
        }
        copied = after;
        at = after - 1;
    }
    if (tidy) {
        tidy->append(text.substr(copied));
    }
    return tidy;
}

} // namespace vellumry
