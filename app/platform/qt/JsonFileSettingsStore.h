#pragma once

#include "app/platform/MemorySettingsStore.h"
#include "common/utils/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
// A file that cannot be opened or read as such at start-up, or is larger than
// any settings file this program writes (kMaxFileBytes), is never written
// over: it is put aside (".damaged" appended, or ".damaged-2", ".damaged-3",
// ... so that no kept copy replaces an earlier one) and the store starts from
// no values. While it cannot be put aside, nothing is saved. A single entry
// that is malformed is dropped, and a value is replaced by one of another
// kind when its reader wants another: before the first save that leaves
// such a value out, the file is copied aside the same way.
//
// What stands where the file should be but is no file (a FIFO, a folder, a
// device) is neither read nor written over: the store starts from no values,
// keeps the changes of the run in memory, and every save fails saying why
// (refusal() tells it from the start).
//
// A save that fails keeps the values and is tried again with the next change
// (or at the end); the save listener hears how each save went.
class JsonFileSettingsStore final : public MemorySettingsStore {
public:
    // Far above the few hundred bytes of a reader's settings.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    // With a reason for `writesRefused`, the file is only read: nothing is
    // written, put aside or copied, and every save fails with that reason.
    JsonFileSettingsStore(MainLoop& loop, std::filesystem::path file,
                          std::optional<std::string> writesRefused = std::nullopt);
    ~JsonFileSettingsStore() override;
    JsonFileSettingsStore(const JsonFileSettingsStore&) = delete;
    JsonFileSettingsStore& operator=(const JsonFileSettingsStore&) = delete;

    // Saves the changes not saved yet, now.
    void flush() override;
    void dropUnsaved() override {
        mUnsaved = false;
        mUnsavedKeys.clear();
    }

    void set(std::string_view key, SettingValue value) override;
    void setProgramValue(std::string_view key, SettingValue value) override;
    // Hears how every save went.
    void setSaveListener(std::function<void(const Result&)> listener) { mSaveListener = std::move(listener); }

    const std::filesystem::path& file() const { return mFile; }
    // The file, when what stood in its place was no file ("it is a FIFO, not
    // a file").
    std::optional<Result> refusal() const override;
    // Where a damaged file was put aside at loading; empty when none was.
    const std::filesystem::path& damagedFile() const { return mDamagedFile; }
    // False when the last save failed (it was logged).
    bool lastSaveSucceeded() const { return mLastSaveSucceeded; }
    // The keys the reader changed since a save last worked, in the order
    // first changed: a value written again unchanged, or one the program
    // chose itself, is none of them.
    const std::vector<std::string>& unsavedKeys() const { return mUnsavedKeys; }

protected:
    void valuesChanged() override;

private:
    void load();
    // True once no damaged file stands where the store writes.
    bool putDamagedFileAside();
    void save();
    Result write();

    std::filesystem::path mFile;
    std::filesystem::path mDamagedFile;
    std::optional<std::string> mWritesRefused;
    std::optional<std::string> mNotAFile;
    bool mDamagedFileInPlace = false;
    // The file holds values that the next save would leave out.
    bool mCopyBeforeSave = false;
    std::function<void(const Result&)> mSaveListener;
    bool mLastSaveSucceeded = true;
    bool mUnsaved = false;
    std::vector<std::string> mUnsavedKeys;
    bool mSavePosted = false;
    // Held weakly by the save waiting on the loop, which does nothing once
    // the store is gone.
    std::shared_ptr<JsonFileSettingsStore*> mSelf = std::make_shared<JsonFileSettingsStore*>(this);
};

} // namespace vellumry::platform
