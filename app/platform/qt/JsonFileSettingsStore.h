#pragma once

#include "app/platform/MemorySettingsStore.h"

#include <filesystem>
#include <memory>

namespace vellumry::platform {

// The preferences kept in one JSON file (in the user's configuration folder),
// rewritten atomically so that a failed write never leaves half a file. Each
// value is stored with its kind:
//   {"font-size": {"type": "integer", "value": "20"}, ...}
// (integers as decimal text, so every 64-bit value reads back exactly).
//
// The changes made during one turn of the main loop are saved together, once,
// on the loop's next turn: a screen that sets several values writes the file
// once. flush() saves at once; the store saves what is left when it goes.
//
// A file that cannot be opened or read as such at start-up is never written
// over: it is put aside (".damaged" appended, or ".damaged-2", ".damaged-3",
// ... so that no kept copy replaces an earlier one) and the store starts from
// no values. While it cannot be put aside, nothing is saved. A single entry
// that is malformed is dropped.
class JsonFileSettingsStore final : public MemorySettingsStore {
public:
    JsonFileSettingsStore(MainLoop& loop, std::filesystem::path file);
    ~JsonFileSettingsStore() override;
    JsonFileSettingsStore(const JsonFileSettingsStore&) = delete;
    JsonFileSettingsStore& operator=(const JsonFileSettingsStore&) = delete;

    // Saves the changes not saved yet, now.
    void flush();

    const std::filesystem::path& file() const { return mFile; }
    // Where a damaged file was put aside at loading; empty when none was.
    const std::filesystem::path& damagedFile() const { return mDamagedFile; }
    // False when the last save failed (it was logged).
    bool lastSaveSucceeded() const { return mLastSaveSucceeded; }

protected:
    void valuesChanged() override;

private:
    void load();
    // True once no damaged file stands where the store writes.
    bool putDamagedFileAside();
    void save();

    std::filesystem::path mFile;
    std::filesystem::path mDamagedFile;
    bool mDamagedFileInPlace = false;
    bool mLastSaveSucceeded = true;
    bool mUnsaved = false;
    bool mSavePosted = false;
    // Held weakly by the save waiting on the loop, which does nothing once
    // the store is gone.
    std::shared_ptr<JsonFileSettingsStore*> mSelf = std::make_shared<JsonFileSettingsStore*>(this);
};

} // namespace vellumry::platform
