#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vellumry::test {

// The verses of one chapter of a book of the sample edition as plain text
// (number, text), with notes, cross references and character markers
// removed.
std::vector<std::pair<std::string, std::string>> sampleChapterVerses(const std::string& book, int chapter);

} // namespace vellumry::test
