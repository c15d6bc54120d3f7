#pragma once

#include <cstddef>
#include <string_view>

namespace vellumry {

// A character of a marker's name: an ASCII letter or digit, "-" or "_"
// ("q2", "zaln-s", "p_Title").
constexpr bool isSfmNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// A milestone's name: the start or end of a span that holds no text of its
// own ("qt-s", "zaln-e", "k-s"), whether the marker table knows it or not.
constexpr bool isSfmMilestoneName(std::string_view name) {
    return name.ends_with("-s") || name.ends_with("-e");
}

// What separates a marker from its number or text, and a number from the
// text after it: a blank or a tab, as USFM counts white space.
constexpr bool isSfmBlank(char c) {
    return c == ' ' || c == '\t';
}

// The first blank or tab at or after `from`; npos when there is none.
constexpr std::size_t findSfmBlank(std::string_view text, std::size_t from = 0) {
    for (std::size_t at = from; at < text.size(); ++at) {
        if (isSfmBlank(text[at])) {
            return at;
        }
    }
    return std::string_view::npos;
}

// Just past the blanks and tabs that start at `from`.
constexpr std::size_t skipSfmBlanks(std::string_view text, std::size_t from) {
    while (from < text.size() && isSfmBlank(text[from])) {
        ++from;
    }
    return from;
}

} // namespace vellumry
