#include "support/XmlLint.h"

#include "support/TestData.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace vellumry::test {

bool xmllintIsInstalled() {
    return std::system("command -v xmllint >/dev/null 2>&1") == 0;
}

::testing::AssertionResult xmllintAccepts(std::string_view xml) {
    if (!xmllintIsInstalled()) {
        std::cout << "[ NOTE     ] xmllint is not installed; well-formedness not checked by it\n";
        return ::testing::AssertionSuccess();
    }
    TemporaryFolder folder;
    const auto path = folder.write("document.xml", std::string(xml));
    const auto errors = folder.path() / "errors.txt";
    const std::string command = "xmllint --noout '" + path.string() + "' 2>'" + errors.string() + "'";
    if (std::system(command.c_str()) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "xmllint refused the document: " << readFile(errors);
}

namespace {

// What xmllint prints of the XPath over the page, its complaints aside.
std::string xpathOf(const std::filesystem::path& page, std::string_view xpath) {
    const std::string command =
        "xmllint --html --xpath \"" + std::string(xpath) + "\" '" + page.string() + "' 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), count);
    }
    pclose(pipe);
    return output;
}

} // namespace

std::optional<HtmlPageReading> readHtmlPageWithXmllint(std::string_view html) {
    if (!xmllintIsInstalled()) {
        return std::nullopt;
    }
    TemporaryFolder folder;
    const auto path = folder.write("page.html", std::string(html));
    HtmlPageReading reading;
    reading.text = xpathOf(path, "//body//text()[not(ancestor::script)]");
    const std::string sources = xpathOf(path, "//img/@src");
    constexpr std::string_view kSource = "src=\"";
    for (std::size_t at = sources.find(kSource); at != std::string::npos; at = sources.find(kSource, at + 1)) {
        const std::size_t start = at + kSource.size();
        reading.pictures.push_back(sources.substr(start, sources.find('"', start) - start));
    }
    return reading;
}

} // namespace vellumry::test
