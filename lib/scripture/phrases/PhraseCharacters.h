#pragma once

#include <string_view>

// The fixed character sets by which phrases are cut, shared by the phrase
// list writer and the chapter page, so that page ids and timing labels agree.
namespace vellumry::phrase_chars {

// Closing quotation marks, and the quotation mark itself.
inline constexpr std::u32string_view kClosingSpeech = U"\u2019\u201D\u00BB\u203A\"";
// Closing quotation marks that may stand after a blank ("lumière. »").
inline constexpr std::u32string_view kClosingSpeechAfterSpace = U"\u2019\u201D\u00BB\u203A";
inline constexpr std::u32string_view kClosingParenthesis = U")]";
// Inside a word between letters ("don’t") or between digits ("3:16").
inline constexpr std::u32string_view kWordMedial = U".-'\u2019";
inline constexpr std::u32string_view kNumberMedial = U".,:-;";
// The Hebrew accent etnahta ends a phrase only with the word it stands in.
inline constexpr char32_t kEtnahta = 0x0591;

} // namespace vellumry::phrase_chars
