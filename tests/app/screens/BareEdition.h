#pragma once

// A small edition in the shape a Bible in USFM takes when it is made an
// edition as it stands: one collection, book names that are only their
// codes, no chapter counts, no start reference and no contents menu. Genesis
// and Exodus, two short chapters each, in that order.
#include "support/CorpusConfig.h"
#include "support/TestData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vellumry::screens::testing {

struct BareEdition {
    // How the first book's file is spoilt, if it is.
    enum class FirstBook { Sound, Missing, WithoutText };

    explicit BareEdition(FirstBook firstBook = FirstBook::Sound) {
        const std::vector<std::filesystem::path> files{
            folder.write("01GENBSB.usfm", "\\id GEN - Berean Standard Bible\n\\h Genesis\n\\c 1\n\\p\n"
                                          "\\v 1 In the beginning God created the heavens and the earth.\n"
                                          "\\c 2\n\\p\n\\v 1 Thus the heavens and the earth were completed.\n"),
            folder.write("02EXOBSB.usfm", "\\id EXO - Berean Standard Bible\n\\h Exodus\n\\c 1\n\\p\n"
                                          "\\v 1 These are the names of the sons of Israel.\n"
                                          "\\c 2\n\\p\n\\v 1 Now a man of the house of Levi married.\n"),
        };
        folder.write("Config.xml", vellumry::test::corpusConfig(files, "BSB").xml);
        if (firstBook == FirstBook::Missing) {
            std::filesystem::remove(files.front());
        } else if (firstBook == FirstBook::WithoutText) {
            folder.write("01GENBSB.usfm", "\\id GEN - Berean Standard Bible\n\\h Genesis\n");
        }
    }

    const std::filesystem::path& assets() const { return folder.path(); }

    vellumry::test::TemporaryFolder folder;
};

} // namespace vellumry::screens::testing
