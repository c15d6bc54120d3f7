#include "scripture/parser/sfm/SfmProblemText.h"

#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "scripture/parser/sfm/SfmCharacters.h"

#include <cstddef>

namespace vellumry {

std::string_view sfmMarkerName(std::string_view marker) {
    std::size_t end = 0;
    while (end < marker.size() && isSfmNameCharacter(marker[end])) {
        ++end;
    }
    return end == 0 ? marker : marker.substr(0, end);
}

std::string quotedExcerpt(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    const std::string_view trimmed = text::trimBlanks(text);
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < trimmed.size() && characters < kLongest) {
        utf8::next(trimmed, end);
        ++characters;
    }
    // A report stays one line: control characters (a line break or tab in
    // an address) are written as their escapes.
    std::string quoted = "\"" + text::controlsEscaped(trimmed.substr(0, end));
    if (end < trimmed.size()) {
        quoted += "...";
    }
    return quoted + "\"";
}

} // namespace vellumry
