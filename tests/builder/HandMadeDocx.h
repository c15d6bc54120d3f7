#pragma once

#include <filesystem>
#include <string>

namespace vellumry::test {

// Writes a small DOCX made from hand-written parts into `folder` and returns
// its path: styles (a default paragraph style, a custom style, a style named
// after an SFM marker), bulleted and numbered lists, a footnote, a table, a
// picture given both as a drawing and as its fallback, links, a tab and a
// page break.
std::filesystem::path writeHandMadeDocx(const std::filesystem::path& folder);

// A book as a word processor writes it, saved as `name` in `folder`: a title
// page, then three chapters a page each (the last page break followed by
// nothing), its verse numbers in a character style named "v".
std::filesystem::path writeTitlePageBookDocx(const std::filesystem::path& folder, const std::string& name);

} // namespace vellumry::test
