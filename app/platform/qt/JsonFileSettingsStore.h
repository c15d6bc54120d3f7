#pragma once

#include "app/platform/MemorySettingsStore.h"

#include <filesystem>

namespace vellumry::platform {

// The preferences kept in one JSON file (in the user's configuration folder),
// rewritten atomically after every change so that a failed write never
// leaves half a file. Each value is stored with its kind:
//   {"font-size": {"type": "integer", "value": "20"}, ...}
// (integers as decimal text, so every 64-bit value reads back exactly).
//
// A file that cannot be read as such is renamed aside (".damaged" appended)
// and the store starts from no values; a single entry that is malformed is
// dropped.
class JsonFileSettingsStore final : public MemorySettingsStore {
public:
    JsonFileSettingsStore(MainLoop& loop, std::filesystem::path file);

    const std::filesystem::path& file() const { return mFile; }
    // Where a damaged file was put aside at loading; empty when none was.
    const std::filesystem::path& damagedFile() const { return mDamagedFile; }
    // False when the last write failed (it was logged).
    bool lastSaveSucceeded() const { return mLastSaveSucceeded; }

protected:
    void valuesChanged() override;

private:
    void load();
    void putDamagedFileAside(const std::string& reason);

    std::filesystem::path mFile;
    std::filesystem::path mDamagedFile;
    bool mLastSaveSucceeded = true;
};

} // namespace vellumry::platform
