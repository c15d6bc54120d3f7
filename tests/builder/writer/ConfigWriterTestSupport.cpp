#include "ConfigWriterTestSupport.h"

#include "builder/writer/ALSScriptureConfigWriter.h"
#include "scripture/parser/config/ALSConfigParser.h"
#include "support/TestData.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace vellumry::test {

std::unique_ptr<ALSAppLibrary> readLibrary(std::string_view appDefinition, Reader reader) {
    auto library = std::make_unique<ALSAppLibrary>("");
    library->setIsFolvane(reader == Reader::BUILDER);
    std::string error;
    EXPECT_TRUE(ALSConfigParser::readAppDefinition(*library, appDefinition, &error)) << error;
    return library;
}

std::string writeConfig(ALSAppLibrary& library, int target) {
    ALSScriptureConfigWriter writer(library, "5.2");
    return writer.getConfigXml(target);
}

::testing::AssertionResult sameLines(std::string_view expected, std::string_view actual) {
    if (expected == actual) {
        return ::testing::AssertionSuccess();
    }
    std::istringstream expectedLines{std::string(expected)};
    std::istringstream actualLines{std::string(actual)};
    std::string expectedLine;
    std::string actualLine;
    for (int number = 1;; ++number) {
        const bool moreExpected = static_cast<bool>(std::getline(expectedLines, expectedLine));
        const bool moreActual = static_cast<bool>(std::getline(actualLines, actualLine));
        if (!moreExpected && !moreActual) {
            return ::testing::AssertionFailure() << "the texts differ only in their line ends";
        }
        if (!moreExpected || !moreActual || expectedLine != actualLine) {
            return ::testing::AssertionFailure() << "line " << number << ":\n  expected: [" << expectedLine
                                                 << "]\n  actual:   [" << actualLine << "]";
        }
    }
}

::testing::AssertionResult xmllintAccepts(std::string_view xml) {
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
        std::cout << "[ NOTE     ] xmllint is not installed; well-formedness not checked by it\n";
        return ::testing::AssertionSuccess();
    }
    TemporaryFolder folder;
    const auto path = folder.write("Config.xml", std::string(xml));
    const auto errors = folder.path() / "errors.txt";
    const std::string command = "xmllint --noout '" + path.string() + "' 2>'" + errors.string() + "'";
    if (std::system(command.c_str()) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "xmllint refused the document: " << readFile(errors);
}

} // namespace vellumry::test
