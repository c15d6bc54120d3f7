#pragma once

#include <string_view>

class ALSChapter;

namespace vellumry::test {

// Adds the elements of SFM text, one element per line: "\v 3 text" keeps
// "3" as the verse's index, other markers keep the whole rest as content.
void addSfmElements(ALSChapter& chapter, std::string_view sfm);

} // namespace vellumry::test
