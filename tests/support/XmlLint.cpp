/*
 * Hands a document to the xmllint program through the shell and turns its exit status into a gtest
 * result, with the program's own messages as the failure text.
 */
#include "support/XmlLint.h"

#include "support/TestData.h"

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
    // std::system gives back only a status, so the error stream goes to a file that can be read
    // afterwards.
    const std::string command = "xmllint --noout '" + path.string() + "' 2>'" + errors.string() + "'";
    if (std::system(command.c_str()) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "xmllint refused the document: " << readFile(errors);
}

} // namespace vellumry::test
