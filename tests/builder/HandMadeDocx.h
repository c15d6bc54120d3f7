#pragma once

#include <filesystem>

namespace vellumry::test {

// Writes a small DOCX made from hand-written parts into `folder` and returns
// its path: styles (a default paragraph style, a custom style, a style named
// after an SFM marker), bulleted and numbered lists, a footnote, a table, a
// picture given both as a drawing and as its fallback, links, a tab and a
// page break.
std::filesystem::path writeHandMadeDocx(const std::filesystem::path& folder);

} // namespace vellumry::test
