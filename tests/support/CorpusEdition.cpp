#include "support/CorpusEdition.h"

#include "support/CorpusConfig.h"

#include <vector>

#include <gtest/gtest.h>

namespace vellumry::test {

std::unique_ptr<TemporaryFolder> makeCorpusEdition(const std::filesystem::path& corpus, const std::string& name) {
    const std::vector<std::filesystem::path> files = usfmFilesIn(corpus);
    if (files.empty()) {
        return nullptr;
    }
    const CorpusConfig config = corpusConfig(files, name);
    for (const std::filesystem::path& file : config.uncoded) {
        ADD_FAILURE() << file << " has no book code";
    }
    auto edition = std::make_unique<TemporaryFolder>();
    for (const std::filesystem::path& file : config.listed) {
        // Copied, not linked: the assets folder does not follow links that lead out of it.
        std::filesystem::copy_file(file, edition->path() / file.filename());
    }
    edition->write("Config.xml", config.xml);
    return edition;
}

} // namespace vellumry::test
