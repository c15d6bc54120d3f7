#pragma once

#include "support/TestData.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vellumry::test {

// A whole Bible in USFM made an edition: its book files copied into a fresh
// folder with a Config.xml that lists them, in file-name order, in one
// collection named `name`. Null when the folder holds no USFM file (the
// machine lacks the corpus); a failed test assertion when a file has no
// book code.
std::unique_ptr<TemporaryFolder> makeCorpusEdition(const std::filesystem::path& corpus, const std::string& name);

} // namespace vellumry::test
