#pragma once

#include "common/utils/Result.h"
#include "platform/scripture/ReaderDataFile.h"

#include <optional>
#include <string>
#include <string_view>

class AICFileManagerIOS;
class ALSAppLibrary;
class ALSHistory;

// Keeps the reading history in a file ("history.xml") in the history folder
// that the application hands over. The file is written whole, by
// replacement, and deleted when the history is empty. A damaged file is
// reported when read and kept beside itself before a save or a deletion
// would replace it. A name that would lead out of the folder is refused.
class AISHistoryManagerIOS {
public:
    using FileState = vellumry::readerdata::FileState;

    AISHistoryManagerIOS(ALSAppLibrary& library, AICFileManagerIOS& fileManager, std::string_view assetsPath,
                         std::string_view supportDirectoryPath);

    AICFileManagerIOS& getFileManager() const { return *mFileManager; }
    ALSAppLibrary& getLibrary() const { return *mLibrary; }
    const std::string& getAssetsPath() const { return mAssetsPath; }
    void setAssetsPath(std::string_view assetsPath) { mAssetsPath = assetsPath; }
    void setSupportDirectoryPath(std::string_view path) { mSupportDirectoryPath = path; }

    // A new history from the file, as far as it could be read; empty without one.
    ALSHistory readHistoryFromFile(std::string_view name);
    // Adds the file's items to the history and tells what was found.
    FileState readHistoryFromFile(std::string_view name, ALSHistory& history);
    // Writes the file, or deletes it for an empty history.
    vellumry::Result saveHistory(const ALSHistory& history, std::string_view name);
    // None (with a log line) for a name outside the folder.
    std::optional<std::string> getHistoryFilenameWithPath(std::string_view name) const;

private:
    ALSAppLibrary* mLibrary;
    AICFileManagerIOS* mFileManager;
    std::string mAssetsPath;
    std::string mSupportDirectoryPath;
};
