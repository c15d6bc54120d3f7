#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::test {

// What a program printed and how it ended.
struct ToolRun {
    int exitCode = -1;
    std::string output;
};

// The command that runs pandoc, or none when it is not installed.
std::optional<std::vector<std::string>> pandocCommand();
// The command that runs epubcheck (a Java program), or none when it or Java
// is not installed.
std::optional<std::vector<std::string>> epubcheckCommand();

// Runs the command with the arguments, standard error joined to the output.
ToolRun runTool(const std::vector<std::string>& command, const std::vector<std::string>& arguments);

// An HTML page as libxml2's HTML parser (xmllint --html) reads it: the texts
// of its body outside scripts, and the addresses of its pictures.
struct HtmlPageReading {
    std::string text;
    std::vector<std::string> pictures;
};
// None when xmllint is not installed.
std::optional<HtmlPageReading> readHtmlPageWithXmllint(std::string_view html);

} // namespace vellumry::test
