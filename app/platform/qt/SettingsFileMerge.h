#pragma once

#include "common/utils/Result.h"

#include <filesystem>

namespace vellumry::platform {

// Merges the settings file `from` into `into` (JsonFileSettingsStore.h), key
// by key: a key only `from` has is added; for a key both have, `into` keeps
// its value unless `fromWins`. Each entry is taken as it is written. A file
// that is no JSON object, or larger than any settings file, is not merged;
// `from` is only read, `into` replaced whole.
Result mergeSettingsFiles(const std::filesystem::path& from, const std::filesystem::path& into, bool fromWins);

} // namespace vellumry::platform
