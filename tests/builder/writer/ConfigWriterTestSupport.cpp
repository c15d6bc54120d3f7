/*
 * Helpers that carry an app definition from text to model and back, and compare two texts. A round
 * trip reads a document into a new library, writes it for a target and compares the result with
 * the expected text, where a mismatch names the first line that differs.
 */
#include "ConfigWriterTestSupport.h"

#include "builder/writer/ALSScriptureConfigWriter.h"
#include "scripture/parser/config/ALSConfigParser.h"
#include "support/TestData.h"

#include <sstream>

namespace vellumry::test {

std::unique_ptr<ALSAppLibrary> readLibrary(std::string_view appDefinition, Reader reader) {
    auto library = std::make_unique<ALSAppLibrary>("");
    // The choice of reader reaches the parser only through this flag, so it must be set before the
    // parse.
    library->setIsFolvane(reader == Reader::BUILDER);
    std::string error;
    // A failed read marks the test as failed but still returns the library, as far as it was
    // filled.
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
            // Reached when all lines were equal although the texts are not, as with "a\n" against
            // "a". A missing CR is different: it stays part of the line and is reported below with
            // its number.
            return ::testing::AssertionFailure() << "the texts differ only in their line ends";
        }
        if (!moreExpected || !moreActual || expectedLine != actualLine) {
            return ::testing::AssertionFailure() << "line " << number << ":\n  expected: [" << expectedLine
                                                 << "]\n  actual:   [" << actualLine << "]";
        }
    }
}

} // namespace vellumry::test
