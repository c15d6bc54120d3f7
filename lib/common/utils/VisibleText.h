#pragma once

#include <string_view>

// Text the reader types, measured by what shows of it.
namespace vellumry::text {

// The text without the code points at either end that show nothing: every
// Unicode White_Space (spaces of every width, tabs, line ends, no-break
// spaces) and Default_Ignorable_Code_Point (zero-width spaces and joiners,
// the word joiner, the byte-order mark ...). Those inside stay.
std::string_view trimInvisible(std::string_view text);

// Whether any character of the text shows: false for a text made only of
// the code points above, or of none.
inline bool hasVisibleCharacter(std::string_view text) {
    return !trimInvisible(text).empty();
}

} // namespace vellumry::text
