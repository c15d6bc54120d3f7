#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace vellumry::test {

// Whether the xmllint program can be run.
bool xmllintIsInstalled();

// Whether xmllint --noout accepts the text; skipped (true, with a note)
// when xmllint is not installed.
::testing::AssertionResult xmllintAccepts(std::string_view xml);

// An HTML page as libxml2's HTML parser (xmllint --html) reads it: the texts
// of its body outside scripts, and the addresses of its pictures.
struct HtmlPageReading {
    std::string text;
    std::vector<std::string> pictures;
};
// None when xmllint is not installed.
std::optional<HtmlPageReading> readHtmlPageWithXmllint(std::string_view html);

} // namespace vellumry::test
