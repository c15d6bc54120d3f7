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
    std::string quoted = "\"";
    for (const char c : trimmed.substr(0, end)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            static constexpr std::string_view kHex = "0123456789ABCDEF";
            quoted.append("\\x").push_back(kHex[byte >> 4U]);
            quoted.push_back(kHex[byte & 0xFU]);
        } else {
            quoted += c;
        }
    }
    if (end < trimmed.size()) {
        quoted += "...";
    }
    return quoted + "\"";
}

} // namespace vellumry
