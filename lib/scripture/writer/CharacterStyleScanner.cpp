/*
 * Replaces closed character styles in one pass from left to right. The closing markers are first
 * gathered into a sorted index; then each backslash is tried as an opening marker, its closing
 * marker is looked up in the index, and the text between them goes to the callback. Names and
 * inner texts are views into the caller's text, so they hold only while that text lives.
 */
#include "scripture/writer/CharacterStyleScanner.h"

// std
#include <algorithm>
#include <utility>
#include <vector>

namespace vellumry::sfm {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isNameStart(char c) {
    return c >= 'a' && c <= 'z';
}

bool isNameCharacter(char c) {
    return isNameStart(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The end of the "+" and name that follow the backslash at `backslash`, or
// npos when no name follows.
std::size_t nameEnd(std::string_view text, std::size_t backslash) {
    std::size_t pos = backslash + 1;
    if (pos < text.size() && text[pos] == '+') {
        ++pos;
    }
    if (pos >= text.size() || !isNameStart(text[pos])) {
        return npos;
    }
    while (pos < text.size() && isNameCharacter(text[pos])) {
        ++pos;
    }
    return pos;
}

// Every closing marker of the text ("\name*" or "\+name*"), by its "+" and
// name and then by position.
class ClosingMarkers {
public:
    ClosingMarkers(std::string_view text, WorkMeter* meter) {
        for (std::size_t backslash = text.find('\\'); backslash != npos; backslash = text.find('\\', backslash + 1)) {
            const std::size_t end = nameEnd(text, backslash);
            if (end != npos && end < text.size() && text[end] == '*') {
                // The name keeps its "+", so "\+nd*" can close "\+nd" but not "\nd".
                mMarkers.emplace_back(text.substr(backslash + 1, end - backslash - 1), backslash);
            }
        }
        addWork(meter, text.size());
        // The binary search in `find` relies on this order: name first, then position.
        std::sort(mMarkers.begin(), mMarkers.end());
    }

    // The first closing marker of the name ("+" included) at or after `from`.
    std::size_t find(std::string_view name, std::size_t from) const {
        // Lands on the first entry not below (name, from). When the name has no closing marker
        // from there on, that entry belongs to another name or is the end.
        const auto found = std::lower_bound(mMarkers.begin(), mMarkers.end(), std::make_pair(name, from));
        return found != mMarkers.end() && found->first == name ? found->second : npos;
    }

private:
    std::vector<std::pair<std::string_view, std::size_t>> mMarkers;
};

} // namespace

std::string replaceCharacterStyles(std::string_view text,
                                   const std::function<std::string(const CharacterStyle&)>& replace, WorkMeter* meter) {
    std::size_t backslash = text.find('\\');
    if (backslash == npos) {
        addWork(meter, text.size());
        return std::string(text);
    }
    const ClosingMarkers closers(text, meter);
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t copied = 0;
    for (; backslash != npos; backslash = text.find('\\', backslash + 1)) {
        addWork(meter, 1);
        const std::size_t end = nameEnd(text, backslash);
        if (end == npos) {
            continue;
        }
        // A blank or a no-break space (U+00A0) ends the opening marker.
        std::size_t innerStart = npos;
        if (end < text.size() && text[end] == ' ') {
            // Just one blank belongs to the marker; further blanks stay in the style's text.
            innerStart = end + 1;
        } else if (text.substr(end, 2) == "\xC2\xA0") {
            innerStart = end + 2;
        }
        if (innerStart == npos) {
            continue;
        }
        const std::string_view name = text.substr(backslash + 1, end - backslash - 1);
        const std::size_t closer = closers.find(name, innerStart);
        if (closer == npos) {
            // `copied` stays where it is, so an unclosed marker is kept as ordinary text.
            continue;
        }
        const bool nested = name.front() == '+';
        replaced.append(text, copied, backslash - copied);
        replaced.append(replace(
            CharacterStyle{nested, nested ? name.substr(1) : name, text.substr(innerStart, closer - innerStart)}));
        // The 2 counts the backslash and the "*". For "\nd a\nd*" the closing marker is at 5 and
        // the name has 2 bytes, so copying resumes at 9.
        copied = closer + name.size() + 2;
        // The loop searches from `backslash + 1`, which is `copied`, so markers inside the
        // replaced style are passed over.
        backslash = copied - 1;
    }
    replaced.append(text, copied);
    return replaced;
}

} // namespace vellumry::sfm
