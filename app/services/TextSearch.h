#pragma once

#include <cstdint>
#include <string_view>

// Searches in texts where canonically equivalent sequences match: a
// precomposed accented letter equals its base letter followed by the
// combining accent. Letter case always counts.
namespace vellumry::services {

// Whether the text ends with the suffix; never for an empty suffix.
bool endsWith(std::string_view text, std::string_view suffix);

// How many times `target` occurs in the text with accents ignored (a letter
// with an accent matches the same letter without it, both ways), counted
// left to right without overlap; 0 for an empty target.
std::int64_t countOccurrences(std::string_view text, std::string_view target);

} // namespace vellumry::services
